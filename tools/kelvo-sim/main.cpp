// kelvo-sim: runs the island without a window and reports what the
// characters do. See docs/sim.md.
#include <cstdio>
#include <string>
#include <vector>

#include "sim_options.h"
#include "sim_run.h"
#include "tool_version.h"

int main(int argc, char** argv) {
    if (kelvo::tools::AnsweredVersion(argc, argv, "kelvo-sim")) return 0;
    const std::vector<std::string> args(argv + 1, argv + argc);
    kelvo::sim::SimOptions options;
    std::string error;
    if (!kelvo::sim::ParseSimOptions(args, options, error)) {
        std::fprintf(stderr, "kelvo-sim: %s\n%s", error.c_str(), kelvo::sim::kSimUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kelvo::sim::kSimUsage, stdout);
        return 0;
    }
    return kelvo::sim::RunSim(options, stdout, stderr);
}
