/*
 * Checks which table contents WriteHabiDataToString refuses, and the exact bytes it produces for a
 * scrambled string, floats and a flag. The first test damages one value of a sample world per case
 * and looks for an error that tells where the damage is. Both tests work on the shared world
 * tables, so those are rebuilt or cleared before anything is set.
 */
#include <gtest/gtest.h>

#include <string>

#include "sample_world.h"
#include "world/game_data.h"
#include "world/value_io.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

TEST(GameDataWriter, RefusesWhatCouldNotBeReadBack) {
    struct Case {
        const char* name;
        void (*spoil)();
        // A fragment found anywhere in the message, so it may begin partway through, as "record 2,
        // Name" does.
        const char* expected;
    };
    const Case cases[] = {
        {"line feed in a plain string", [] { FileName[1] = "a\nb"; }, "group 2 (FileName), record 1, Text: text holds"},
        {"carriage return in a scrambled string", [] { ObjectName[1] = "a\rb"; }, "group 1 (ObjectName), record 1"},
        {"control character scrambling to a line feed",
         [] { ObjectName[1] = std::string(1, static_cast<char>(static_cast<uint8_t>('\n' - TextKey[0]))); },
         "would scramble"},
        {"text longer than a line", [] { BookFontFace = std::string(254, 'f'); }, "BookFontFace: text of 254"},
        {"group 41 text of 28 characters", [] { Group41[3] = std::string(28, 'g'); }, "group 41 (Group41), record 3"},
        {"VisGroup name of 36 characters", [] { VisGroup[2].Name = std::string(36, 'v'); }, "record 2, Name"},
        {"node name of 32 characters", [] { VisGroup[1].NodeName[1] = std::string(32, 'n'); }, "Node 1 name"},
        {"zero code byte", [] { ObjectScript[1].Code[2] = '\0'; }, "code byte 2: script code cannot hold a zero byte"},
        {"byte count beyond the code", [] { ObjectScript[1].ByteCount = 99; }, "ByteCount 99 does not match"},
        {"third room",
         [] {
             // Count and table grow together, slot 0 plus three rooms, so the 0..2 limit is what
             // refuses the write and not a count beyond its records.
             RoomMax = 3;
             Room.resize(4);
         },
         "group 7 (Room), count: count 3 is outside 0..2"},
        {"more items than present", [] { SpeechGroup[1].ItemMax = 4; }, "Item count is 4 but only 3 are present"},
        {"table count beyond its records", [] { ObjectMax = 99; }, "Object count is 99"},
        {"participants beyond capacity", [] { Activity[1].PartMax = 6; }, "Participant: count 6 is outside 0..5"},
    };
    for (const Case& c : cases) {
        // Rebuilding undoes the damage of the previous case, which could otherwise be the one
        // reported.
        BuildSampleWorld(1);
        c.spoil();
        std::string out, error;
        EXPECT_FALSE(WriteHabiDataToString(out, error)) << c.name;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(out.empty());
    }
}

TEST(GameDataWriter, WritesValueKindsAsTheReaderExpects) {
    ClearHabiData();
    ObjectNameMax = 1;
    ObjectName = {"", "abcdefghij"};
    ActorScale = 0.5f;
    HeaderFlag18 = true;
    std::string out, error;
    ASSERT_TRUE(WriteHabiDataToString(out, error)) << error;
    std::string scrambled = "abcdefghij";
    ScrambleText(scrambled);
    // The compared prefix is 15 bytes: 3 for the count line, 10 for the text and 2 for its line
    // end.
    EXPECT_EQ(out.substr(0, 3 + scrambled.size() + 2), "1\r\n" + scrambled + "\r\n");
    EXPECT_NE(out.find("\r\n0.500000\r\n0.000000\r\n0.000000\r\n1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kelvo
