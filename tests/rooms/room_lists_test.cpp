// The per-room lists: what goes in, in which order, and what happens to the
// records beyond a list's capacity.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "room_world.h"
#include "world/room_bkg_sprites.h"
#include "world/room_scr_lists.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RoomLists : public test::RoomEngineTest {
protected:
    void SetUp() override {
        RoomEngineTest::SetUp();
        // The list builders take only records of the current room, so the tests use room 1 for
        // what must be listed and room 2 for what must not.
        CurrentRoom = 1;
    }
    // Returns the whole log, so tests look for a message within it and do not compare the full
    // text.
    std::string Log() const { return dir.Read("log.txt"); }
};

// Kind 2 is listed first, then kind 0, each in record order: objects 2 and 7, then 1 and 6. Entry
// and object point at each other, through objnr one way and Box the other.
TEST_F(RoomLists, ObjectsOfKindTwoComeFirstAndKnowTheirEntry) {
    // kind, room
    const int kinds[][2] = {{0, 1}, {2, 1}, {1, 1}, {0, 2}, {2, 2}, {0, 1}, {2, 1}};
    test::Reset(Object, ObjectMax, 7);
    for (int o = 1; o <= 7; ++o) {
        Object[o].Kind = static_cast<int8_t>(kinds[o - 1][0]);
        Object[o].Room = kinds[o - 1][1];
        Object[o].Quad = {static_cast<float>(o), 0, 0, 0, 0, 0, 0, 0};
        // The builder must reset Box on objects it does not list as well; otherwise they would go
        // on pointing at an entry that now belongs to another object.
        Object[o].Box = 99;  // left over from the previous room
    }
    SetupScrObjects();
    ASSERT_EQ(ObjectBoxMax, 4);
    std::vector<int> listed;
    for (int k = 1; k <= ObjectBoxMax; ++k) {
        listed.push_back(ObjectBox[k].objnr);
        EXPECT_EQ(ObjectBox[k].Quad[0], static_cast<float>(ObjectBox[k].objnr))
            << "the entry carries the object's quad";
        EXPECT_EQ(Object[ObjectBox[k].objnr].Box, k);
    }
    EXPECT_THAT(listed, ElementsAre(2, 7, 1, 6));
    EXPECT_EQ(Object[3].Box, 0) << "kind 1 is not listed";
    EXPECT_EQ(Object[4].Box, 0) << "another room";
    EXPECT_EQ(Object[5].Box, 0) << "another room";
}

// Of 266 objects, 261 are of kind 2, already more than the 256 entries. The list runs from object
// 6 to object 261, so 262 to 266 are dropped along with the five of kind 0, and a dropped object
// has Box 0.
TEST_F(RoomLists, ObjectListStopsAtItsCapacity) {
    DebugMode = true;
    const int total = C_SCRBOXMAX + 10;
    test::Reset(Object, ObjectMax, total);
    for (int o = 1; o <= total; ++o) {
        Object[o].Room = 1;
        Object[o].Kind = o <= 5 ? 0 : 2;  // the kind-0 objects would come last and find no room
    }
    SetupScrObjects();
    EXPECT_EQ(ObjectBoxMax, C_SCRBOXMAX);
    EXPECT_EQ(ObjectBox[1].objnr, 6);
    EXPECT_EQ(ObjectBox[C_SCRBOXMAX].objnr, C_SCRBOXMAX + 5);
    for (int o = 1; o <= 5; ++o) EXPECT_EQ(Object[o].Box, 0) << o;
    EXPECT_EQ(Object[total].Box, 0);
    EXPECT_THAT(Log(), HasSubstr("WARNING: SetupScrObjects(): ObjectBoxMax (256) >=C_SCRBOXMAX\n"));
}

// The message text says >=, but a list that is exactly full has dropped nothing and must stay
// silent. Only a record that no longer fits brings the warning.
TEST_F(RoomLists, ExactlyFullListsWriteNoWarning) {
    DebugMode = true;
    test::Reset(Object, ObjectMax, C_SCRBOXMAX);
    for (int o = 1; o <= C_SCRBOXMAX; ++o) Object[o].Room = 1;
    SetupScrObjects();
    EXPECT_EQ(ObjectBoxMax, C_SCRBOXMAX);
    EXPECT_FALSE(dir.Exists("log.txt"));
}

// The list is cut at its capacity with or without DebugMode; the mode decides only whether the log
// mentions it.
TEST_F(RoomLists, OverflowIsReportedOnlyInDebugMode) {
    test::Reset(LookTo, LookToRecordMax, C_SCRBOXMAX + 1);
    for (int n = 1; n <= LookToRecordMax; ++n) LookTo[n].Room = 1;
    SetupScrLookTos();
    EXPECT_EQ(LookToBoxMax, C_SCRBOXMAX);
    EXPECT_FALSE(dir.Exists("log.txt"));
}

TEST_F(RoomLists, CameraTriggersRunFromTheHighestPriorityDown) {
    test::Reset(CamTrigger, CamTriggerMax, 4);
    // The highest priority, 9, belongs to the trigger in room 2, so a missing room check would put
    // it at the head of the list.
    const int priority[] = {1, 3, 9, 2};
    const int room[] = {1, 1, 2, 1};
    for (int n = 1; n <= 4; ++n) {
        CamTrigger[n].Priority = priority[n - 1];
        CamTrigger[n].Room = room[n - 1];
    }
    SetupScrCamTriggers();
    ASSERT_EQ(CamTriggerBoxMax, 3);
    EXPECT_THAT((std::vector<int>{CamTriggerBox[1].Priority, CamTriggerBox[2].Priority, CamTriggerBox[3].Priority}),
                ElementsAre(3, 2, 1));
    EXPECT_THAT(
        (std::vector<int>{CamTriggerBox[1].CamTrigger, CamTriggerBox[2].CamTrigger, CamTriggerBox[3].CamTrigger}),
        ElementsAre(2, 4, 1));
}

// The three triggers cover the same square and differ only in priority, so the list order decides.
// With 3 inactive the next in rank, 2, wins; a point outside the square gives 0, no trigger.
TEST_F(RoomLists, CamTriggerAtTakesTheFirstActiveTriggerHoldingThePoint) {
    test::Reset(CamTrigger, CamTriggerMax, 3);
    // Four corners as pairs, going round a square of side 10.
    const QuadCorners square = {0, 0, 10, 0, 10, 10, 0, 10};
    for (int n = 1; n <= 3; ++n) {
        CamTrigger[n].Room = 1;
        CamTrigger[n].Active = true;
        CamTrigger[n].Quad = square;
        CamTrigger[n].Priority = n;
    }
    CamTrigger[3].Active = false;
    SetupScrCamTriggers();
    EXPECT_EQ(CamTriggerAt(5, 5), 2) << "trigger 3 ranks first but is not active";
    EXPECT_EQ(CamTriggerAt(50, 5), 0);
}

// The record-number lists share their rules: the room's records in record
// order, at most C_SCRBOXMAX of them, and a debug message naming the list.
struct RecordListCase {
    const char* name;
    std::function<void(int records)> make;  // fills the table: record 1 in room 2, the rest in room 1
    std::function<void()> setup;
    // Pointers to the list's globals and not copies, because the values are read after each setup
    // call.
    const int* count;
    const int* first;  // the list's entry 1
    const char* message;
};

// Works for any record type with a Room field. The returned function keeps references to the table
// and its maximum, so both must outlive it, as the global tables do.
template <typename Record>
std::function<void(int)> MakeRecords(std::vector<Record>& table, int& max) {
    return [&table, &max](int records) {
        // Resets the table on each call, so the small and the large run of a case do not mix.
        test::Reset(table, max, records);
        for (int n = 1; n <= records; ++n) table[n].Room = n == 1 ? 2 : 1;
    };
}

TEST_F(RoomLists, RecordListsKeepRecordOrderAndTheirCapacity) {
    DebugMode = true;
    const RecordListCase cases[] = {
        {"scene triggers", MakeRecords(SceneTrigger, SceneTriggerMax), SetupScrSceneTriggers, &SceneTriggerBoxMax,
         &SceneTriggerBox[1], "> SetupSceneTriggers(): SceneTriggerBoxMax (256) >=C_SCRBOXMAX\n"},
        {"exclusions", MakeRecords(Exclusion, ExclusionMax), SetupScrExclusions, &ExclusionBoxMax, &ExclusionBox[1],
         "> SetupScrExclusions(): ExclusionBoxMax (256) >=C_SCRBOXMAX\n"},
        {"omni lights", MakeRecords(OmniLight, OmniLightMax), SetupScrOmniLights, &OmniLightBoxMax, &OmniLightBox[1],
         "> SetupScrOmniLights(): OmniLightBoxMax (256) >=C_SCRBOXMAX\n"},
        {"walk effects", MakeRecords(WalkEffect, WalkEffectMax), SetupScrWalkEffects, &WalkEffectBoxMax,
         &WalkEffectBox[1], "> SetupScrWalkEffects(): WalkEffectBoxMax (256) >=C_SCRBOXMAX\n"},
        {"look-tos", MakeRecords(LookTo, LookToRecordMax), SetupScrLookTos, &LookToBoxMax, &LookToBox[1],
         "> SetupScrLookTos(): LookToBoxMax (256) >=C_SCRBOXMAX\n"},
    };
    for (const RecordListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Three records with the first in room 2 leave records 2 and 3, so entry 1 must be record
        // 2.
        c.make(3);
        c.setup();
        EXPECT_EQ(*c.count, 2);
        EXPECT_EQ(*c.first, 2) << "record 1 is in another room";

        // 276 records, 275 of them in the current room, so the list fills up and must report it.
        c.make(C_SCRBOXMAX + 20);
        c.setup();
        EXPECT_EQ(*c.count, C_SCRBOXMAX);
        EXPECT_THAT(Log(), HasSubstr(c.message));
    }
}

// Of 133 records, the disabled one and the one in room 2 are skipped without using up an entry.
// That leaves 131 for 128 places, so the last entry is record 130, or C_SPRITEMAX + 2.
TEST_F(RoomLists, BackgroundSpritesStopAtOneHundredTwentyEight) {
    DebugMode = true;
    const int total = C_SPRITEMAX + 5;
    test::Reset(BkgSprite, BkgSpriteRecordMax, total);
    for (int n = 1; n <= total; ++n) {
        BkgSprite[n].Room = 1;
        // X carries the record number, which shows below which record each entry came from.
        BkgSprite[n].X = static_cast<float>(n);
    }
    BkgSprite[2].Disabled = true;
    BkgSprite[3].Room = 2;
    SetupScrBkgSprites();
    ASSERT_EQ(BkgSpriteMax, C_SPRITEMAX);
    EXPECT_EQ(ScrBkgSprite[1].X, 1.0f);
    EXPECT_EQ(ScrBkgSprite[2].X, 4.0f) << "disabled and foreign sprites are skipped";
    EXPECT_EQ(ScrBkgSprite[C_SPRITEMAX].X, static_cast<float>(C_SPRITEMAX + 2));
    EXPECT_THAT(Log(), HasSubstr("> SetupScrBkgSpritess(): BkgSpriteMax (128) >=C_SPRITEMAX\n"));
}

TEST_F(RoomLists, SpriteEntryTakesItsRecordAndMaterial) {
    test::Reset(BkgSprite, BkgSpriteRecordMax, 2);
    const int flame = test::AddFileName("flame");
    BkgSpriteRecord& r = BkgSprite[1];
    r.Room = 1;
    r.Owner = 7;
    r.Visible = true;
    // A file name index; the list entry gets the material number for that name instead.
    r.Material = flame;
    r.FirstFrame = 2;
    r.LastFrame = 6;
    r.Delay = 3;
    r.StartFrame = 0;
    r.PingPong = true;
    r.XFlip = true;
    r.ScaleX = 1.5f;
    r.Effect = 4;
    r.EffectC = 9;
    // Same record except for two fields: a start frame of 5 replaces the first frame, and without
    // PingPong the sprite loops instead of starting forwards.
    BkgSprite[2] = r;
    BkgSprite[2].StartFrame = 5;
    BkgSprite[2].PingPong = false;
    SetupScrBkgSprites();
    ASSERT_EQ(BkgSpriteMax, 2);
    const BkgSpriteEntry& e = ScrBkgSprite[1];
    EXPECT_EQ(e.Material, QX_GetMatNum("flame"));
    EXPECT_EQ(e.Owner, 7);
    EXPECT_EQ(e.Frame, 2) << "no start frame: the first frame";
    // The countdown starts at the record's full Delay.
    EXPECT_EQ(e.Countdown, 3);
    EXPECT_EQ(e.Direction, kSpriteForwards);
    EXPECT_TRUE(e.Mirror);
    EXPECT_EQ(e.ScaleX, 1.5f);
    EXPECT_EQ(e.Effect, 4);
    EXPECT_EQ(e.EffectC, 9);
    EXPECT_EQ(ScrBkgSprite[2].Frame, 5);
    EXPECT_EQ(ScrBkgSprite[2].Direction, kSpriteLoop);
}

}  // namespace
}  // namespace kelvo
