#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/Boot.h"

namespace {
void Usage() { std::cerr << "usage: vantor [--headless] [--frames N]\n"; }
}  // namespace

int main(int argc, char** argv) {
  Vantor::BootOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end || n < 0) {
        Usage();
        return 2;
      }
      options.frames = static_cast<int>(n);
    } else {
      Usage();
      return 2;
    }
  }
  return Vantor::Boot(options);
}
