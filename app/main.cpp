#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/credits_text.h"
#include "app/output_file_check.h"
#include "app/quoted_text.h"
#include "assets/register_resources.h"
#include "base/screen_text.h"
#include "platform/core/resources.h"
#include "platform/runtime/program_end.h"

namespace {

int Launch(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "pello: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options->credits) {
        engine::Resources resources;
        RegisterEmbeddedResources(resources);
        std::fputs(CreditsText(ScreenText(resources)).c_str(), stdout);
        return 0;
    }
    // Files written during or after the session are checked now, so a long run does not end in a
    // write that was bound to fail.
    for (auto [file, what] :
         {std::pair{&options->screenshot, "the screenshot"}, std::pair{&options->frameLog, "the frame log"},
          std::pair{&options->record, "the replay"}}) {
        if (file->empty()) continue;
        if (std::string why = WhyFileCannotBeWritten(*file); !why.empty()) {
            std::fprintf(stderr, "pello: cannot write %s %s: %s\n", what, Quoted(*file).c_str(), why.c_str());
            return 2;
        }
    }
    return Application(*options).Run();
}

}  // namespace

int main(int argc, char** argv) {
    return engine::EndProgram(Launch(argc, argv));
}
