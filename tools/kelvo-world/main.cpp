// kelvo-world: compile, decompile, check and dump the world data.
#include <iostream>
#include <string>
#include <vector>

#include "world/world_tool.h"
#include "tool_version.h"

int main(int argc, char** argv) {
    if (kelvo::tools::AnsweredVersion(argc, argv, "kelvo-world")) return 0;
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kelvo::RunWorldTool(args, std::cout, std::cerr);
}
