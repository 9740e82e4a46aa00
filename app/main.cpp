/*
 * Turns the command line into an exit status: 2 when it cannot be parsed, 0 after printing the
 * help, otherwise whatever Run returns.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/Options.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

int main(int argc, char** argv) {
  dishwold::Options options;
  std::string error;
  if (!dishwold::ParseOptions(argc, argv, options, error)) {
    std::cerr << error << "\n" << dishwold::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << dishwold::Usage();
    return 0;
  }
  return dishwold::Run(options);
}
