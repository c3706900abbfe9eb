#include "app/CommandLine.h"

#include <charconv>

namespace Vantor {

const char* const kUsage = "usage: vantor [--headless] [--unpaced] [--frames N] [--data-dir DIR]\n";

namespace {

std::optional<int> ParseFrames(const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (text.empty() || ec != std::errc() || ptr != end || n < 0) return std::nullopt;
  return n;
}

}  // namespace

std::optional<BootOptions> ParseCommandLine(const std::vector<std::string>& args) {
  BootOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--unpaced") {
      options.paced = false;
    } else if (arg == "--frames" && i + 1 < args.size()) {
      auto frames = ParseFrames(args[++i]);
      if (!frames) return std::nullopt;
      options.frames = *frames;
    } else if (arg == "--data-dir" && i + 1 < args.size() && !args[i + 1].empty()) {
      options.dataDir = args[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace Vantor
