#include "app/CommandLine.h"

#include <charconv>

namespace Vantor {

const char* const kUsage =
    "usage: vantor [--headless] [--unpaced] [--frames N] [--data-dir DIR]\n"
    "  --headless      no window\n"
    "  --unpaced       run frames back to back instead of 60 a second\n"
    "  --frames N      stop after N frames (0 to 2147483647); without it, run until quit\n"
    "  --data-dir DIR  keep the saved files in DIR (made if missing)\n"
    "  --help          print this and exit\n";

namespace {

std::optional<int> ParseFrames(const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (text.empty() || ec != std::errc() || ptr != end || n < 0) return std::nullopt;
  return n;
}

}  // namespace

engine::Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // Asking for the usage is answered whatever else is wrong.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      line.help = true;
      return line;
    }
  }
  BootOptions& options = line.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--unpaced") {
      options.paced = false;
    } else if (arg == "--frames") {
      if (!hasValue) return engine::Fail("--frames needs a number of frames");
      auto frames = ParseFrames(args[++i]);
      if (!frames) return engine::Fail("--frames: not a whole number from 0 to 2147483647: '" + args[i] + "'");
      options.frames = *frames;
    } else if (arg == "--data-dir") {
      // A folder named like an option is far more likely a forgotten value.
      if (!hasValue || args[i + 1].empty() || args[i + 1].starts_with("--")) {
        return engine::Fail("--data-dir needs a folder" + (hasValue ? ", not '" + args[i + 1] + "'" : std::string()));
      }
      options.dataDir = args[++i];
    } else {
      return engine::Fail("unknown argument '" + arg + "'");
    }
  }
  return line;
}

}  // namespace Vantor
