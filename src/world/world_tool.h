// The commands of the `kelvo-world` tool, kept here so that tests run them
// without starting a process.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kelvo {

// Runs one command line (without the program name): compile, decompile, check,
// dump, each with --help. Returns the exit status: 0 success, 1 problems found
// or the command failed, 2 a usage error.
int RunWorldTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelvo
