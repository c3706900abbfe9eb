/*
 * Assembles WAV files byte by byte as strings and checks what ReadWavHeader accepts, what it
 * refuses and with which reason. Small builders nest to form a file: numbers go into a chunk, and
 * chunks go into a RIFF wrapper. They can also be told to write wrong sizes, which is how the
 * broken files are made. The last tests read back what WriteSilentWav produces and load clips
 * through AudioClip, from memory and from a temporary folder.
 */
#include "engine/audio/Wav.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// WAV numbers are stored low byte first, whatever the byte order of the machine: 0x1234 becomes
// 0x34, 0x12.
std::string U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v & 0xFFFF)) + U16(static_cast<uint16_t>(v >> 16)); }

// A chunk with its pad byte; declaredSize overrides the size written in its header.
std::string Chunk(const std::string& id, const std::string& payload, int64_t declaredSize = -1) {
  // The parameter is 64 bits wide so that 0xFFFFFFFF can be declared as a size and still differ
  // from the -1 that means the real one. The pad byte follows the real payload and is not counted
  // in the size.
  const auto size = declaredSize < 0 ? static_cast<uint32_t>(payload.size()) : static_cast<uint32_t>(declaredSize);
  std::string out = id + U32(size) + payload;
  if (payload.size() % 2 == 1) out.push_back('\0');
  return out;
}

std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1) {
  // The default is whole bytes per frame: 2 channels of 16 bits give 4. A depth such as 12 bits
  // would round down to 1 byte, so that case passes its own block size.
  const auto align = static_cast<uint16_t>(blockAlign < 0 ? channels * bits / 8 : blockAlign);
  return Chunk("fmt ", U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits));
}

std::string Extensible(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t subFormat) {
  const auto align = static_cast<uint16_t>(channels * bits / 8);
  // The 22 counts the bytes after it: 2 for the valid bits, 4 for the channel mask, 2 for the
  // sub-format tag and 14 of filler for the rest of its identifier. The whole payload is 40 bytes.
  std::string payload = U16(WavFormat::Extensible) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) +
                        U16(bits) + U16(22) + U16(bits) + U32(0) + U16(subFormat) + std::string(14, '\x01');
  return Chunk("fmt ", payload);
}

// The RIFF size covers the word WAVE and the chunks but not the 8 bytes before them, hence the 4.
std::string Riff(const std::string& chunks) { return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

std::string Data(size_t bytes) { return Chunk("data", std::string(bytes, '\0')); }

TEST(WavTest, ReadsTheFormatAndFrameCountOfEveryPlainLayout) {
  struct Case {
    const char* what;
    std::string file;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    uint32_t frames;
  };
  // Frames are data bytes divided by channels times bytes per sample: 600 / (2 * 3) = 100 for the
  // 24-bit row, and 10 / 4 = 2 with 2 bytes left over for the partial one. The unpadded row
  // appends its data after Riff has written the size, so the chunk must be found although the RIFF
  // size does not cover it.
  const Case cases[] = {
      {"8-bit mono", Riff(Fmt(1, 1, 8000, 8) + Data(8000)), 1, 8000, 8, 8000},
      {"16-bit stereo", Riff(Fmt(1, 2, 44100, 16) + Data(22050 * 4)), 2, 44100, 16, 22050},
      {"float", Riff(Fmt(3, 1, 48000, 32) + Data(4800 * 4)), 1, 48000, 32, 4800},
      {"extensible 24-bit", Riff(Extensible(2, 96000, 24, 1) + Data(600)), 2, 96000, 24, 100},
      {"data before fmt", Riff(Data(400) + Fmt(1, 1, 8000, 16)), 1, 8000, 16, 200},
      {"odd chunk padded before data", Riff(Fmt(1, 1, 8000, 8) + Chunk("LIST", "abc") + Data(10)), 1, 8000, 8, 10},
      {"odd data at the very end, unpadded", Riff(Fmt(1, 1, 8000, 8)) + "data" + U32(3) + "xyz", 1, 8000, 8, 3},
      {"a partial last frame is dropped", Riff(Fmt(1, 2, 8000, 16) + Data(10)), 2, 8000, 16, 2},
      {"empty data", Riff(Fmt(1, 1, 8000, 8) + Data(0)), 1, 8000, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto info = ReadWavHeader(c.file);
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info->format.channels, c.channels);
    EXPECT_EQ(info->format.sampleRate, c.rate);
    EXPECT_EQ(info->format.bitsPerSample, c.bits);
    EXPECT_EQ(info->frames, c.frames);
  }
}

TEST(WavTest, RefusesWhatIsNoPlainWavWithAReason) {
  const std::string fmt = Fmt(1, 1, 8000, 8);
  struct Case {
    const char* what;
    std::string file;
    const char* reason;
  };
  // The reason is compared word for word, so where a file could fail in several ways the order of
  // the checks matters. With no channels the block size is 0 as well, which agrees with the
  // format, and the channel count must be what is reported. The short extension has 20 bytes,
  // enough for the plain 16-byte format but not for the extended one. A chunk size of 0xFFFFFFFF
  // would wrap if added to a position in 32 bits, so the end check has to hold without wrapping.
  const Case cases[] = {
      {"empty", "", "not a WAV file"},
      {"another container", "RIFX" + U32(4) + "WAVE", "not a WAV file"},
      {"another RIFF form", "RIFF" + U32(4) + "AVI ", "not a WAV file"},
      {"no format", Riff(Data(10)), "no fmt chunk"},
      {"no data", Riff(fmt), "no data chunk"},
      {"short format", Riff(Chunk("fmt ", std::string(14, '\x01')) + Data(2)), "fmt chunk too short"},
      {"short extension", Riff(Chunk("fmt ", U16(0xFFFE) + std::string(18, '\x01')) + Data(2)),
       "fmt chunk too short for its extension"},
      {"compressed", Riff(Fmt(2, 1, 8000, 4, 1) + Data(10)), "unsupported sample format"},
      {"odd bit depth", Riff(Fmt(1, 1, 8000, 12, 2) + Data(10)), "unsupported sample format"},
      {"compressed extension", Riff(Extensible(1, 8000, 16, 2) + Data(10)), "unsupported sample format"},
      {"no channels", Riff(Fmt(1, 0, 8000, 8) + Data(10)), "no channels"},
      {"no rate", Riff(Fmt(1, 1, 0, 8) + Data(10)), "sample rate 0"},
      {"block size", Riff(Fmt(1, 2, 8000, 16, 2) + Data(10)), "block size does not match the format"},
      // 8192 channels of 8 bytes make a frame of 65536 bytes, which the 16-bit field cannot hold.
      {"block size past 16 bits", Riff(Fmt(3, 8192, 8000, 64, 0) + Data(10)), "block size does not match the format"},
      {"truncated data", Riff(fmt + Chunk("data", std::string(10, '\0'), 11)),
       "the data chunk runs past the end of the file"},
      {"huge chunk", Riff(Chunk("LIST", "", 0xFFFFFFFF) + fmt + Data(2)), "the LIST chunk runs past the end of the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto info = ReadWavHeader(c.file);
    ASSERT_FALSE(info);
    EXPECT_EQ(info.error(), c.reason);
  }
}

TEST(WavTest, SilenceWrittenReadsBack) {
  for (WavFormat format : {WavFormat{}, WavFormat{WavFormat::Pcm, 2, 44100, 16}}) {
    // An odd frame count gives 101 data bytes in 8-bit mono, which need a pad byte, and 404 in
    // 16-bit stereo, which need none.
    const std::string file = WriteSilentWav(format, 101);
    auto info = ReadWavHeader(file);
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info->frames, 101u);
    EXPECT_EQ(info->format.channels, format.channels);
    EXPECT_EQ(info->format.sampleRate, format.sampleRate);
    EXPECT_EQ(file.size() % 2, 0u) << "the odd data chunk is padded";
    // The first sample is at byte 44: 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of
    // data chunk header. Unsigned 8-bit samples rest at 128, signed 16-bit ones at 0.
    EXPECT_EQ(file[44], format.bitsPerSample == 8 ? '\x80' : '\0') << "silence is the midpoint of unsigned samples";
  }
}

TEST(AudioClipTest, TakesItsLengthFromTheHeaderAndItsNameFromTheFile) {
  auto clip = AudioClip::FromWav("tone", Riff(Fmt(1, 2, 8000, 16) + Data(4000 * 4)));
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ((*clip)->name(), "tone");
  EXPECT_FLOAT_EQ((*clip)->length(), 0.5f);
  EXPECT_EQ((*clip)->channels(), 2);
  // The clip's name is put in front of the reader's reason, so the message tells which clip
  // failed.
  EXPECT_EQ(AudioClip::FromWav("broken", "RIFF").error(), "broken: not a WAV file");

  testing::TempDir root;
  std::filesystem::create_directories(std::filesystem::path(root.path()) / "Audio");
  // The stream is a temporary and closes at the end of the statement, so the file is fully written
  // before it is loaded.
  std::ofstream(std::filesystem::path(root.path()) / "Audio/se_1.wav", std::ios::binary)
      << WriteSilentWav(WavFormat{}, 2000);
  std::ofstream(std::filesystem::path(root.path()) / "Audio/bad.wav", std::ios::binary) << "not a sound";
  setenv("VANTOR_RESOURCES", root.path().c_str(), 1);
  auto builtin = AudioClip::LoadBuiltin("Audio/se_1.wav");
  auto missing = AudioClip::LoadBuiltin("Audio/none.wav");
  auto bad = AudioClip::LoadBuiltin("Audio/bad.wav");
  // Unset before the assertions, because a failing ASSERT returns at once and would leave the
  // variable set for later tests.
  unsetenv("VANTOR_RESOURCES");
  ASSERT_TRUE(builtin) << builtin.error();
  // The name is the file name without folder and extension. The length is 2000 frames at the
  // default format's 8000 a second, so 0.25 s.
  EXPECT_EQ((*builtin)->name(), "se_1");
  EXPECT_FLOAT_EQ((*builtin)->length(), 0.25f);
  EXPECT_EQ(missing.error(), "missing built-in clip Audio/none.wav");
  EXPECT_EQ(bad.error(), "bad: not a WAV file");
}

}  // namespace
}  // namespace engine
