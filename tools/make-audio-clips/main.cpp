// make-audio-clips <resources folder>
// Writes Audio/<name>.wav, silence, for every clip that Audio/audio_manager.json names:
// two seconds for music ("bgm_"), a quarter second for effects ("se_"), one second otherwise.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "audio/BuiltinAudio.h"
#include "engine/audio/Wav.h"

namespace {

double SecondsFor(const std::string& name) {
  if (name.starts_with("bgm_")) return 2.0;
  if (name.starts_with("se_")) return 0.25;
  return 1.0;
}

// Clip names come from the manifest and become part of an output path. Refusing separators and dot
// names keeps each file directly inside the audio folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-audio-clips <resources folder>\n";
    return 2;
  }
  // The folder has to exist already: opening an output file creates no directories.
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / Vantor::BuiltinAudioContent::Folder;
  std::ifstream in(std::filesystem::path(argv[1]) / Vantor::BuiltinAudioContent::ManifestPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // This catches a manifest that did not open. An empty one gets past it, since inserting nothing
  // marks text as failed, not in, and the parser then receives an empty string.
  if (!in) {
    std::cerr << "cannot read " << Vantor::BuiltinAudioContent::ManifestPath << "\n";
    return 1;
  }
  auto content = engine::json::Read<Vantor::BuiltinAudioContent>(text.str());
  if (!content) {
    std::cerr << Vantor::BuiltinAudioContent::ManifestPath << ": " << content.error().Message() << "\n";
    return 1;
  }
  engine::WavFormat format;  // 8 kHz, 8-bit mono: placeholders stay small
  for (const std::string& name : content->ClipNames()) {
    if (!IsPlainName(name)) {
      std::cerr << "not a plain file name: " << name << "\n";
      return 1;
    }
    // At 8000 samples a second an effect gets 0.25 * 8000 = 2000 frames and a music clip 16000.
    const auto frames = static_cast<uint32_t>(SecondsFor(name) * format.sampleRate);
    // An existing clip of the same name is overwritten.
    std::ofstream out(folder / (name + ".wav"), std::ios::binary | std::ios::trunc);
    out << engine::WriteSilentWav(format, frames);
    if (!out) {
      std::cerr << "cannot write " << name << ".wav\n";
      return 1;
    }
  }
  return 0;
}
