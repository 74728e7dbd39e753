/*
 * Checks how the game data file is read: what is accepted, what is refused, and what the report
 * says about it. Most tests build a world in the global tables, write it to bytes, change one line
 * or cut the bytes short, and load the result. The Reports class catches the messages of the load
 * so that the file line, group, record and field can be compared. Since the world is global, each
 * test builds its own starting state and the order of building, writing and loading matters.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sample_world.h"
#include "support/scratch_dir.h"
#include "world/game_data.h"
#include "world/value_io.h"
#include "world/world_records.h"
#include "world/world_report.h"
#include "world_file_helpers.h"

namespace kelvo {
namespace {

// Collects the reports of the world code for the test's lifetime.
class Reports {
public:
    // The sink holds a pointer to this object, so the object has to stay where it was built. Use
    // one at a time: a second would take over the reports of the first.
    Reports() {
        SetWorldReportSink([this](const std::string& text) { lines.push_back(text); });
    }
    // Without this the world code would go on calling into a destroyed object after the test.
    ~Reports() { SetWorldReportSink({}); }
    std::string All() const {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }
    std::vector<std::string> lines;
};

// Also clears the tables in memory, so a caller that wants a filled world must build it after this
// call.
std::string EmptyWorldBytes() {
    ClearHabiData();
    return test::WrittenWorld();
}

// Replaces line `number` (1-based) of a file.
std::string WithLine(const std::string& bytes, int number, const std::string& text) {
    // `at` throws when the line does not exist, so a wrong number fails the test instead of
    // writing past the end.
    std::vector<std::string> lines = test::SplitLines(bytes);
    lines.at(static_cast<size_t>(number - 1)) = text;
    return test::JoinLines(lines);
}

TEST(GameDataReader, MissingFileLeavesEveryTableEmpty) {
    test::ScratchDir dir;
    // The tables are filled first, so finding them empty afterwards shows that the failed load
    // cleared them.
    BuildSampleWorld(1);
    EXPECT_FALSE(LoadHabiDataFromPath("game.aip"));
    EXPECT_EQ(ObjectMax, 0);
    EXPECT_EQ(StartRoom, 0);
    // Only the unused slot 0 remains.
    EXPECT_EQ(Object.size(), 1u);
}

TEST(GameDataReader, BadCountsStopWithFileLineGroupAndRecord) {
    struct Case {
        const char* name;
        int line;
        std::string value;
        std::string expected;  // part of the report
    };
    const Case cases[] = {
        {"third room", test::EmptyWorldCountLine(7), "3",
         "x.aip:25: group 7 (Room), count: count 3 is beyond the capacity 2"},
        {"negative count", test::EmptyWorldCountLine(8), "-1", "group 8 (Object), count: count -1 is negative"},
        {"count beyond the file", test::EmptyWorldCountLine(11), "5000", "more than the rest of the file"},
        {"gigantic count", test::EmptyWorldCountLine(1), "2000000000", "beyond the capacity"},
    };
    for (const Case& c : cases) {
        Reports reports;
        // The bytes are made before the sample world because making them clears the tables. The
        // filled tables then show that the failed load emptied them.
        const std::string bytes = WithLine(EmptyWorldBytes(), c.line, c.value);
        BuildSampleWorld(1);
        EXPECT_FALSE(LoadHabiDataFromBytes(bytes, "x.aip")) << c.name;
        EXPECT_NE(reports.All().find(c.expected), std::string::npos) << c.name << ": " << reports.All();
        EXPECT_EQ(RoomMax, 0) << c.name << ": a failed load leaves the tables empty";
        EXPECT_EQ(ObjectMax, 0) << c.name;
    }
}

TEST(GameDataReader, SubListCapacitiesAreEnforced) {
    struct Case {
        const char* name;
        int group;
        int record;
        const char* field;
        int capacity;
        const char* expected;
    };
    // The sample world fills these lists to their capacity; one more is refused.
    const Case cases[] = {
        {"VisGroup objects", 45, 1, "Object", C_VISGROUPOBJMAX, "group 45 (VisGroup), record 1, Object: count 69"},
        {"VisGroup nodes", 45, 1, "Node", C_VISGROUPNODEMAX, "group 45 (VisGroup), record 1, Node: count 60"},
        {"activity participants", 46, 1, "Participant", C_PARTMAX, "group 46 (Activity), record 1, Participant"},
        {"activity scripts", 46, 2, "Script", C_SCRIPTPAIRMAX, "group 46 (Activity), record 2, Script"},
        {"event scripts", 47, 2, "Script", C_SCRIPTPAIRMAX, "group 47 (RunTimeEvent), record 2, Script"},
        {"zone groups", 44, 1, "VisGroup", C_VISZONEGROUPMAX, "group 44 (VisZone), record 1, VisGroup: count 10"},
        {"room sound list", 36, 1, "File", C_ROOMLISTMAX, "group 36 (RoomSoundFiles), record 1, File: count 100"},
        {"group 41 records", 41, -1, "count", C_GROUP41MAX, "group 41 (Group41), count: count 100"},
        {"VisGroup records", 45, -1, "count", C_VISGROUPMAX, "group 45 (VisGroup), count: count 100"},
    };
    for (const Case& c : cases) {
        BuildSampleWorld(1);
        const int line = test::LineOf(c.group, c.record, c.field);
        ASSERT_GT(line, 0) << c.name;
        const std::string bytes = test::WrittenWorld();
        // Makes sure the line really is the count of a full list before it is patched. Otherwise a
        // wrong line number could cause some other failure that looks like a pass.
        ASSERT_EQ(test::SplitLines(bytes).at(static_cast<size_t>(line - 1)), std::to_string(c.capacity)) << c.name;
        Reports reports;
        // Only the count goes up, for example from 68 to 69 for the VisGroup objects, and no entry
        // is added. The reader has to refuse the count itself.
        EXPECT_FALSE(LoadHabiDataFromBytes(WithLine(bytes, line, std::to_string(c.capacity + 1)), "x.aip")) << c.name;
        EXPECT_NE(reports.All().find(c.expected), std::string::npos) << c.name << ": " << reports.All();
        EXPECT_NE(reports.All().find("beyond the capacity " + std::to_string(c.capacity)), std::string::npos)
            << reports.All();
    }
}

TEST(GameDataReader, TruncatedFileFailsAtEveryCut) {
    BuildSampleWorld(1);
    const std::string bytes = test::WrittenWorld();
    std::vector<size_t> cuts;
    // Collects the position just after each line end, so each cut leaves whole lines and the
    // failure comes from missing lines, not from half a line.
    for (size_t pos = bytes.find("\r\n"); pos != std::string::npos; pos = bytes.find("\r\n", pos + 2))
        cuts.push_back(pos + 2);
    cuts.pop_back();  // the whole file
    for (size_t cut : cuts) {
        Reports reports;
        ASSERT_FALSE(LoadHabiDataFromBytes(bytes.substr(0, cut), "cut.aip")) << "cut at " << cut;
        ASSERT_EQ(reports.lines.size(), 1u);
        // A truncated count can be caught as too large for the rest; every other cut ends early.
        const bool clear = reports.lines[0].find("ends early") != std::string::npos ||
                           reports.lines[0].find("rest of the file") != std::string::npos;
        ASSERT_TRUE(clear) << reports.lines[0];
        ASSERT_EQ(ObjectMax, 0);
    }
}

TEST(GameDataReader, LinesThatDoNotFitTheBufferAreRefused) {
    struct Case {
        const char* name;
        std::string patch;
        bool loads;
    };
    // With its carriage return and line feed, the longest accepted line is 255 bytes. The
    // zero-byte case gives its length explicitly, because a plain literal would end at the zero.
    const Case cases[] = {
        {"253 characters fit", std::string(253, 'a'), true},
        {"254 characters do not", std::string(254, 'a'), false},
        {"zero byte", std::string("ab\0cd", 5), false},
    };
    for (const Case& c : cases) {
        Reports reports;
        // Header line 9 is a plain string that is read and discarded.
        const std::string bytes = WithLine(EmptyWorldBytes(), test::kEmptyWorldHeaderFirstLine + 8, c.patch);
        EXPECT_EQ(LoadHabiDataFromBytes(bytes, "x.aip"), c.loads) << c.name;
        if (!c.loads) {
            EXPECT_NE(reports.All().find("x.aip:11: group 3 (Header), record 1, DiscardedText1"), std::string::npos)
                << reports.All();
        }
    }
}

TEST(GameDataReader, Group41TextsUseTheirOwnThirtyByteBuffer) {
    BuildSampleWorld(1);
    const std::string bytes = test::WrittenWorld();
    const std::string fits = "exactly twenty-seven chars.";
    // Scrambled, the 27-character text is on the line; one character more is too long.
    std::string longer = fits + "x";
    ClearHabiData();
    // The unpatched file must load first, which shows that 27 characters do fit.
    ASSERT_TRUE(LoadHabiDataFromBytes(bytes, "x.aip"));
    EXPECT_EQ(Group41[1], fits);
    std::vector<std::string> lines = test::SplitLines(bytes);
    bool patched = false;
    for (std::string& line : lines) {
        std::string plain = line;
        // Works on a copy, so lines that do not match stay as they were. Looking for the plain
        // text finds the line without knowing its number.
        DescrambleText(plain);
        if (plain == fits) {
            ScrambleText(longer);
            line = longer;
            patched = true;
        }
    }
    ASSERT_TRUE(patched);
    Reports reports;
    EXPECT_FALSE(LoadHabiDataFromBytes(test::JoinLines(lines), "x.aip"));
    // The 28 characters and the two line-end bytes make the 30 bytes reported; the text that fits
    // makes 29.
    EXPECT_NE(reports.All().find("group 41 (Group41), record 1, Text: line of 30 bytes does not fit the 30-byte"),
              std::string::npos)
        << reports.All();
}

TEST(GameDataReader, BareLineFeedsReadLikeCarriageReturnLineFeeds) {
    BuildSampleWorld(1);
    const std::string crlf = test::WrittenWorld();
    std::string lf;
    for (char ch : crlf)
        if (ch != '\r') lf += ch;
    // Scrambled texts could hold a CR of their own only if the writer let one through.
    ASSERT_TRUE(LoadHabiDataFromBytes(lf, "lf.aip"));
    // Writing the world again and comparing it with the first file covers all groups at once,
    // without comparing tables field by field.
    EXPECT_EQ(test::WrittenWorld(), crlf);
}

// Object script 1 in an otherwise empty world: count line, name, byte count, bytes.
std::string WorldWithObjectScript(const std::string& code) {
    // The script is placed in memory without any check, so the caller can pass code of its choice.
    // AnimName belongs to the last group and serves as a marker: if it reads back correctly, the
    // reader kept its place after the script.
    ClearHabiData();
    ObjectScriptMax = 1;
    ObjectScript.assign(2, {});
    ObjectScript[1].Name = "walker";
    ObjectScript[1].Code = code;
    ObjectScript[1].ByteCount = static_cast<int>(code.size());
    AnimNameMax = 1;
    AnimName.assign(2, "after the scripts");
    return test::WrittenWorld();
}

TEST(GameDataReader, UnrunnableScriptsAreEmptiedAndTheRestLoads) {
    // Called for its effect on the tables, which hold the script when the line is looked up; the
    // returned bytes are not needed. The code's first line follows the byte count, so its number
    // does not depend on the length of the code.
    WorldWithObjectScript("\x0B   3\x01");
    const int firstCodeLine = test::LineOf(30, 1, "ByteCount") + 1;
    struct Case {
        const char* name;
        int byteIndex;
        std::string value;
        const char* expected;
    };
    // Each code byte is a decimal number on its own line. 256 becomes zero when cut to eight bits.
    // Index 6 is the second instruction's opcode, since the first takes 1 + 4 + 1 = 6 bytes.
    const Case cases[] = {
        {"zero byte", 3, "0", "code holds a zero byte"},
        {"zero byte written as 256", 2, "256", "code holds a zero byte"},
        {"unknown opcode 29", 0, "29", "unknown opcode"},
        {"unknown opcode after a good instruction", 6, "200", "unknown opcode"},
    };
    for (const Case& c : cases) {
        // S_WAIT 3 twice: opcode 11, four characters, wait byte.
        std::string code = "\x0B   3\x01\x0B   3\x01";
        const std::string bytes = WithLine(WorldWithObjectScript(code), firstCodeLine + c.byteIndex, c.value);
        Reports reports;
        // The load succeeds even though a problem is reported: bad code costs only that script its
        // code, not the whole world.
        ASSERT_TRUE(LoadHabiDataFromBytes(bytes, "x.aip")) << c.name;
        EXPECT_NE(reports.All().find(c.expected), std::string::npos) << c.name << ": " << reports.All();
        const std::string where = "x.aip:" + std::to_string(firstCodeLine + c.byteIndex) +
                                  ": group 30 (ObjectScript), record 1, code byte " + std::to_string(c.byteIndex) +
                                  ": ";
        EXPECT_NE(reports.All().find(where + c.expected), std::string::npos) << reports.All();
        EXPECT_EQ(ObjectScript[1].ByteCount, 0) << c.name;
        EXPECT_EQ(AnimName[1], "after the scripts") << "group 48 is read after the script";
        // The name stays, so the emptied script can still be recognised.
        EXPECT_EQ(ObjectScript[1].Name, "walker");
    }
    // The same code unpatched loads untouched.
    Reports reports;
    const std::string good = "\x0B   3\x01\x0B   3\x01";
    ASSERT_TRUE(LoadHabiDataFromBytes(WorldWithObjectScript(good), "x.aip"));
    // A script that can run must not cause any report.
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(ObjectScript[1].Code, good);
}

TEST(GameDataReader, RandomBytesNeverCrash) {
    BuildSampleWorld(1);
    const std::string sample = test::WrittenWorld();
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 300; ++round) {
        Reports reports;
        std::string bytes = sample;
        // Flip a few bytes, sometimes many, sometimes into digits and line ends.
        const int flips = 1 + static_cast<int>(random() % (round % 10 == 0 ? 2000 : 8));
        for (int f = 0; f < flips; ++f) {
            const size_t at = random() % bytes.size();
            // Six of the seven choices are line ends, digits, a minus sign and a zero byte, which
            // upset line splitting and counts more often than purely random bytes would. The
            // seventh is any byte.
            const char choices[] = {'\r', '\n', '0', '9', '-', '\0', static_cast<char>(random() & 0xFF)};
            bytes[at] = choices[random() % sizeof choices];
        }
        const bool loaded = LoadHabiDataFromBytes(bytes, "random.aip");
        // A damaged file may still load, so success is not checked; a refusal has to come with a
        // report.
        if (!loaded) {
            EXPECT_FALSE(reports.lines.empty());
        }
        // Whatever loaded writes back or is refused with a reason, never out of bounds.
        std::string out, error;
        // Runs after failed loads too, when the tables have been emptied. The writer must either
        // produce a file or give a reason.
        if (!WriteHabiDataToString(out, error)) {
            EXPECT_FALSE(error.empty());
        }
    }
    // Bytes with no resemblance to a data file, as opposed to the damaged samples above. These
    // must be refused, with a report.
    std::string noise(5000, '\0');
    for (char& ch : noise) ch = static_cast<char>(random() & 0xFF);
    Reports reports;
    EXPECT_FALSE(LoadHabiDataFromBytes(noise, "noise.aip"));
    EXPECT_FALSE(reports.lines.empty());
}

}  // namespace
}  // namespace kelvo
