// A stand-in for the generated geometry half of the demo island: the rooms,
// the objects with their contract labels, the characters and the string
// entries that the life sources under content/world/life/ refer to. Compiling
// the life sources against it shows that they need nothing beyond the layout
// contract.
#pragma once
#include <string>
#include <vector>

namespace kelvo::test {

std::string ContractStandIn();

// Every .kws file of content/world/life/ in the source tree, as one text each
// (name, text), in name order.
struct LifeFile {
    std::string name;
    std::string text;
};
std::vector<LifeFile> LifeSourceFiles();

}  // namespace kelvo::test
