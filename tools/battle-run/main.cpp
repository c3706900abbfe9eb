/*
 * Parses the command line and hands the options to Run, whose result becomes the exit code;
 * arguments that do not parse print the error and the usage to stderr and exit with 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/battle-run/BattleRun.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto options = Vantor::BattleRun::ParseArguments(arguments);
  if (!options) {
    std::cerr << "battle-run: " << options.error() << '\n' << Vantor::BattleRun::Usage() << '\n';
    return 2;
  }
  return Vantor::BattleRun::Run(*options, std::cout, std::cerr);
}
