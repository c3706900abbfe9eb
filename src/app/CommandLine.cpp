/*
 * Reads the program's arguments into a CommandLine, or stops at the first wrong one with a text
 * that names it. One pass looks for a request for help, then a second goes from left to right, and
 * an option with a value takes the next argument along. When an option is repeated, the later
 * value wins.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace Vantor {

// Adjacent literals join into one text. The --scene parts follow NDEBUG, not the debugBuild
// argument of ParseCommandLine, so the usage describes the build that prints it.
const char* const kUsage =
    "usage: vantor [--headless] [--unpaced] [--frames N] [--data-dir DIR] [--size WxH] [--screenshot FILE]"
#ifndef NDEBUG
    " [--scene NAME]"
#endif
    "\n"
    "  --headless         no window\n"
    "  --unpaced          run frames back to back instead of 60 a second\n"
    "  --frames N         stop after N frames (0 to 2147483647); without it, run until quit\n"
    "  --data-dir DIR     keep the saved files in DIR (made if missing)\n"
    "  --size WxH         the window's size (headless: the screen's), 540x960 if not given\n"
    "  --screenshot FILE  write the last frame to FILE as PNG\n"
#ifndef NDEBUG
    "  --scene NAME       open the scene NAME at once instead of the splash\n"
#endif
    "  --help             print this and exit\n";

namespace {

std::optional<int> ParseFrames(const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, n);
  // The whole text must be the number: "12x" stops before the end, "-1" is read but is below 0,
  // and 2147483648 is out of range for int.
  if (text.empty() || ec != std::errc() || ptr != end || n < 0) return std::nullopt;
  return n;
}

// Both sides from 1 to 4096: the screenshot of the largest stays within what a picture may cost.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
  // Splits at the first x only. "640x480x2" leaves "480x2" as the height, which is refused because
  // reading stops at its x; "x480" leaves an empty width.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  auto side = [](std::string_view part) -> std::optional<int> {
    int n = 0;
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, n);
    if (part.empty() || ec != std::errc() || ptr != end || n < 1 || n > 4096) return std::nullopt;
    return n;
  };
  auto w = side(std::string_view(text).substr(0, x)), h = side(std::string_view(text).substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::pair(*w, *h);
}

// A value that is missing, empty or another option (more likely a forgotten value).
bool MissingValue(const std::vector<std::string>& args, std::size_t i) {
  // Only a double dash counts as an option, so a file named "-a.png" is accepted.
  return i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--");
}
// Ends the error text with what stood in the value's place: "--data-dir --headless" gives
// "--data-dir needs a folder, not '--headless'". At the end of the list there is nothing to quote.
std::string NotValue(const std::vector<std::string>& args, std::size_t i) {
  return i + 1 < args.size() ? ", not '" + args[i + 1] + "'" : std::string();
}

}  // namespace

engine::Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args) {
  return ParseCommandLine(args, kDebugBuild);
}

engine::Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args, bool debugBuild) {
  CommandLine line;
  // Asking for the usage is answered whatever else is wrong.
  for (const std::string& arg : args) {
    // This matches in a value's place too, so "--data-dir --help" prints the usage.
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
      // Moving i on keeps the loop from reading the value as an option, and lets the error below
      // quote it as args[i]. An option in its place, as in "--frames --headless", is refused by
      // ParseFrames.
      auto frames = ParseFrames(args[++i]);
      if (!frames) return engine::Fail("--frames: not a whole number from 0 to 2147483647: '" + args[i] + "'");
      options.frames = *frames;
    } else if (arg == "--data-dir") {
      if (MissingValue(args, i)) return engine::Fail("--data-dir needs a folder" + NotValue(args, i));
      options.dataDir = args[++i];
    } else if (arg == "--size") {
      if (!hasValue) return engine::Fail("--size needs a size, WIDTHxHEIGHT");
      auto size = ParseSize(args[++i]);
      if (!size) return engine::Fail("--size: not WIDTHxHEIGHT with each from 1 to 4096: '" + args[i] + "'");
      options.width = size->first;
      options.height = size->second;
    } else if (arg == "--screenshot") {
      if (MissingValue(args, i)) return engine::Fail("--screenshot needs a file" + NotValue(args, i));
      options.screenshot = args[++i];
    } else if (arg == "--scene") {
      if (!debugBuild) return engine::Fail("--scene is only in debug builds");
      if (MissingValue(args, i)) return engine::Fail("--scene needs a scene's name" + NotValue(args, i));
      options.scene = args[++i];
    } else {
      return engine::Fail("unknown argument '" + arg + "'");
    }
  }
  return line;
}

}  // namespace Vantor
