// Runs the app under the commands on standard input, without a window unless an option asks for
// one; docs/DRIVE.md lists them.

#include <iostream>

#include "app/options.h"
#include "tools/drive/script.h"

int main(int argc, char** argv) {
  try {
    const auto options = mm::ParseOptions(mm::Program::Driver, argc, argv);
    if (!options) return 0;
    mm::HarnessOptions setup{.platform = options->platform};
    if (options->windowSize) setup.windowSize = *options->windowSize;
    setup.safeInsets = options->safeInsets;
    setup.drawsWhole = options->drawsWhole;
    setup.runsInRealTime = options->runsInRealTime;
    mm::Harness harness(setup);
    mm::Script(harness, std::cout).Run(std::cin, "line");
  } catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
  }
}
