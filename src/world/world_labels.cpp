/*
 * Gives records readable names and chooses how a reference is written. FromTables goes through the
 * tables that have names, and Assign turns each text into a label through LabelFromText, keeping
 * labels distinct inside one table. Of and Name then look these up. The labels are a snapshot, so
 * records renamed or added later need a new FromTables.
 */
#include "world/world_labels.h"

#include <cctype>

#include "world/source_text.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// Index of the first entry equal to `text`, or -1.
int FirstIndexOf(const std::vector<std::string>& table, int count, const std::string& text) {
    for (int i = 1; i <= count && i < static_cast<int>(table.size()); ++i)
        if (table[i] == text) return i;
    return -1;
}

}  // namespace

// "Old Fridge (2)!" becomes old_fridge_2: a run of other characters gives one '_', and such runs
// at either end are dropped.
std::string LabelFromText(const std::string& text) {
    std::string label;
    for (char ch : text) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (std::isalnum(u) && u < 128) {
            label += static_cast<char>(std::tolower(u));
        } else if (!label.empty() && label.back() != '_') {
            label += '_';
        }
    }
    while (!label.empty() && label.back() == '_') label.pop_back();
    if (label.empty()) return label;
    // A text such as "7up" becomes n_7up, so a label cannot start like a number.
    if (!std::isalpha(static_cast<unsigned char>(label[0]))) label = "n_" + label;
    // "nan" and "inf" read as numbers.
    if (label == "nan" || label == "inf") label += "_";
    return label;
}

// Slots grow even for a text that yields no label, whose record keeps "". Suffixes depend on call
// order: a first "Door" gets door, the next door_2, and a later "Door 2" finds that taken and gets
// door_2_2.
void WorldLabels::Assign(const std::string& table, int number, const std::string& text) {
    std::vector<std::string>& labels = labels_[table];
    if (static_cast<int>(labels.size()) <= number) labels.resize(static_cast<size_t>(number) + 1);
    std::string base = LabelFromText(text);
    if (base.empty()) return;
    std::set<std::string>& taken = taken_[table];
    std::string label = base;
    for (int suffix = 2; taken.count(label); ++suffix) label = base + "_" + std::to_string(suffix);
    taken.insert(label);
    labels[static_cast<size_t>(number)] = label;
}

WorldLabels WorldLabels::FromTables() {
    WorldLabels w;
    auto objectText = [](int objnr) -> std::string {
        // CheckWorld builds labels before references are checked, so both indexes are tested here
        // and a bad one gives no label.
        if (objnr < 1 || objnr >= static_cast<int>(Object.size())) return {};
        const int name = Object[objnr].NameIndex;
        return name >= 1 && name < static_cast<int>(ObjectName.size()) ? ObjectName[name] : std::string();
    };
    for (int i = 1; i <= ObjectMax; ++i) w.Assign("Object", i, objectText(i));
    for (int i = 1; i <= ActorMax; ++i) w.Assign("Actor", i, objectText(Actor[i].Object));
    for (int i = 1; i <= ObjectScriptMax; ++i) w.Assign("ObjectScript", i, ObjectScript[i].Name);
    for (int i = 1; i <= SceneScriptMax; ++i) w.Assign("SceneScript", i, SceneScript[i].Name);
    for (int i = 1; i <= ConditionMax; ++i) w.Assign("Condition", i, Condition[i].Name);
    for (int i = 1; i <= GameVarMax; ++i) w.Assign("GameVar", i, GameVar[i].Name);
    for (int i = 1; i <= SpeechGroupMax; ++i) w.Assign("SpeechGroup", i, SpeechGroup[i].Name);
    for (int i = 1; i <= SoundMax; ++i) w.Assign("Sound", i, Sound[i].Name);
    for (int i = 1; i <= MusicMax; ++i) w.Assign("Music", i, Music[i].Name);
    return w;
}

const std::string& WorldLabels::Of(const std::string& table, int number) const {
    // Static, because a returned reference to a local string would dangle.
    static const std::string none;
    const auto it = labels_.find(table);
    if (it == labels_.end() || number < 1 || number >= static_cast<int>(it->second.size())) return none;
    return it->second[static_cast<size_t>(number)];
}

std::string WorldLabels::Name(Ref ref, int value) const {
    if (value < 1) return {};
    switch (ref) {
        case Ref::FileName:
            // The text is used just when its first occurrence is this entry: if entries 3 and 7
            // are equal, 3 is quoted and 7 stays a number, as the text would point to 3.
            if (value <= FileNameMax && !FileName[value].empty() &&
                FirstIndexOf(FileName, FileNameMax, FileName[value]) == value)
                return QuoteSourceText(FileName[value]);
            return {};
        case Ref::AnimName:
            if (value <= AnimNameMax && !AnimName[value].empty() &&
                FirstIndexOf(AnimName, AnimNameMax, AnimName[value]) == value)
                return QuoteSourceText(AnimName[value]);
            return {};
        case Ref::ObjectName:
            if (value <= ObjectNameMax && !ObjectName[value].empty() &&
                FirstIndexOf(ObjectName, ObjectNameMax, ObjectName[value]) == value)
                return QuoteSourceText(ObjectName[value]);
            return {};
        case Ref::None:
            return {};
        default:
            return Of(RefTableName(ref), value);
    }
}

}  // namespace kelvo
