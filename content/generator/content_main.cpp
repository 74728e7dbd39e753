// kelvo-content: generates the demo world's files into a folder, from which
// the build compiles the world source and packs kelvo.bnk. Same sources, same
// bytes.
#include <cstdio>
#include <string>
#include <vector>

#include "content_writer.h"
#include "tool_version.h"

int main(int argc, char** argv) {
    if (kelvo::tools::AnsweredVersion(argc, argv, "kelvo-content")) return 0;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args.size() > 3 || (args.size() >= 2 && args[1] != "--life") ||
        args.size() == 2) {
        const bool help = !args.empty() && args[0] == "--help";
        std::fprintf(help ? stdout : stderr,
                     "usage: kelvo-content OUT_DIR [--life LIFE_DIR]\n"
                     "Writes the demo world's files into OUT_DIR. LIFE_DIR holds the hand-written world\n"
                     "source; the texts it names are added to the generated string tables.\n");
        return help ? 0 : 1;
    }
    std::vector<std::string> failures;
    const bool ok = kelvo::content::WriteContent(args[0], args.size() == 3 ? args[2] : "", failures);
    for (const std::string& f : failures) std::fprintf(stderr, "kelvo-content: writing %s failed\n", f.c_str());
    return ok ? 0 : 1;
}
