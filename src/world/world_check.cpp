/*
 * Inspects the loaded world tables and gathers what is wrong as a list of WorldProblem entries
 * instead of stopping at the first. CheckWorld builds the labels, then sends a Checker through
 * VisitWorld, which tests references and script code record by record. After that it runs its own
 * tests on the start room, actor links, condition operators, speech chains and per-room totals.
 * Both parts append to the same vector, so the problems found by the walk come first.
 */
#include "world/world_check.h"

#include <map>
#include <set>

#include "world/script_assembly.h"
#include "world/world_labels.h"
#include "world/world_layout.h"

namespace kelvo {
namespace {

// Number of records a reference may name, and whether 0 is a record of its own.
struct RefRange {
    int first;
    int last;
};

// Ranges are inclusive. RndGotoList and ObjectList number from 0 and so end at the count minus 1;
// the other tables start at 1. An empty table gives last < first (1..0 or 0..-1), which no value
// can satisfy and which CheckRef words as none.
RefRange RangeOf(Ref ref) {
    switch (ref) {
        case Ref::ObjectName:
            return {1, ObjectNameMax};
        case Ref::FileName:
            return {1, FileNameMax};
        case Ref::AnimName:
            return {1, AnimNameMax};
        case Ref::Room:
            return {1, RoomMax};
        case Ref::Object:
            return {1, ObjectMax};
        case Ref::Actor:
            return {1, ActorMax};
        case Ref::Light:
            return {1, LightMax};
        case Ref::AreaBox:
            return {1, AreaBoxRecordMax};
        case Ref::CamTrigger:
            return {1, CamTriggerMax};
        case Ref::SceneTrigger:
            return {1, SceneTriggerMax};
        case Ref::Exclusion:
            return {1, ExclusionMax};
        case Ref::SpeechLine:
            return {1, SpeechLineMax};
        case Ref::SpeechGroup:
            return {1, SpeechGroupMax};
        case Ref::Condition:
            return {1, ConditionMax};
        case Ref::GameVar:
            return {1, GameVarMax};
        case Ref::SceneScript:
            return {1, SceneScriptMax};
        case Ref::ObjectScript:
            return {1, ObjectScriptMax};
        case Ref::Sound:
            return {1, SoundMax};
        case Ref::Music:
            return {1, MusicMax};
        case Ref::MatSound:
            return {1, MatSoundMax};
        case Ref::RndGotoList:
            return {0, RndGotoListMax - 1};
        case Ref::ObjectList:
            return {0, ObjectListMax - 1};
        case Ref::VisZone:
            return {1, VisZoneMax};
        case Ref::VisGroup:
            return {1, VisGroupMax};
        case Ref::None:
            break;
    }
    return {0, -1};
}

// Visitor for VisitWorld; kReads false skips the clearing that the walk does when reading. Value
// kinds it does not test have empty methods. It holds references, so the labels and the problem
// list must outlive it.
class Checker {
public:
    static constexpr bool kReads = false;

    Checker(const WorldLabels& labels, std::vector<WorldProblem>& problems) : labels_(labels), problems_(problems) {}

    // Staying true lets the walk go on after a problem, so one run can list problems from all
    // groups.
    bool ok() const { return true; }
    void Fail(const std::string& text) { Report(true, text); }
    // Record 0 stands for the table as a whole until BeginRecord, so a Fail about a table's size
    // is not pinned to the previous table's last record.
    void BeginGroup(int, const char* name) {
        table_ = name;
        record_ = 0;
    }
    void TableCount(int&, int) {}
    void BeginRecord(const char*, int i) { record_ = i; }
    void EndRecord() {}
    void Count(int&, const char*, int) {}
    void BeginElement(const char* name, int i) { element_ = std::string(name) + " " + std::to_string(i) + " "; }
    void EndElement() { element_.clear(); }
    void C(int8_t&, const char*, Ref) {}
    void B(bool&, const char*) {}
    void F(float&, const char*) {}
    void Q(QuadCorners&, const char*) {}
    void S(std::string&, const char*, int) {}
    void X(std::string&, const char*, int) {}

    void I(int& v, const char* name, Ref ref) {
        // 0 means no reference in a record field, so it is skipped even for tables numbered from
        // 0.
        if (ref == Ref::None || v == 0) return;
        CheckRef(ref, v, element_ + name);
    }

    void Code(ScriptRecord& r, bool sceneScript) {
        const ScriptKind kind = sceneScript ? ScriptKind::Scene : ScriptKind::Object;
        const std::string_view code(r.Code.data(), static_cast<size_t>(r.ByteCount));
        int bad = 0;
        const std::string_view problem = CodeProblem(kind, code, &bad);
        // The walk below takes its step size from each opcode's spec, so code that CodeProblem
        // rejects is reported once and not walked.
        if (!problem.empty()) {
            Report(true, std::string(problem) + " at code byte " + std::to_string(bad));
            return;
        }
        const int lineMax = LineMax(kind, code);
        size_t pos = 0;
        for (int line = 1; pos < code.size(); ++line) {
            const int opcode = static_cast<uint8_t>(code[pos]);
            const OpcodeSpec& info = OpcodeInfo(kind, opcode);
            const std::string where = "line " + std::to_string(line) + " (" + info.name + ")";
            // Comes before the operands are read, so that none is fetched from past the end of the
            // code.
            if (pos + static_cast<size_t>(info.length) > code.size()) {
                Report(true, where + " is cut short: " + std::to_string(code.size() - pos) + " of " +
                                 std::to_string(info.length) + " bytes");
                break;
            }
            for (const OperandSpec& operand : info.operands) {
                if (operand.type != OperandType::Int) continue;
                const int value = OperandInt(code, static_cast<int>(pos), operand.at);
                const std::string what = where + " " + operand.name;
                if (operand.jumpTarget) {
                    if (value < 1 || value > lineMax)
                        Report(true, what + "=" + std::to_string(value) + " jumps outside the script (lines 1.." +
                                         std::to_string(lineMax) + ")");
                } else if (operand.ref == Ref::RndGotoList) {
                    CheckRndGotoList(value, lineMax, what);
                } else if (operand.ref != Ref::None && (value != 0 || operand.ref == Ref::ObjectList)) {
                    // 0 gets here just for ObjectList, where it is the first list; for the other
                    // tables it means no reference.
                    CheckRef(operand.ref, value, what);
                }
            }
            pos += static_cast<size_t>(info.length);
        }
    }

    void Report(bool error, const std::string& text) {
        WorldProblem problem;
        problem.error = error;
        problem.table = table_;
        problem.record = record_;
        problem.name = labels_.Of(table_, record_);
        problem.text = text;
        problems_.push_back(problem);
    }

private:
    void CheckRef(Ref ref, int v, const std::string& what) {
        const RefRange range = RangeOf(ref);
        if (v >= range.first && v <= range.last) return;
        std::string text = what + " " + std::to_string(v) + " names no " + RefTableName(ref);
        text += range.last < range.first
                    ? " (there are none)"
                    : " (there are " + std::to_string(range.first) + ".." + std::to_string(range.last) + ")";
        Report(true, text);
    }

    // Slot 0 of a list holds its entry count and the targets follow from slot 1. The table walk
    // passes Ref::None for these entries, so their targets are tested here, against the lineMax of
    // the script whose operand uses the list. A list used by two scripts can thus pass for one and
    // fail for the other.
    void CheckRndGotoList(int list, int lineMax, const std::string& what) {
        if (list < 0 || list >= RndGotoListMax) {
            CheckRef(Ref::RndGotoList, list, what);
            return;
        }
        const IntList& entries = RndGotoList[static_cast<size_t>(list)];
        // The list may still lack its count slot: the walk adds it in group 31, after the script
        // groups 16 and 30.
        if (entries.empty() || entries[0] == 0) Report(true, what + "=" + std::to_string(list) + " is an empty list");
        // Bounded by both the stated count and the real size, so a count larger than the list does
        // not read past its end.
        for (int k = 1; !entries.empty() && k <= entries[0] && k < static_cast<int>(entries.size()); ++k)
            if (entries[k] < 1 || entries[k] > lineMax)
                Report(true, what + "=" + std::to_string(list) + " entry " + std::to_string(k) + " jumps to line " +
                                 std::to_string(entries[k]) + " outside the script (lines 1.." +
                                 std::to_string(lineMax) + ")");
    }

    const WorldLabels& labels_;
    std::vector<WorldProblem>& problems_;
    std::string table_;
    int record_ = 0;
    std::string element_;
};

// Per-room capacities of the lists rebuilt at every room load.
template <class Table, class Counts>
void CountPerRoom(const Table& table, int count, Counts& counts, bool (*listed)(const typename Table::value_type&)) {
    for (int i = 1; i <= count && i < static_cast<int>(table.size()); ++i)
        if (!listed || listed(table[static_cast<size_t>(i)])) ++counts[table[static_cast<size_t>(i)].Room];
}

}  // namespace

std::string WorldProblem::Describe() const {
    std::string text = error ? "error: " : "warning: ";
    if (!table.empty()) {
        text += table;
        // Record 0 is left out as meaning the whole table, except for the two list tables, where 0
        // is a real record. An error on Actor 4 without a label starts "error: Actor 4: ".
        if (record > 0 || table == "RndGotoList" || table == "ObjectList") text += " " + std::to_string(record);
        if (!name.empty()) text += " (" + name + ")";
        text += ": ";
    }
    return text + this->text;
}

std::vector<WorldProblem> CheckWorld() {
    std::vector<WorldProblem> problems;
    const WorldLabels labels = WorldLabels::FromTables();
    Checker checker(labels, problems);
    VisitWorld(checker);

    auto report = [&](bool error, const std::string& table, int record, const std::string& text) {
        problems.push_back({error, table, record, labels.Of(table, record), text});
    };

    // The walk hands C_ROOMTABLES to TableCount, which Checker ignores, so the limit is tested
    // here.
    if (RoomMax > C_ROOMTABLES)
        report(true, "Room", 0,
               std::to_string(RoomMax) + " rooms; the per-room tables hold " + std::to_string(C_ROOMTABLES));
    // The walk accepts StartRoom 0 as no reference, while a world with rooms needs a real one to
    // start in.
    if (RoomMax > 0 && (StartRoom < 1 || StartRoom > RoomMax))
        report(true, "Header", 0, "StartRoom " + std::to_string(StartRoom) + " names no room");

    // Actors and their objects.
    std::map<int, int> actorOfObject;
    for (int a = 1; a <= ActorMax; ++a) {
        const int o = Actor[a].Object;
        if (o < 1 || o > ObjectMax) continue;  // reported as a reference
        if (Object[o].Kind != 2)
            report(true, "Actor", a,
                   "its object " + std::to_string(o) + " is of kind " + std::to_string(Object[o].Kind) +
                       ", not a character (2)");
        // emplace keeps the first actor of an object: if actors 2 and 5 share object 9, actor 5 is
        // reported with "object 9 is already actor 2".
        const auto [it, fresh] = actorOfObject.emplace(o, a);
        if (!fresh)
            report(true, "Actor", a, "object " + std::to_string(o) + " is already actor " + std::to_string(it->second));
    }
    // Needs the finished map, so it runs after the actor loop.
    for (int o = 1; o <= ObjectMax; ++o)
        if (Object[o].Kind == 2 && !actorOfObject.count(o))
            report(false, "Object", o, "a character object that no actor uses");
    for (int o = 1; o <= ObjectMax; ++o)
        if (Object[o].Kind < 0 || Object[o].Kind > 2)
            report(true, "Object", o, "Kind " + std::to_string(Object[o].Kind) + " is not 0, 1 or 2");

    // Conditions test existing variables with known operators.
    for (int c = 1; c <= ConditionMax; ++c)
        for (int t = 1; t <= Condition[c].TestMax; ++t)
            if (Condition[c].Test[t].Op < 0 || Condition[c].Test[t].Op > 4)
                report(false, "Condition", c,
                       "Test " + std::to_string(t) + " op " + std::to_string(Condition[c].Test[t].Op) +
                           " makes the condition always false");

    // Speech chains must end.
    for (int s = 1; s <= SpeechLineMax; ++s) {
        // Chains are followed from each line anew and end at a Next outside 1..SpeechLineMax. With
        // 3 -> 4 -> 5 -> 4, starts 3 and 4 are reported as looping back to 4, and start 5 as
        // looping back to 5.
        std::set<int> seen;
        for (int line = s; line >= 1 && line <= SpeechLineMax; line = SpeechLine[line].Next) {
            if (!seen.insert(line).second) {
                report(true, "SpeechLine", s, "its Next chain loops back to speech line " + std::to_string(line));
                break;
            }
        }
    }

    // Per-room list capacities.
    std::map<int, int> boxes, cams, triggers, exclusions, omnis, effects, lookTos, sprites;
    CountPerRoom(
        Object, ObjectMax, boxes, +[](const ObjectRecord& o) { return o.Kind != 1; });
    CountPerRoom(CamTrigger, CamTriggerMax, cams, nullptr);
    CountPerRoom(SceneTrigger, SceneTriggerMax, triggers, nullptr);
    CountPerRoom(Exclusion, ExclusionMax, exclusions, nullptr);
    CountPerRoom(OmniLight, OmniLightMax, omnis, nullptr);
    CountPerRoom(WalkEffect, WalkEffectMax, effects, nullptr);
    CountPerRoom(LookTo, LookToRecordMax, lookTos, nullptr);
    CountPerRoom(
        BkgSprite, BkgSpriteRecordMax, sprites, +[](const BkgSpriteRecord& s) { return !s.Disabled; });
    // A count equal to the capacity is accepted, so 256 cam triggers in one room pass and 257 do
    // not. The problem belongs to a room and not to one record, so it is reported with record 0.
    const struct {
        const char* table;
        std::map<int, int>* counts;
        int capacity;
    } lists[] = {{"Object", &boxes, C_SCRBOXMAX},          {"CamTrigger", &cams, C_SCRBOXMAX},
                 {"SceneTrigger", &triggers, C_SCRBOXMAX}, {"Exclusion", &exclusions, C_SCRBOXMAX},
                 {"OmniLight", &omnis, C_SCRBOXMAX},       {"WalkEffect", &effects, C_SCRBOXMAX},
                 {"LookTo", &lookTos, C_SCRBOXMAX},        {"BkgSprite", &sprites, C_SPRITEMAX}};
    for (const auto& list : lists)
        for (const auto& [room, count] : *list.counts)
            if (count > list.capacity)
                report(true, list.table, 0,
                       std::to_string(count) + " records in room " + std::to_string(room) +
                           " are more than the per-room capacity " + std::to_string(list.capacity));
    return problems;
}

}  // namespace kelvo
