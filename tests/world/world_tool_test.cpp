/*
 * Runs the world tool inside the test process and checks its exit status, its two output streams
 * and the files it writes. Most tests put the fixture world into a scratch directory, often with
 * one place changed by Replaced, and name it to the tool by a relative path, so the ScratchDir has
 * to exist before the tool runs. The statuses expected are 0 for success, 1 when the input cannot
 * be accepted and 2 for a wrong command line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "world/game_data.h"
#include "world/world_records.h"
#include "world/world_tool.h"

namespace kelvo {
namespace {

std::string ReadText(const std::string& path) {
    // Binary mode keeps the bytes as they are, which matters because the text is compared and
    // searched exactly.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file is read once, on the first call. Later calls return the same string, so iterators from
// two separate calls, as the line count in CompileErrorsNameTheFileAndLine uses them, belong
// together.
const std::string& SmallWorld() {
    static const std::string text = ReadText(KELVO_SOURCE_DIR "/tests/world/fixtures/small_world.kws");
    return text;
}

// Only the first match is changed, so `from` must be long enough to hit the intended place; that
// is why some cases carry neighbouring lines along. A text that is not found is reported with
// EXPECT, since ASSERT cannot be used in a function that returns a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The arguments start with the command; there is no program name in front as there is in argv.
ToolRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunWorldTool(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(WorldTool, TheFormatDescriptionShowsTheFixtureAsItsExample) {
    // The document has to contain the fixture character for character, so an edit to the fixture
    // needs the same edit there, spaces and line ends included.
    EXPECT_NE(ReadText(KELVO_SOURCE_DIR "/docs/world-format.md").find(SmallWorld()), std::string::npos);
}

TEST(WorldTool, CheckPassesTheCleanFixture) {
    test::ScratchDir dir;
    dir.Write("world.kws", SmallWorld());
    const ToolRun run = RunTool({"check", "world.kws"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("0 error(s), 0 warning(s)"), std::string::npos) << run.out;
}

TEST(WorldTool, CheckFindsSeededFaultsInSourceAndInTheDataFile) {
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        // A part of the expected output, not the whole of it; some cases begin in the middle of a
        // message.
        const char* expected;
    };
    const Case cases[] = {
        {"dangling object number", "object=fridge wait=1", "object=9 wait=1",
         "error: ObjectScript 1 (walk_to_fridge): line 1 (S_WALKTOOBJECT) object 9 names no Object (there are 1..3)"},
        {"jump past the end of a script", "        T_END\n", "        T_GOTO target=6\n",
         "error: SceneScript 1 (greeting): line 4 (T_GOTO) target=6 jumps outside the script (lines 1..4)"},
        {"random goto list past the end", "    Entry 2\n", "    Entry 4\n",
         "line 3 (S_RNDGOTO) list=0 entry 2 jumps to line 4 outside the script (lines 1..3)"},
        {"a room that does not exist", "    Room 1\n    X 90\n", "    Room 2\n    X 90\n",
         "error: Object 3 (fridge): Room 2 names no Room (there are 1..1)"},
        {"an actor on a plain object", "    Object grandpa\n", "    Object fridge\n",
         "error: Actor 2 (fridge): its object 3 is of kind 0, not a character (2)"},
        {"a dangling speech line", "    Next 2\n", "    Next 7\n",
         "error: SpeechLine 1: Next 7 names no SpeechLine (there are 1..3)"},
        {"a speech chain that loops", "    Speaker kelvo\n}\n\nSpeechLine 3",
         "    Speaker kelvo\n    Next 1\n}\n\nSpeechLine 3", "its Next chain loops back to speech line 1"},
        {"an unknown variable in a condition", "Test var=greeted op=1", "Test var=5 op=1",
         "error: Condition 1 (not_greeted_yet): Test 1 var 5 names no GameVar (there are 1..1)"},
    };
    for (const Case& c : cases) {
        test::ScratchDir dir;
        dir.Write("world.kws", Replaced(SmallWorld(), c.from, c.to));
        const ToolRun source = RunTool({"check", "world.kws"});
        EXPECT_EQ(source.status, 1) << c.name << "\n" << source.out << source.err;
        EXPECT_NE(source.out.find(c.expected), std::string::npos) << c.name << "\n" << source.out << source.err;
        // The same world compiled: the data file shows the same fault.
        ASSERT_EQ(RunTool({"compile", "world.kws", "-o", "game.aip"}).status, 0) << c.name;
        // Compiling succeeded on a world that check rejects. The same message, with labels such as
        // walk_to_fridge, now has to come from the binary file alone.
        const ToolRun data = RunTool({"check", "game.aip"});
        EXPECT_EQ(data.status, 1) << c.name;
        EXPECT_NE(data.out.find(c.expected), std::string::npos) << c.name << "\n" << data.out;
    }
}

TEST(WorldTool, AThirdRoomIsRefused) {
    test::ScratchDir dir;
    // The fixture has one room, so these two bring the count to 3, one above the capacity of 2.
    // Unlike a broken reference, this also stops the compile.
    const std::string rooms = "Room 2 {\n    Name \"Hall\"\n}\nRoom 3 {\n    Name \"Attic\"\n}\n";
    dir.Write("world.kws", SmallWorld() + rooms);
    const ToolRun check = RunTool({"check", "world.kws"});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("world.kws:"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("3 Room records are more than the capacity 2"), std::string::npos) << check.out;
    EXPECT_EQ(RunTool({"compile", "world.kws", "-o", "game.aip"}).status, 1);
    // A refused compile must not leave an output file behind.
    EXPECT_FALSE(dir.Exists("game.aip"));
}

TEST(WorldTool, CompileErrorsNameTheFileAndLine) {
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        std::string expected;
    };
    // Several cases sit just past a limit: "12345" has five characters for an operand of four, a
    // text of 254 exceeds 253 by one, and a quad gets seven numbers where eight are needed.
    // Changing SpeechLine 3 to 4 leaves 1, 2, 4, which is a gap, and changing it to 2 gives a
    // duplicate.
    const Case cases[] = {
        {"unknown label", "object=fridge", "object=fridgee", "{line}: no Object is labelled 'fridgee'"},
        {"unknown field", "    SizeScale 1\n", "    SizeScal 1\n", "{line}: Room has no field 'SizeScal'"},
        {"unknown opcode", "T_WAIT count=2", "T_SLEEP count=2", "{line}: unknown scene script opcode 'T_SLEEP'"},
        {"unknown operand", "T_WAIT count=2", "T_WAIT seconds=2", "{line}: T_WAIT has no operand 'seconds'"},
        {"operand too wide", "T_WAIT count=2", "T_WAIT count=12345", "does not fit in 4 characters"},
        {"a flag of 2", "    Followable 1\n    WalkFirst", "    Followable 2\n    WalkFirst",
         "'2' is not a whole number in 0..1"},
        {"a small integer out of range", "    Kind 2\n    NameIndex \"Kelvo\"", "    Kind 300\n    NameIndex \"Kelvo\"",
         "is not a whole number in -128..127"},
        {"a gap in the numbering", "SpeechLine 3 {", "SpeechLine 4 {", "SpeechLine 4 breaks the numbering"},
        {"a record twice", "SpeechLine 3 {", "SpeechLine 2 {", "SpeechLine 2 is defined twice"},
        {"an unclosed text", "Name \"Kitchen\"", "Name \"Kitchen", "{line}: a text is not closed"},
        {"an unknown file name", "AnimFile \"kelvo.ani\"", "AnimFile \"kelvo.anim\"", "no FileName is \"kelvo.anim\""},
        {"a text too long", "Background \"kitchen\"", "Background \"" + std::string(254, 'k') + "\"",
         "text of 254 characters is longer than 253"},
        {"a quad of seven numbers", "Quad 85 5 95 5 95 15 85 15", "Quad 85 5 95 5 95 15 85", "Quad needs 8 numbers"},
    };
    for (const Case& c : cases) {
        test::ScratchDir dir;
        dir.Write("world.kws", Replaced(SmallWorld(), c.from, c.to));
        const ToolRun run = RunTool({"compile", "world.kws", "-o", "game.aip"});
        EXPECT_EQ(run.status, 1) << c.name;
        // "{line}" stands for the line of the change.
        std::string expected = c.expected;
        // The position is looked up in the unchanged fixture. It holds for the changed text too,
        // because everything before the replacement stays the same. The line is one more than the
        // number of newlines before it, so a match in the first line gives 1.
        const size_t at = SmallWorld().find(c.from);
        const std::string line =
            "world.kws:" +
            std::to_string(1 + std::count(SmallWorld().begin(), SmallWorld().begin() + static_cast<long>(at), '\n'));
        // rfind with position 0 matches only at the start of the string, and 6 is the length of
        // "{line}". Cases without the marker keep their expected text as it is.
        if (expected.rfind("{line}", 0) == 0) expected.replace(0, 6, line);
        EXPECT_NE(run.err.find(expected), std::string::npos) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find("world.kws:"), std::string::npos) << c.name << "\n" << run.err;
        EXPECT_FALSE(dir.Exists("game.aip")) << c.name;
    }
}

TEST(WorldTool, DecompiledSourceCompilesToTheSameBytes) {
    test::ScratchDir dir;
    dir.Write("world.kws", SmallWorld());
    ASSERT_EQ(RunTool({"compile", "world.kws", "-o", "game.aip"}).status, 0);
    ASSERT_EQ(RunTool({"decompile", "game.aip", "-o", "src"}).status, 0);
    ASSERT_TRUE(dir.Exists("src/scripts.kws"));
    const ToolRun again = RunTool({"compile", "src", "-o", "again.aip"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(dir.Read("game.aip"), dir.Read("again.aip"));
    // The decompiled scripts read as instructions with names.
    EXPECT_NE(dir.Read("src/scripts.kws").find("S_WALKTOOBJECT actor=0 object=fridge wait=1"), std::string::npos);
    EXPECT_NE(dir.Read("src/scripts.kws").find("T_ANIM anim=\"wave\" wait=0"), std::string::npos);
}

TEST(WorldTool, DumpShowsCountsAndSingleRecords) {
    test::ScratchDir dir;
    dir.Write("world.kws", SmallWorld());
    ASSERT_EQ(RunTool({"compile", "world.kws", "-o", "game.aip"}).status, 0);
    const ToolRun counts = RunTool({"dump", "game.aip"});
    EXPECT_EQ(counts.status, 0);
    // The newlines on both sides make this match a whole line, so a count such as "Object 30" or a
    // table whose name merely ends in Object would not pass.
    EXPECT_NE(counts.out.find("\nObject 3\n"), std::string::npos) << counts.out;
    EXPECT_NE(counts.out.find("\nTextColor 20\n"), std::string::npos) << counts.out;
    const ToolRun record = RunTool({"dump", "game.aip", "--table", "Object", "--record", "3"});
    EXPECT_EQ(record.status, 0);
    // The whole output is compared, so the order of the fields, the indentation and the absence of
    // fields such as Y are all fixed by this test.
    EXPECT_EQ(record.out,
              "Object 3 fridge {\n    NameIndex \"Fridge\"\n    Room 1\n    X 90\n    Z 10\n    Active 1\n"
              "    Quad 85 5 95 5 95 15 85 15\n    Pickable 1\n    Facing 1.5708\n}\n");
    // A record number that is not in the table is a failure with the data, status 1. A table name
    // that does not exist is a usage error, status 2.
    EXPECT_EQ(RunTool({"dump", "game.aip", "--table", "Object", "--record", "9"}).status, 1);
    EXPECT_EQ(RunTool({"dump", "game.aip", "--table", "Objects"}).status, 2);
}

TEST(WorldTool, EveryCommandHasHelpAndUsageErrors) {
    for (const char* command : {"compile", "decompile", "check", "dump"}) {
        const ToolRun help = RunTool({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find(std::string("usage: kelvo-world ") + command), std::string::npos) << command;
        // A command without arguments is a usage error, while the same command with --help
        // succeeds and prints to the output stream.
        EXPECT_EQ(RunTool({command}).status, 2) << command;
    }
    EXPECT_EQ(RunTool({}).status, 2);
    EXPECT_EQ(RunTool({"--help"}).status, 0);
    EXPECT_EQ(RunTool({"frobnicate"}).status, 2);
    test::ScratchDir dir;
    const ToolRun missing = RunTool({"check", "missing.aip"});
    EXPECT_EQ(missing.status, 1);
    // The streams are joined because the test does not fix which of them carries the message.
    EXPECT_NE((missing.out + missing.err).find("cannot read missing.aip"), std::string::npos);
}

}  // namespace
}  // namespace kelvo
