// The order of the 48 groups of the game data file, as one walk over the world
// tables. Besides the record visitor calls (record_layouts.h) a visitor provides:
//   BeginGroup(number, name)
//   TableCount(int& n, cap)        // the count line of a table; cap -1: no fixed capacity
//   BeginRecord(table, i), EndRecord()
#pragma once
#include <string>
#include <vector>

#include "world/record_layouts.h"

namespace kelvo {

// Sizes a table for n records when reading; otherwise makes sure it holds them.
template <class V, class T>
bool SizeTable(V& v, std::vector<T>& table, int n, const char* name) {
    return SizeSubList(v, table, n, name);
}

// Records start at slot 1, so N slots hold N - 1 of them: with N = 41 a count of 40 fits, while 41
// fails as beyond the capacity 40. When reading, the whole array is reset so that no earlier
// content remains.
template <class V, class T, size_t N>
bool SizeTable(V& v, std::array<T, N>& table, int n, const char* name) {
    if (!v.ok()) return false;
    if (n + 1 > static_cast<int>(N)) {
        v.Fail(std::string(name) + " count " + std::to_string(n) + " is beyond the capacity " + std::to_string(N - 1));
        return false;
    }
    if constexpr (V::kReads) table.fill(T{});
    return true;
}

// TableCount takes count by reference and so may set it; sizing and the loop come after it and use
// the new value. If the table cannot be sized, no record is visited. ok() is tested before each
// record, so a failure inside one ends the table there.
template <class V, class Table>
void VisitTable(V& v, int group, const char* name, Table& table, int& count, int cap) {
    v.BeginGroup(group, name);
    v.TableCount(count, cap);
    if (!SizeTable(v, table, count, name)) return;
    for (int i = 1; i <= count && v.ok(); ++i) {
        v.BeginRecord(name, i);
        VisitRecord(v, table[i]);
        v.EndRecord();
    }
}

// Same steps as VisitTable, with one text per record. The flag picks X over S; VisitWorld sets it
// for ObjectName and not for FileName or AnimName.
template <class V>
void VisitStringTable(V& v, int group, const char* name, std::vector<std::string>& table, int& count, bool scrambled) {
    v.BeginGroup(group, name);
    v.TableCount(count, -1);
    if (!SizeTable(v, table, count, name)) return;
    for (int i = 1; i <= count && v.ok(); ++i) {
        v.BeginRecord(name, i);
        if (scrambled)
            v.X(table[i], "Text", C_LINETEXTMAX);
        else
            v.S(table[i], "Text", C_LINETEXTMAX);
        v.EndRecord();
    }
}

// sceneScript is handed down to tell the two script kinds apart: true for group 16, false for
// group 30. With the wrong flag, Checker would test the code against the opcodes of the other
// kind.
template <class V>
void VisitScriptTable(V& v, int group, const char* name, std::vector<ScriptRecord>& table, int& count,
                      bool sceneScript) {
    v.BeginGroup(group, name);
    v.TableCount(count, -1);
    if (!SizeTable(v, table, count, name)) return;
    for (int i = 1; i <= count && v.ok(); ++i) {
        v.BeginRecord(name, i);
        VisitScript(v, table[i], sceneScript);
        v.EndRecord();
    }
}

// Groups 28 and 36: one list per room, each with its own count, no count line.
template <class V>
void VisitRoomLists(V& v, int group, const char* name, const char* entryName, Ref ref,
                    std::array<std::array<int, C_ROOMLISTMAX + 1>, C_ROOMTABLES + 1>& lists) {
    v.BeginGroup(group, name);
    // The loop below covers just the rooms that exist, so lists of higher room numbers would
    // otherwise keep their old content.
    if constexpr (V::kReads) {
        for (auto& list : lists) list.fill(0);
    }
    // RoomMax must be known by now, which holds because group 7 comes before groups 28 and 36.
    // C_ROOMTABLES bounds the index even when RoomMax is larger.
    for (int room = 1; room <= RoomMax && room <= C_ROOMTABLES && v.ok(); ++room) {
        v.BeginRecord(name, room);
        v.Count(lists[room][0], entryName, C_ROOMLISTMAX);
        // Slot 0 is the count. After a failed Count it is not relied on, and no element is
        // visited.
        VisitIntElements(v, lists[room], v.ok() ? lists[room][0] : 0, entryName, ref);
        v.EndRecord();
    }
}

// Groups 31 and 35: lists numbered from 0, each a count and its entries.
template <class V>
void VisitListTable(V& v, int group, const char* name, std::vector<IntList>& table, int& count, Ref ref) {
    v.BeginGroup(group, name);
    v.TableCount(count, -1);
    if (!v.ok()) return;
    // Numbering from 0 leaves no unused slot, so the table is sized to count, not count + 1, and
    // each list begins as a lone count of 0. When not reading, a table longer than count is
    // accepted and a shorter one fails.
    if constexpr (V::kReads) {
        table.assign(static_cast<size_t>(count), IntList{0});
    } else if (table.size() < static_cast<size_t>(count)) {
        v.Fail(std::string(name) + " count is " + std::to_string(count) + " but only " + std::to_string(table.size()) +
               " lists are present");
        return;
    }
    for (int k = 0; k < count && v.ok(); ++k) {
        IntList& list = table[k];
        // Gives a list without slots its count slot, so that list[0] exists; this changes the
        // table even for visitors that do not read.
        if (list.empty()) list.push_back(0);
        int n = list[0];
        v.BeginRecord(name, k);
        v.Count(n, "Entry", -1);
        if (SizeSubList(v, list, n, name)) {
            // Written after sizing, so that whatever sizing leaves in slot 0 is replaced by the
            // count.
            list[0] = n;
            VisitIntElements(v, list, n, "Entry", ref);
        }
        v.EndRecord();
    }
}

template <class V>
void VisitHeader(V& v) {
    // A single record without a count. The order of the calls is the layout, so a value inserted
    // or moved here shifts the ones after it for each visitor.
    v.BeginGroup(3, "Header");
    v.BeginRecord("Header", 1);
    v.I(StartRoom, "StartRoom", Ref::Room);
    v.I(StartCamera, "StartCamera", Ref::CamTrigger);
    v.I(StartMusic, "StartMusic", Ref::Music);
    v.I(StartVisZone, "StartVisZone", Ref::VisZone);
    v.I(StartObject, "StartObject", Ref::Object);
    v.I(DefaultActionScene, "DefaultActionScene", Ref::SceneScript);
    v.I(FallbackScene, "FallbackScene", Ref::SceneScript);
    v.I(QuitQuestionLine, "QuitQuestionLine", Ref::SpeechLine);
    v.S(DiscardedHeaderText1, "DiscardedText1", C_LINETEXTMAX);
    v.S(DiscardedHeaderText2, "DiscardedText2", C_LINETEXTMAX);
    v.S(HeaderText11, "Text11", C_HEADERTEXT);
    v.S(BookFontFace, "BookFontFace", C_HEADERTEXT);
    v.S(HeaderText13, "Text13", C_HEADERTEXT);
    v.S(HeaderText14, "Text14", C_HEADERTEXT);
    v.F(ActorScale, "ActorScale");
    v.F(ProjectionDepth, "ProjectionDepth");
    v.F(HeaderFloat17, "Float17");
    v.B(HeaderFlag18, "Flag18");
    // Names run on from 19 to 22 while the elements run from 0 to 3. Ref::None marks them as plain
    // numbers, which Checker passes over.
    v.I(HeaderInts19[0], "Int19", Ref::None);
    v.I(HeaderInts19[1], "Int20", Ref::None);
    v.I(HeaderInts19[2], "Int21", Ref::None);
    v.I(HeaderInts19[3], "Int22", Ref::None);
    v.EndRecord();
}

// Visits the groups in ascending number. Each one after the first is skipped once ok() is false,
// so a visitor that has failed is not led into later groups. The order also carries data: the room
// lists need RoomMax from group 7.
template <class V>
void VisitWorld(V& v) {
    VisitStringTable(v, 1, "ObjectName", ObjectName, ObjectNameMax, true);
    if (v.ok()) VisitStringTable(v, 2, "FileName", FileName, FileNameMax, false);
    if (v.ok()) VisitHeader(v);
    if (v.ok()) VisitTable(v, 7, "Room", Room, RoomMax, C_ROOMTABLES);
    if (v.ok()) VisitTable(v, 8, "Object", Object, ObjectMax, -1);
    if (v.ok()) VisitTable(v, 9, "AreaBox", AreaBox, AreaBoxRecordMax, -1);
    if (v.ok()) VisitTable(v, 10, "BkgSprite", BkgSprite, BkgSpriteRecordMax, -1);
    if (v.ok()) VisitTable(v, 11, "Actor", Actor, ActorMax, -1);
    if (v.ok()) VisitTable(v, 12, "CamTrigger", CamTrigger, CamTriggerMax, -1);
    if (v.ok()) VisitTable(v, 13, "Model", Model, ModelMax, -1);
    if (v.ok()) VisitTable(v, 14, "SpeechLine", SpeechLine, SpeechLineMax, -1);
    if (v.ok()) VisitTable(v, 15, "Condition", Condition, ConditionMax, -1);
    if (v.ok()) VisitScriptTable(v, 16, "SceneScript", SceneScript, SceneScriptMax, true);
    if (v.ok()) VisitTable(v, 17, "SceneTrigger", SceneTrigger, SceneTriggerMax, -1);
    if (v.ok()) VisitTable(v, 18, "ActionScene", ActionScene, ActionSceneMax, -1);
    if (v.ok()) VisitTable(v, 19, "Light", Light, LightMax, -1);
    if (v.ok()) VisitTable(v, 20, "GameVar", GameVar, GameVarMax, -1);
    if (v.ok()) VisitTable(v, 21, "Exclusion", Exclusion, ExclusionMax, -1);
    if (v.ok()) VisitTable(v, 22, "Sound", Sound, SoundMax, -1);
    if (v.ok()) VisitTable(v, 23, "ObjectScene", ObjectScene, ObjectSceneMax, -1);
    if (v.ok()) VisitTable(v, 24, "OmniLight", OmniLight, OmniLightMax, -1);
    if (v.ok()) VisitTable(v, 25, "Music", Music, MusicMax, -1);
    if (v.ok()) VisitTable(v, 26, "WalkEffect", WalkEffect, WalkEffectMax, -1);
    if (v.ok()) VisitTable(v, 27, "MatSound", MatSound, MatSoundMax, -1);
    if (v.ok()) VisitRoomLists(v, 28, "RoomMatSounds", "MatSound", Ref::MatSound, RoomMatSounds);
    if (v.ok()) VisitTable(v, 29, "MaterialScript", MaterialScript, MaterialScriptMax, -1);
    if (v.ok()) VisitScriptTable(v, 30, "ObjectScript", ObjectScript, ObjectScriptMax, false);
    // Ref::None because the entries are script line numbers, which have a meaning just within the
    // script that uses the list; Checker tests them from there.
    if (v.ok()) VisitListTable(v, 31, "RndGotoList", RndGotoList, RndGotoListMax, Ref::None);
    if (v.ok()) VisitTable(v, 32, "SpeechGroup", SpeechGroup, SpeechGroupMax, -1);
    if (v.ok()) {
        // No count line: C_TEXTCOLORS records are visited, numbered from 1.
        v.BeginGroup(33, "TextColor");
        for (int i = 1; i <= C_TEXTCOLORS && v.ok(); ++i) {
            v.BeginRecord("TextColor", i);
            VisitRecord(v, TextColor[i]);
            v.EndRecord();
        }
    }
    if (v.ok()) VisitTable(v, 34, "LookTo", LookTo, LookToRecordMax, -1);
    if (v.ok()) VisitListTable(v, 35, "ObjectList", ObjectList, ObjectListMax, Ref::Object);
    if (v.ok()) VisitRoomLists(v, 36, "RoomSoundFiles", "File", Ref::FileName, RoomSoundFiles);
    if (v.ok()) VisitTable(v, 37, "Group37", Group37, Group37Max, -1);
    if (v.ok()) VisitTable(v, 38, "Group38", Group38, Group38Max, -1);
    if (v.ok()) VisitTable(v, 39, "Group39", Group39, Group39Max, -1);
    if (v.ok()) VisitTable(v, 40, "Group40", Group40, Group40Max, -1);
    if (v.ok()) {
        // Not a VisitStringTable call, as that passes no capacity and the text limit
        // C_LINETEXTMAX, while this group has a capacity and a text limit of its own.
        v.BeginGroup(41, "Group41");
        v.TableCount(Group41Max, C_GROUP41MAX);
        if (SizeTable(v, Group41, Group41Max, "Group41")) {
            for (int i = 1; i <= Group41Max && v.ok(); ++i) {
                v.BeginRecord("Group41", i);
                v.X(Group41[i], "Text", C_GROUP41TEXT);
                v.EndRecord();
            }
        }
    }
    if (v.ok()) {
        // Two lone values treated as one record, again without a count.
        v.BeginGroup(42, "Hunt");
        v.BeginRecord("Hunt", 1);
        v.F(HuntPickupRadius, "HuntPickupRadius");
        v.F(HuntCrystalScale, "HuntCrystalScale");
        v.EndRecord();
    }
    if (v.ok()) VisitTable(v, 43, "HuntCrystal", HuntCrystal, HuntCrystalMax, -1);
    if (v.ok()) VisitTable(v, 44, "VisZone", VisZone, VisZoneMax, -1);
    if (v.ok()) VisitTable(v, 45, "VisGroup", VisGroup, VisGroupMax, C_VISGROUPMAX);
    if (v.ok()) VisitTable(v, 46, "Activity", Activity, ActivityMax, -1);
    if (v.ok()) VisitTable(v, 47, "RunTimeEvent", RunTimeEvent, RunTimeEventMax, -1);
    if (v.ok()) VisitStringTable(v, 48, "AnimName", AnimName, AnimNameMax, false);
}

}  // namespace kelvo
