// odentra-driver: how tests and benchmarks reach the engine without a window.

#include <csignal>
#include <cstdio>
#include <vector>

#include "verbs.h"

namespace odentra::driver {
namespace {

struct Verb {
    const char* name;
    const char* usage;
    ExitCode (*run)(Arguments);
};

constexpr Verb kVerbs[]{
    {"open",
     "FILE [--mode N] [--pixels OUT] [--set FIELD=INTEGER | --mirror | --rotate DEGREES | "
     "--picture OUT]...",
     RunOpen},
    {"dataset", "IN OUT", RunDataset},
    {"rewrite", "IN OUT --compression N [--negative]", RunRewrite},
};

ExitCode Run(Arguments arguments) {
    for (const Verb& verb : kVerbs) {
        if (!arguments.empty() && arguments.front() == verb.name) {
            return verb.run(arguments.subspan(1));
        }
    }
    return ExitCode::Usage;
}

void PrintUsage() {
    std::fputs("usage:\n", stderr);
    for (const Verb& verb : kVerbs) {
        std::fprintf(stderr, "  odentra-driver %s %s\n", verb.name, verb.usage);
    }
}

}  // namespace

ExitCode ReportStatus(int status) {
    std::printf("{\"status\": %d}\n", status);
    return status == 0 ? ExitCode::Success : ExitCode::Failure;
}

}  // namespace odentra::driver

int main(int argc, char** argv) {
    using namespace odentra::driver;
    // A closed pipe or a size limit must show as a failed write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ExitCode code = Run(arguments);
    if (code == ExitCode::Usage) PrintUsage();
    return static_cast<int>(code);
}
