/*
 * Parses the arguments, then answers bad input with the usage and code 2, a help request with the
 * usage and code 0, and otherwise returns Boot's result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  auto line = Vantor::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line) {
    std::cerr << "vantor: " << line.error() << '\n' << Vantor::kUsage;
    return 2;
  }
  if (line->help) {
    std::cout << Vantor::kUsage;
    return 0;
  }
  return Vantor::Boot(line->options, std::cerr);
}
