/*
 * Boots with the parsed arguments after the program name, or prints the usage and returns 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  auto options = Vantor::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) {
    std::cerr << Vantor::kUsage;
    return 2;
  }
  return Vantor::Boot(*options);
}
