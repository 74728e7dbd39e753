/*
 * Checks that a world's text source and its binary file carry the same data. The round-trip tests
 * fill the global record tables, write them to bytes with WrittenWorld, print source from the
 * tables and compile it back into them, so a second WrittenWorld shows what the compile left
 * there. The last test compiles hand-written text and reads the tables directly. The tables are
 * shared by the tests, so every test fills them anew before reading them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "sample_world.h"
#include "world/game_data.h"
#include "world/world_records.h"
#include "world/world_source.h"
#include "world_file_helpers.h"

namespace kelvo {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

bool Compile(const std::string& text, std::vector<std::string>& errors) {
    return CompileWorldSource({{"world.src", text}}, errors);
}

TEST(WorldSource, DecompileThenCompileGivesTheSameFile) {
    for (int scale : {1, 2}) {
        BuildSampleWorld(scale);
        const std::string file = test::WrittenWorld();
        ASSERT_FALSE(file.empty());
        // The source is printed from tables loaded from the bytes, so loading is part of the round
        // trip too.
        ASSERT_TRUE(LoadHabiDataFromBytes(file, "sample"));
        const std::string source = PrintWorldSource();
        std::vector<std::string> errors;
        ASSERT_TRUE(Compile(source, errors)) << Joined(errors);
        EXPECT_EQ(test::WrittenWorld(), file) << "scale " << scale;
        // Printing again gives the same source.
        EXPECT_EQ(PrintWorldSource(), source);
    }
}

TEST(WorldSource, OddValuesSurviveTheSourceRoundTrip) {
    BuildSampleWorld(1);
    // The check for these is on bytes: as floats, -0.0f equals 0.0f and NaN never equals itself,
    // so comparing values would prove nothing.
    Object[1].X = -0.0f;
    Object[1].Y = std::numeric_limits<float>::quiet_NaN();
    Object[1].Z = -std::numeric_limits<float>::infinity();
    Object[2].Facing = 1e-30f;
    Object[2].ArriveHeading = 123456789.0f;
    ObjectName[4] = "say \"hi\" \\ # not a comment \xE9t\xC3\xA9";
    FileName[3] = "nan";  // a text that would read as a number
    // An operand in a form of its own ("0012"), a float with more decimals than
    // the usual form, and a last instruction cut short.
    ObjectScript[1].Code = std::string(
                               "\x0B"
                               "0012"
                               "\x01") +
                           "\x13   0" + "0.123456" + "\x01" + "\x05   1";
    ObjectScript[1].ByteCount = static_cast<int>(ObjectScript[1].Code.size());
    const std::string file = test::WrittenWorld();
    ASSERT_FALSE(file.empty());
    const std::string source = PrintWorldSource();
    EXPECT_NE(source.find("S_WAIT count=\"0012\" wait=0"), std::string::npos);
    EXPECT_NE(source.find("S_TURN actor=0 heading=\"0.123456\" wait=0"), std::string::npos);
    EXPECT_NE(source.find("BYTES 5 32 32 32 49"), std::string::npos);
    std::vector<std::string> errors;
    ASSERT_TRUE(Compile(source, errors)) << Joined(errors);
    EXPECT_EQ(test::WrittenWorld(), file);
}

TEST(WorldSource, FieldsLeftOutAreZeroAndCountsFollowTheElements) {
    const std::string text =
        "Header {\n    StartRoom 1\n}\n"
        "Room 1 {\n}\n"
        "SpeechLine 1 hello {\n    Text \"Hello\"\n}\n"
        "SpeechGroup 1 {\n    Item hello\n    Item 1\n    Mode 2\n}\n"
        "VisGroup 1 {\n    Node name=\"door\" node=4\n    Node\n}\n";
    std::vector<std::string> errors;
    ASSERT_TRUE(Compile(text, errors)) << Joined(errors);
    EXPECT_EQ(StartRoom, 1);
    EXPECT_EQ(RoomMax, 1);
    EXPECT_EQ(Room[1].Name, "");
    // The text gives no count; two Item lines make ItemMax 2. This is an ASSERT because the next
    // line indexes by it.
    ASSERT_EQ(SpeechGroup[1].ItemMax, 2);
    EXPECT_EQ(SpeechGroup[1].Item[1], 1);
    EXPECT_EQ(SpeechGroup[1].Mode, 2);
    EXPECT_EQ(VisGroup[1].NodeMax, 2);
    EXPECT_EQ(VisGroup[1].NodeName[1], "door");
    // The second Node line has no operands, yet it counts as an element and reads as zero.
    EXPECT_EQ(VisGroup[1].Node[2], 0);
    EXPECT_EQ(ObjectMax, 0);
    EXPECT_EQ(TextColor[20].Name, "");
}

}  // namespace
}  // namespace kelvo
