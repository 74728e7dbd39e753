#include <gtest/gtest.h>

#include <string>

#include "sample_world.h"
#include "support/scratch_dir.h"
#include "world/game_data.h"
#include "world/world_records.h"
#include "world_file_helpers.h"

namespace kelvo {
namespace {

class GameDataRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(GameDataRoundTrip, WriteReadWriteIsByteIdentical) {
    BuildSampleWorld(GetParam());
    const std::string first = test::WrittenWorld();
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(LoadHabiDataFromBytes(first, "first"));
    const std::string second = test::WrittenWorld();
    EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(Scales, GameDataRoundTrip, ::testing::Values(1, 3));

TEST(GameDataRoundTrip, ThroughFilesOnDisk) {
    test::ScratchDir dir;
    BuildSampleWorld(2);
    ASSERT_TRUE(WriteHabiData("game.aip"));
    const std::string written = dir.Read("game.aip");
    ClearHabiData();
    ASSERT_TRUE(LoadHabiDataFromPath("game.aip"));
    ASSERT_TRUE(WriteHabiData("again.aip"));
    EXPECT_EQ(written, dir.Read("again.aip"));
}

// The values that the layout places in unusual ways come back where they belong.
TEST(GameDataRoundTrip, SpecialPlacesReadBackIntoTheirFields) {
    BuildSampleWorld(1);
    const std::string bytes = test::WrittenWorld();
    ClearHabiData();
    ASSERT_TRUE(LoadHabiDataFromBytes(bytes, "sample"));

    EXPECT_EQ(ObjectName[0], "");
    EXPECT_EQ(ObjectName[2], "");
    EXPECT_EQ(ObjectName[3], "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(FileName[2], "");
    // Header lines 9 and 10 are discarded: the font face is the fourth string.
    EXPECT_EQ(DiscardedHeaderText1, "first discarded");
    EXPECT_EQ(BookFontFace, "Book Face");
    EXPECT_EQ(HeaderText13, "thirteen");
    EXPECT_FLOAT_EQ(ProjectionDepth, 772.0f);
    EXPECT_EQ(HeaderInts19[3], 2147483647);
    // Small integers keep their sign; code bytes above 127 are kept as bytes.
    EXPECT_EQ(Object[1].ActionFlag, -1);
    EXPECT_EQ(Object[1].Line27, -128);
    EXPECT_EQ(static_cast<uint8_t>(SceneScript[1].Code[33]), 0xC8);
    EXPECT_EQ(SceneScript[2].ByteCount, 0);
    // Sub-lists: a condition without tests, a trigger with two items.
    EXPECT_EQ(Condition[1].TestMax, 0);
    ASSERT_EQ(SceneTrigger[1].ItemMax, 2);
    EXPECT_EQ(SceneTrigger[1].Item[1].Interval, 60);
    // Group 33 has no count line: exactly 20 colours, then group 34.
    EXPECT_EQ(TextColor[20].Name, "colour #20");
    EXPECT_EQ(LookToRecordMax, 1);
    // Groups 28 and 36: one list per room, each with its own count.
    EXPECT_EQ(RoomMatSounds[1][0], 2);
    EXPECT_EQ(RoomMatSounds[2][0], 0);
    EXPECT_EQ(RoomSoundFiles[2][2], 3);
    // Groups 31 and 35 number their lists from 0.
    ASSERT_EQ(RndGotoListMax, 2);
    EXPECT_EQ(RndGotoList[0], (IntList{2, 1, 3}));
    EXPECT_EQ(RndGotoList[1], (IntList{0}));
    EXPECT_EQ(ObjectList[0], (IntList{3, 1, 2, 3}));
    // Fixed-capacity texts at their limits.
    EXPECT_EQ(Group41[1], "exactly twenty-seven chars.");
    EXPECT_EQ(VisGroup[1].Name.size(), 35u);
    EXPECT_EQ(VisGroup[1].NodeName[1].size(), 31u);
    EXPECT_EQ(VisGroup[1].Object[68], 1 + 67 % ObjectMax);
    EXPECT_EQ(VisZone[1].VisGroup[9], 1);
    EXPECT_EQ(Activity[1].Participant[5], 1 + 5 % ObjectMax);
    EXPECT_EQ(Activity[2].ScriptObject[5], 2);
    EXPECT_EQ(Activity[2].DoingText, "");
    EXPECT_EQ(RunTimeEvent[2].Script[2], 2);
    EXPECT_EQ(AnimName[AnimNameMax], "idle #2");
}

TEST(GameDataRoundTrip, EmptyWorldHasOnlyZeroSlots) {
    ClearHabiData();
    const std::string bytes = test::WrittenWorld();
    ASSERT_TRUE(LoadHabiDataFromBytes(bytes, "empty"));
    EXPECT_EQ(ObjectMax, 0);
    ASSERT_EQ(Object.size(), 1u);
    ASSERT_EQ(ObjectName.size(), 1u);
    EXPECT_EQ(ObjectName[0], "");
    EXPECT_TRUE(RndGotoList.empty());
    EXPECT_EQ(test::WrittenWorld(), bytes);
}

}  // namespace
}  // namespace kelvo
