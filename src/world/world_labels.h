// Labels the source printer gives records so that references read as names:
// objects and actors after their display names, scripts, conditions, variables,
// speech groups, sounds and music after their own names.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/record_refs.h"

namespace kelvo {

class WorldLabels {
public:
    // Labels for the world now in the tables.
    static WorldLabels FromTables();

    // The label of record `number` of `table`, or "".
    const std::string& Of(const std::string& table, int number) const;

    // How a reference value is written: a label, a quoted text (file and
    // animation names, object names) or "" to keep the number.
    std::string Name(Ref ref, int value) const;

private:
    void Assign(const std::string& table, int number, const std::string& text);
    std::map<std::string, std::vector<std::string>> labels_;
    std::map<std::string, std::set<std::string>> taken_;
};

// A label made from free text: lower case letters, digits and '_', starting
// with a letter; "" when the text has nothing usable.
std::string LabelFromText(const std::string& text);

}  // namespace kelvo
