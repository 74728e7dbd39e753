// Writes every generated file of the demo world into a folder.
#pragma once
#include <string>
#include <vector>

namespace kelvo::content {

// The files WriteContent writes, in a fixed order (the world source files
// "geometry.kws" and, while needed, "fallback_cameras.kws" included).
std::vector<std::string> ContentFileNames(const std::string& lifeFolder);

// Writes them into outFolder. `lifeFolder` holds the hand-written world source
// (may be missing). Returns false and fills `failures` when a file could not
// be made.
bool WriteContent(const std::string& outFolder, const std::string& lifeFolder, std::vector<std::string>& failures);

}  // namespace kelvo::content
