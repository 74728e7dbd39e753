// kelvo-world: compile, decompile, check and dump the world data.
#include <iostream>
#include <string>
#include <vector>

#include "world/world_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kelvo::RunWorldTool(args, std::cout, std::cerr);
}
