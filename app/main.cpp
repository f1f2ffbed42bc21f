/*
 * Turns the command line into options and runs the application, exiting with 2 for bad arguments
 * or a screenshot path that fails its check.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/output_file_check.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "pello: %s\n", error.c_str());
        return 2;
    }
    // Help is answered before the screenshot path is looked at, so it prints even when that path
    // is unusable.
    if (options->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!options->screenshot.empty()) {
        if (std::string why = WhyFileCannotBeWritten(options->screenshot); !why.empty()) {
            std::fprintf(stderr, "pello: cannot write the screenshot %s: %s\n", options->screenshot.c_str(),
                         why.c_str());
            return 2;
        }
    }
    return Application(*options).Run();
}
