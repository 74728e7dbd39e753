/*
 * Fills the global world tables with generated records whose values follow from the record number,
 * the scale and the fixed capacities, with no randomness. BuildSampleWorld clears the old world,
 * then works group by group: Size gives a table its records and its count, and a loop fills them
 * from slot 1. Fixed-capacity arrays are written in place and their counts set by hand. Records 1
 * and 2 of a table often hold opposite edge cases, such as a full list and an empty one. The small
 * helpers build the corner points, numbered texts and script bytes that the records share.
 */
#include "sample_world.h"

#include <string>

#include "world/game_data.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// Replaces the whole table, so nothing of its old contents survives, and keeps the count in step
// with it. Records are numbered from 1 and slot 0 stays a default record: n = 4 gives five slots
// and a count of 4, and index `count` is still valid.
template <class T>
void Size(std::vector<T>& table, int& count, int n) {
    table.assign(static_cast<size_t>(n) + 1, T{});
    count = n;
}

// Four x, z pairs starting at the given corner. The offsets 10.5 and 20.25 are exact in binary
// floating point, so whole-number corners give coordinates that have a short, exact decimal form.
QuadCorners QuadAt(float x, float z) {
    return {x, z, x + 10.5f, z, x + 10.5f, z + 20.25f, x, z - 20.25f};
}

// The number makes each record's text different, so a record read into the wrong slot shows up:
// Text("Room", 2) gives "Room #2".
std::string Text(const char* stem, int i) {
    return std::string(stem) + " #" + std::to_string(i);
}

// Object script: S_WALKTOOBJECT actor=0 object=2 wait=1, S_WAIT 3, S_GOTO 1.
std::string ObjectCode() {
    // Each instruction is an opcode byte, operands as text four characters wide, and a trailing
    // byte. That makes 10 + 6 + 6 = 22 bytes. The wait=1 of the first instruction is stored as 2,
    // one higher than its value.
    std::string code;
    code += '\x05';
    code += "   0   2";
    code += '\x02';
    code += '\x0B';
    code += "   3";
    code += '\x01';
    code += '\x0D';
    code += "   1";
    code += '\x01';
    return code;
}

// Scene script: T_WALKTO with floats (34 bytes), T_END; a byte above 127 in an operand.
std::string SceneCode() {
    // The first instruction is 1 opcode byte, 8 characters for two whole numbers, 24 for three
    // floats and 1 trailing byte, 34 together. The closing two-byte instruction brings the script
    // to 36.
    std::string code;
    code += '\x03';
    code += "   1   0";
    code += "  -1.500";
    code += "   0.000";
    code += "  12.250";
    code += '\xC8';  // the trailing wait byte, 199
    code += '\x33';
    code += '\x01';
    return code;
}

}  // namespace

// Replaces whatever world is loaded. A scale of zero or below counts as 1, and the smallest tables
// are still large enough for the records that are set by fixed index below.
void BuildSampleWorld(int scale) {
    ClearHabiData();
    const int n = scale < 1 ? 1 : scale;

    // The count is at least 4, so names 1 to 3 can be overwritten after the loop. That order
    // matters: the loop would otherwise replace the special texts with numbered ones.
    Size(ObjectName, ObjectNameMax, 4 * n);
    for (int i = 1; i <= ObjectNameMax; ++i) ObjectName[i] = Text("Object name", i);
    ObjectName[1] = "Kelvo";
    ObjectName[2] = "";                            // empty scrambled string
    ObjectName[3] = "abcdefghijklmnopqrstuvwxyz";  // wraps the key twice
    Size(FileName, FileNameMax, 3 * n);
    for (int i = 1; i <= FileNameMax; ++i) FileName[i] = Text("file", i) + ".3df";
    FileName[2] = "";

    StartRoom = 1;
    StartCamera = 1;
    StartMusic = 1;
    StartVisZone = 1;
    StartObject = 1;
    DefaultActionScene = 1;
    FallbackScene = 1;
    QuitQuestionLine = 1;
    DiscardedHeaderText1 = "first discarded";
    DiscardedHeaderText2 = "second discarded";
    HeaderText11 = "";
    BookFontFace = "Book Face";
    HeaderText13 = "thirteen";
    HeaderText14 = "fourteen";
    ActorScale = 0.85f;
    ProjectionDepth = 772.0f;
    HeaderFloat17 = -3.25f;
    HeaderFlag18 = true;
    // The last number is the largest a 32-bit signed int can hold, next to a negative number and a
    // zero.
    HeaderInts19 = {19, -20, 0, 2147483647};

    // Two rooms at any scale, since two is the capacity the reader accepts. The room numbers used
    // by the records below are therefore always 1 or 2.
    Size(Room, RoomMax, 2);
    for (int r = 1; r <= 2; ++r) {
        Room[r].Name = Text("Room", r);
        Room[r].RoomMesh = Text("room", r) + ".3df";
        Room[r].Background = Text("bkg", r);
        // Room 1 has an empty text in the middle of its record, room 2 a filled one.
        Room[r].ColorMap = r == 1 ? "" : "map.bmp";
        Room[r].EnvCube = "env.3df";
        Room[r].SizeScale = 1.25f;
        Room[r].Light = r;
        Room[r].Line9 = true;
    }

    Size(Object, ObjectMax, 4 * n);
    for (int i = 1; i <= ObjectMax; ++i) {
        ObjectRecord& o = Object[i];
        // Objects 1 and 2 are kind 2, the kind that SetupActors links to actors. From object 3 on
        // the kind alternates between 1 and 0.
        o.Kind = static_cast<int8_t>(i <= 2 ? 2 : i % 2);
        // The remainder keeps the index within 1..ObjectNameMax. Both tables have 4 * n records,
        // so object i gets name i.
        o.NameIndex = 1 + (i - 1) % ObjectNameMax;
        o.Room = 1 + i % 2;
        o.FileRef = 1;
        o.X = 100.5f * static_cast<float>(i);
        o.Y = -2.0f;
        // A tiny negative number: with fewer than six decimals it would be written as zero.
        o.Z = -0.000001f;
        o.Active = i % 3 != 0;
        o.Quad = QuadAt(static_cast<float>(i), 1.0f);
        o.Pickable = true;
        o.ActionFlag = -1;
        // This value and the next are the two ends of the signed 8-bit range.
        o.Line26 = 127;
        o.Line27 = -128;
        o.Facing = 3.141593f;
        o.Script = i <= 2 ? 1 : 0;
        // Object 4 exists at every scale, so there is always one object that starts hidden.
        o.StartHidden = i == 4;
        o.PhaseLit = i;
        o.Line43 = true;
    }
    Size(AreaBox, AreaBoxRecordMax, 4 * n);
    for (int i = 1; i <= AreaBoxRecordMax; ++i) {
        AreaBox[i].Room = 1 + i % 2;
        AreaBox[i].Active = true;
        AreaBox[i].Quad = QuadAt(0.0f, static_cast<float>(i));
        AreaBox[i].Height = i == 1 ? 10000.0f : 5.5f;
        AreaBox[i].TurnFactor = 0.5f;
    }
    Size(BkgSprite, BkgSpriteRecordMax, 2 * n);
    for (int i = 1; i <= BkgSpriteRecordMax; ++i) {
        BkgSpriteRecord& s = BkgSprite[i];
        s.Visible = true;
        s.Room = 1;
        // Sprites 1 and 2 get owners 1 and 2. Owner 0 first appears at sprite 3, which needs a
        // scale of 2 or more.
        s.Owner = i % 3;
        s.FirstFrame = 1;
        // Odd sprites have a last frame of 0, below their first frame of 1; even sprites run from
        // 1 to 8.
        s.LastFrame = i % 2 ? 0 : 8;
        s.Delay = 3;
        s.X = 1.0f;
        s.ScaleX = 2.0f;
        s.Material = 1;
        s.Effect = 13;
        s.EffectC = -7;
        s.Line33 = true;
    }
    Size(Actor, ActorMax, 2 * n);
    for (int i = 1; i <= ActorMax; ++i) {
        ActorRecord& a = Actor[i];
        // Actors 1 and 2 take the two objects of kind 2. The remainder keeps later ones within the
        // object table.
        a.Object = i <= 2 ? i : 1 + (i - 1) % ObjectMax;
        a.X = 100.0f * static_cast<float>(i);
        a.Z = 5.0f;
        a.Heading = 6.283185f;
        a.Scale = 1.0f;
        a.Followable = true;
        a.WalkFirst = 1;
        a.WalkLast = 24;
        a.AnimFile = 1;
        a.Line41 = true;
    }
    Size(CamTrigger, CamTriggerMax, 2 * n);
    for (int i = 1; i <= CamTriggerMax; ++i) {
        CamTriggerRecord& c = CamTrigger[i];
        c.Room = 1;
        c.Active = true;
        c.Priority = i;
        c.Quad = QuadAt(-5.0f, -5.0f);
        c.Height = 10000.0f;
        c.CamX = 1.5f;
        c.CamHeading = 1.570796f;
        c.FarA = 10.0f;
        c.FarB = 5000.0f;
        // Cycles through 1 to 5, starting at 2 for trigger 1. Type 1 first comes at trigger 5, so
        // it takes a scale of at least 3 to have all five.
        c.CamType = 1 + i % 5;
        c.Cut = true;
        c.Line37 = true;
    }
    Size(Model, ModelMax, 2 * n);
    for (int i = 1; i <= ModelMax; ++i) {
        Model[i].Room = 1;
        Model[i].Owner = 3;
        Model[i].Scale = 1.0f;
        Model[i].SpinY = 0.01f;
        Model[i].StartAnim = 1;
        Model[i].Disabled = i == 2;
    }
    Size(SpeechLine, SpeechLineMax, 3 * n);
    for (int i = 1; i <= SpeechLineMax; ++i) {
        SpeechLine[i].Text = i == 2 ? "" : Text("Hello _NAME, nice day", i);
        SpeechLine[i].Speaker = 1;
        SpeechLine[i].Next = i == 1 ? 2 : 0;
    }
    Size(Condition, ConditionMax, 2 * n);
    for (int i = 1; i <= ConditionMax; ++i) {
        ConditionRecord& c = Condition[i];
        c.Name = Text("cond", i);
        c.TestMax = i == 1 ? 0 : 2;  // condition 1 has no tests at all
        // The sub-list keeps an unused slot 0 like the main tables, so a condition without tests
        // still holds one element.
        c.Test.assign(static_cast<size_t>(c.TestMax) + 1, {});
        if (c.TestMax == 2) {
            c.Test[1] = {1, 1, 0, 5};
            c.Test[2] = {2, 0, -1, -9};
        }
    }
    Size(SceneScript, SceneScriptMax, 2 * n);
    for (int i = 1; i <= SceneScriptMax; ++i) {
        SceneScript[i].Name = Text("scene", i);
        SceneScript[i].Code = i == 2 ? "" : SceneCode();  // a script of 0 bytes
        // Taken from the code itself so the two agree: 36 for a filled script, 0 for script 2.
        SceneScript[i].ByteCount = static_cast<int>(SceneScript[i].Code.size());
        SceneScript[i].NoInterrupt = i == 1;
    }
    Size(SceneTrigger, SceneTriggerMax, 2 * n);
    for (int i = 1; i <= SceneTriggerMax; ++i) {
        SceneTriggerRecord& t = SceneTrigger[i];
        t.Room = 1;
        t.Active = true;
        t.Quad = QuadAt(3.0f, 3.0f);
        t.Circle = i == 1;
        t.Height = 1.0f;
        t.ItemMax = i == 1 ? 2 : 0;
        // One slot more than the count, as items also start at 1. Trigger 1 has two items, the
        // others only the spare slot.
        t.Item.assign(static_cast<size_t>(t.ItemMax) + 1, {});
        if (t.ItemMax) {
            t.Item[1] = {0, 1, 0, 1, 30, 60};
            t.Item[2] = {2, 0, 1, 0, 0, 0};
        }
        t.Line15 = true;
    }
    Size(ActionScene, ActionSceneMax, 2 * n);
    for (int i = 1; i <= ActionSceneMax; ++i) ActionScene[i] = {3, 2, 0, i % 2, 0, 1};
    // Two lights at any scale, matching the rooms, which refer to lights 1 and 2.
    Size(Light, LightMax, 2);
    Light[1] = {0.5f, -1.0f, 0.25f, 0.3f, true};
    Light[2] = {-0.5f, -1.0f, 0.0f, 0.6f, false};
    Size(GameVar, GameVarMax, 3 * n);
    // The values start at -1, 0 and 1, so even the smallest world has a negative, a zero and a
    // positive variable.
    for (int i = 1; i <= GameVarMax; ++i) GameVar[i] = {Text("var", i), i - 2};
    Size(Exclusion, ExclusionMax, 2 * n);
    for (int i = 1; i <= ExclusionMax; ++i) {
        Exclusion[i].Room = 1;
        Exclusion[i].Active = true;
        Exclusion[i].Quad = QuadAt(7.0f, 7.0f);
        Exclusion[i].Height = 10000.0f;
        Exclusion[i].Owner = i == 1 ? 1 : 0;
        Exclusion[i].Line16 = true;
    }
    Size(Sound, SoundMax, 2 * n);
    for (int i = 1; i <= SoundMax; ++i) Sound[i] = {Text("sound", i), 1, i == 1};
    Size(ObjectScene, ObjectSceneMax, n);
    for (int i = 1; i <= ObjectSceneMax; ++i) ObjectScene[i] = {3, 1};
    Size(OmniLight, OmniLightMax, 2 * n);
    for (int i = 1; i <= OmniLightMax; ++i) {
        OmniLight[i].Room = 1;
        OmniLight[i].Owner = 0;
        OmniLight[i].R = OmniLight[i].G = OmniLight[i].B = 1.0f;
        OmniLight[i].Range = 40.0f;
        OmniLight[i].Flicker = i == 1 ? 2.5f : 0.0f;
        OmniLight[i].Triggered = i == 2;
        OmniLight[i].TriggerQuad = QuadAt(1.0f, 1.0f);
        OmniLight[i].TriggerCircle = 5;
    }
    Size(Music, MusicMax, n);
    for (int i = 1; i <= MusicMax; ++i) Music[i] = {Text("music", i), 3, false};
    Size(WalkEffect, WalkEffectMax, n);
    for (int i = 1; i <= WalkEffectMax; ++i) {
        WalkEffect[i].Room = 2;
        WalkEffect[i].Effect[1] = WalkEffect[i].Effect[8] = true;
        WalkEffect[i].SizeA = 0.001f;
        WalkEffect[i].Level = -1.0f;
        WalkEffect[i].Quad = QuadAt(2.0f, 2.0f);
    }
    Size(MatSound, MatSoundMax, 2 * n);
    for (int i = 1; i <= MatSoundMax; ++i) MatSound[i] = {Text("grass", i), 1, false};
    // Element 0 of each row is the number of entries that follow. Room 1 lists material sounds 1
    // and 2, which exist at every scale.
    RoomMatSounds[1][0] = 2;
    RoomMatSounds[1][1] = 1;
    RoomMatSounds[1][2] = 2;
    RoomMatSounds[2][0] = 0;  // a room with an empty list
    Size(MaterialScript, MaterialScriptMax, n);
    for (int i = 1; i <= MaterialScriptMax; ++i) MaterialScript[i] = {3, 1, 3, true, 0, 0};
    Size(ObjectScript, ObjectScriptMax, 2 * n);
    for (int i = 1; i <= ObjectScriptMax; ++i) {
        ObjectScript[i].Name = Text("walk about", i);
        ObjectScript[i].Code = ObjectCode();
        ObjectScript[i].ByteCount = static_cast<int>(ObjectScript[i].Code.size());
        ObjectScript[i].Line4 = true;
    }
    RndGotoListMax = 2 * n;
    // This table starts at index 0 and has no spare slot, so its size equals the count. Each list
    // begins with its own length: {0} is empty, and {2, 1, 3} holds the two entries 1 and 3.
    RndGotoList.assign(static_cast<size_t>(RndGotoListMax), IntList{0});
    RndGotoList[0] = {2, 1, 3};
    Size(SpeechGroup, SpeechGroupMax, 2 * n);
    for (int i = 1; i <= SpeechGroupMax; ++i) {
        SpeechGroupRecord& g = SpeechGroup[i];
        g.Name = Text("greetings", i);
        // Group 2 is empty and the others hold the numbers 1 to 3, which fit even the smallest
        // SpeechLine table.
        g.ItemMax = i == 2 ? 0 : 3;
        g.Item.assign(static_cast<size_t>(g.ItemMax) + 1, 0);
        for (int k = 1; k <= g.ItemMax; ++k) g.Item[k] = k;
        g.Mode = i % 3;
    }
    for (int i = 1; i <= C_TEXTCOLORS; ++i) TextColor[i] = {Text("colour", i), 0.05f * i, 1.0f, 0.0f};
    Size(LookTo, LookToRecordMax, n);
    for (int i = 1; i <= LookToRecordMax; ++i) {
        LookTo[i].Room = 1;
        LookTo[i].Active = true;
        LookTo[i].Quad = QuadAt(4.0f, 4.0f);
        LookTo[i].TargetY = -30.0f;
        LookTo[i].Circle = true;
    }
    // Counted from 0 like RndGotoList. With n + 1 lists there are at least two: list 0 with three
    // objects and list 1 empty.
    ObjectListMax = n + 1;
    ObjectList.assign(static_cast<size_t>(ObjectListMax), IntList{0});
    ObjectList[0] = {3, 1, 2, 3};
    RoomSoundFiles[1][0] = C_ROOMLISTMAX;  // a full list
    // The remainder cycles through valid file numbers. With three files the entries run 2, 3, 1, 2
    // and so on.
    for (int k = 1; k <= C_ROOMLISTMAX; ++k) RoomSoundFiles[1][k] = 1 + k % FileNameMax;
    RoomSoundFiles[2][0] = 2;
    RoomSoundFiles[2][1] = 1;
    RoomSoundFiles[2][2] = 3;
    Size(Group37, Group37Max, n);
    for (int i = 1; i <= Group37Max; ++i) {
        Group37[i].Line1 = i;
        Group37[i].Line3 = true;
        Group37[i].Ints4 = {1, 2, 3, 4, 5, 6};
        Group37[i].Ints12 = {-1, -2, -3, -4, -5, -6, -7};
        Group37[i].Pairs = {1, 10, 2, 20, 3, 30, 4, 40};
        Group37[i].Line27 = 27;
        Group37[i].Line28 = true;
    }
    Size(Group38, Group38Max, n);
    // The second text is empty here and the first one in Group39, so an empty text is tried in
    // both places.
    for (int i = 1; i <= Group38Max; ++i) Group38[i] = {Text("a", i), "", true};
    Size(Group39, Group39Max, n);
    for (int i = 1; i <= Group39Max; ++i) Group39[i] = {"", Text("b", i), false};
    Size(Group40, Group40Max, n);
    for (int i = 1; i <= Group40Max; ++i) Group40[i] = {Text("forty", i), {1, 2, 3, 4, 5, 6}};
    // The table is used to its full capacity whatever the scale. The loop starts at 4 because
    // texts 1 to 3 are special cases set after it.
    Group41Max = C_GROUP41MAX;
    for (int i = 4; i <= Group41Max; ++i) Group41[i] = Text("g", i);
    Group41[1] = "exactly twenty-seven chars.";  // the longest text the 30-byte buffer takes
    Group41[2] = "";
    Group41[3] = "short";
    HuntPickupRadius = 25.0f;
    HuntCrystalScale = 0.75f;
    Size(HuntCrystal, HuntCrystalMax, 2 * n);
    for (int i = 1; i <= HuntCrystalMax; ++i) HuntCrystal[i] = {i, true, 1.0f, 2.0f, 3.0f, false, false};
    // One more than n, so that zone 1 with a full group list is always followed by a zone with an
    // empty one.
    Size(VisZone, VisZoneMax, n + 1);
    for (int i = 1; i <= VisZoneMax; ++i) {
        VisZone[i].Active = true;
        VisZone[i].Quad = QuadAt(0.0f, 0.0f);
        VisZone[i].Height = 10000.0f;
        VisZone[i].GroupMax = i == 1 ? C_VISZONEGROUPMAX : 0;
        // Alternates between groups 1 and 2, the two that are given contents below.
        for (int k = 1; k <= VisZone[i].GroupMax; ++k) VisZone[i].VisGroup[k] = 1 + (k - 1) % 2;
    }
    // The count covers the full capacity although only groups 1 and 2 are filled; the rest stay as
    // ClearHabiData left them.
    VisGroupMax = C_VISGROUPMAX;
    VisGroup[1].Name = "group with thirty-five characters..";
    VisGroup[1].ObjMax = C_VISGROUPOBJMAX;
    for (int k = 1; k <= C_VISGROUPOBJMAX; ++k) VisGroup[1].Object[k] = 1 + (k - 1) % ObjectMax;
    VisGroup[1].NodeMax = C_VISGROUPNODEMAX;
    // Nodes 1 and 2 are set separately below, one with a long name and one with an empty name and
    // a negative number.
    for (int k = 3; k <= C_VISGROUPNODEMAX; ++k) {
        VisGroup[1].NodeName[k] = Text("node", k);
        VisGroup[1].Node[k] = k;
    }
    VisGroup[1].NodeName[1] = "node name of thirty-one chars..";
    VisGroup[1].Node[1] = 4;
    VisGroup[1].NodeName[2] = "";
    VisGroup[1].Node[2] = -1;
    VisGroup[2].Name = "";
    VisGroup[2].LineLast = true;
    Size(Activity, ActivityMax, 2 * n);
    for (int i = 1; i <= ActivityMax; ++i) {
        ActivityRecord& a = Activity[i];
        a.Name = Text("breakfast", i);
        a.Enabled = true;
        a.Object = 1;
        // Activity 1 has the full participant list and a single script, the others no participants
        // and a full script list. The reader's capacity test looks for the full lists in exactly
        // these records.
        a.PartMax = i == 1 ? C_PARTMAX : 0;
        for (int k = 1; k <= a.PartMax; ++k) a.Participant[k] = 1 + k % ObjectMax;
        a.PeriodMask = 1;
        a.ScriptMax = i == 1 ? 1 : C_SCRIPTPAIRMAX;
        for (int k = 1; k <= a.ScriptMax; ++k) {
            a.Script[k] = 1;
            a.ScriptObject[k] = 1 + k % 2;
        }
        a.DurationBase = 2;
        a.FromDay = 24;
        a.FromMonth = 12;
        a.ToDay = 26;
        a.ToMonth = 12;
        a.DoingText = i == 2 ? "" : "having breakfast";
        a.Disabled = i == 2;
    }
    Size(RunTimeEvent, RunTimeEventMax, 2 * n);
    for (int i = 1; i <= RunTimeEventMax; ++i) {
        RunTimeEventRecord& e = RunTimeEvent[i];
        e.Name = Text("welcome back", i);
        e.Enabled = true;
        e.Scene = 1;
        e.Once = true;
        e.AwayMin = -1;
        e.PeriodMask = 63;
        e.Chance = 100;
        // Event 1 has no pairs and event 2 a full list, the record that the reader's capacity test
        // patches.
        e.PairMax = i == 1 ? 0 : C_SCRIPTPAIRMAX;
        for (int k = 1; k <= e.PairMax; ++k) {
            e.Script[k] = 2;
            e.ScriptObject[k] = 1 + (k - 1) % ObjectMax;
        }
        e.AtRoomLoadOnly = true;
    }
    // The last group of the file, so a reader that has lost its place earlier cannot fill it
    // correctly.
    Size(AnimName, AnimNameMax, 2 * n);
    for (int i = 1; i <= AnimNameMax; ++i) AnimName[i] = Text("idle", i);
}

}  // namespace kelvo
