// The kelvo-bank tool, run as a separate process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "shell_command.h"

namespace kelvo {
namespace {

using test::ScratchDir;
using ::testing::HasSubstr;

// The tool's standard output and standard error together.
using ToolRun = test::CommandResult;

// Single quotes make the shell pass spaces, "$" and empty strings through unchanged; an argument
// must not contain a single quote itself. The tool inherits the current directory, so relative
// names in the arguments meet the files written through ScratchDir.
ToolRun RunTool(const std::vector<std::string>& args) {
    std::string command = "'" KELVO_BINARY_DIR "/bin/kelvo-bank'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " 2>&1";
    return test::RunShellCommand(command);
}

TEST(BankTool, PackListExtractRoundTrip) {
    ScratchDir dir;
    // The length is given because the data begins with a zero byte: four non-text bytes, a space
    // and "mesh" make 9.
    const std::string binary("\0\1\2\xff mesh", 9);
    std::filesystem::create_directory(dir.path() / "src");
    std::filesystem::create_directory(dir.path() / "out");
    dir.Write("src/shadow.3df", binary);
    dir.Write("src/Day.mad", "material day\r\n");
    dir.Write("src/empty.val", "");

    ToolRun pack = RunTool({"pack", "game.bnk", "src/shadow.3df", "src/Day.mad", "src/empty.val"});
    ASSERT_EQ(pack.status, 0) << pack.output;
    // Three headers of 76 bytes, 9 bytes of mesh, 14 of "material day\r\n" and none for the empty
    // file: 251.
    EXPECT_EQ(dir.Read("game.bnk").size(), 3 * 76 + binary.size() + 14);

    ToolRun list = RunTool({"list", "game.bnk"});
    ASSERT_EQ(list.status, 0) << list.output;
    EXPECT_THAT(list.output, ::testing::MatchesRegex("shadow\\.3df +9\nDay\\.mad +14\nempty\\.val +0\n"));

    // Lookup ignores case, but the output takes the stored spelling, and packing has dropped the
    // "src/" part: "SHADOW.3DF" gives "out/shadow.3df".
    ToolRun extract = RunTool({"extract", "game.bnk", "SHADOW.3DF", "day.mad", "empty.val", "-o", "out"});
    ASSERT_EQ(extract.status, 0) << extract.output;
    EXPECT_EQ(dir.Read("out/shadow.3df"), binary);
    EXPECT_EQ(dir.Read("out/Day.mad"), "material day\r\n");
    EXPECT_TRUE(dir.Exists("out/empty.val"));
    EXPECT_EQ(dir.Read("out/empty.val"), "");
}

TEST(BankTool, SameInputsGiveTheSameBytes) {
    ScratchDir dir;
    dir.Write("a.wav", "AAAA");
    dir.Write("b.mid", "MIDI");
    ASSERT_EQ(RunTool({"pack", "one.bnk", "a.wav", "b.mid"}).status, 0);
    // A garbage-filled bank at the output path must not leak into the new one.
    dir.Write("two.bnk", std::string(400, '\xAA'));
    dir.Write("a.wav", "AAAA");  // rewritten: new time stamp, same bytes
    ASSERT_EQ(RunTool({"pack", "two.bnk", "a.wav", "b.mid"}).status, 0);
    EXPECT_EQ(dir.Read("one.bnk"), dir.Read("two.bnk"));
    const std::string bank = dir.Read("one.bnk");
    ASSERT_EQ(bank.size(), 2u * 76 + 8);
    // Two 4-byte numbers come first, so the name starts at byte 8 and its 5 characters end at 13.
    // The other 63 bytes must be zero; leftover memory there could differ from run to run.
    EXPECT_EQ(bank.substr(8 + 5, 68 - 5), std::string(63, '\0'));  // name field after "a.wav"
}

TEST(BankTool, ListWarnsAboutARecordCutShort) {
    ScratchDir dir;
    dir.Write("a.wav", "AAAA");
    dir.Write("b.wav", "BBBBBBBB");
    ASSERT_EQ(RunTool({"pack", "cut.bnk", "a.wav", "b.wav"}).status, 0);
    std::string bytes = dir.Read("cut.bnk");
    // The whole bank has 80 + 84 = 164 bytes; without the last 5, "b.wav" keeps 3 of its 8. That
    // earns a warning, not an error, so the status stays 0.
    dir.Write("cut.bnk", bytes.substr(0, bytes.size() - 5));

    ToolRun list = RunTool({"list", "cut.bnk"});
    EXPECT_EQ(list.status, 0) << list.output;
    EXPECT_THAT(list.output, HasSubstr("b.wav"));
    EXPECT_THAT(list.output, HasSubstr("warning: entry 'b.wav' runs past the end of the bank (3 of 8 bytes)"));

    // Without -o the entry lands in the current directory, over the 8-byte "b.wav" it was packed
    // from. Reading back 3 bytes shows that the tool took the entry and not the loose file.
    ToolRun extract = RunTool({"extract", "cut.bnk", "b.wav"});
    EXPECT_EQ(extract.status, 0) << extract.output;
    EXPECT_EQ(dir.Read("b.wav"), "BBB");
}

struct ErrorCase {
    std::vector<std::string> args;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    if (c.args.empty()) *os << "(no arguments)";
    for (const std::string& arg : c.args) *os << arg << " ";
}

class BankToolErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(BankToolErrors, ExitWithStatusOneAndSayWhy) {
    ScratchDir dir;
    dir.Write("a.wav", "AAAA");
    dir.Write(std::string(68, 'n'), "long");
    dir.Write(std::string(63, 'm') + ".wav", "67 characters");
    // The extract cases need a readable bank, or they would fail on that before reaching the
    // mistake they are about.
    ASSERT_EQ(RunTool({"pack", "ok.bnk", "a.wav"}).status, 0);

    ToolRun run = RunTool(GetParam().args);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr(GetParam().message));
}

// "./a.wav" clashes with "a.wav" because names are compared without their folder. "help unpack"
// has to fail like "unpack" itself, although help on a known command succeeds.
INSTANTIATE_TEST_SUITE_P(
    Commands, BankToolErrors,
    ::testing::Values(ErrorCase{{}, "usage: kelvo-bank"}, ErrorCase{{"unpack", "x"}, "unknown command 'unpack'"},
                      ErrorCase{{"help", "unpack"}, "unknown command 'unpack'"},
                      ErrorCase{{"pack", "out.bnk", "missing.wav"}, "cannot read file 'missing.wav'"},
                      ErrorCase{{"pack", "out.bnk", "a.wav", std::string(68, 'n')}, "longer than 67 characters"},
                      ErrorCase{{"pack", "out.bnk", "a.wav", "./a.wav"}, "same name"},
                      ErrorCase{{"pack", "out.bnk"}, "at least one file"},
                      ErrorCase{{"pack", "no-such-folder/out.bnk", "a.wav"}, "cannot be written"},
                      ErrorCase{{"list", "missing.bnk"}, "cannot read bank 'missing.bnk'"},
                      ErrorCase{{"list"}, "exactly one bank"},
                      ErrorCase{{"extract", "ok.bnk", "b.wav"}, "no entry 'b.wav'"},
                      ErrorCase{{"extract", "ok.bnk", "a.wav", "-o", "nowhere"}, "no directory 'nowhere'"},
                      ErrorCase{{"extract", "ok.bnk", "a.wav", "-o"}, "-o needs a directory"},
                      ErrorCase{{"extract", "ok.bnk"}, "at least one name"}));

TEST(BankTool, LongestAllowedNamePacks) {
    ScratchDir dir;
    // 63 + 4 = 67 characters, one short of the length that is refused.
    const std::string name = std::string(63, 'm') + ".wav";
    dir.Write(name, "67");
    ToolRun run = RunTool({"pack", "ok.bnk", name});
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(BankTool, ExtractRefusesAStoredNameThatIsAPath) {
    ScratchDir dir;
    // Hand-made bank with a stored name that would climb out of the folder.
    std::string record(76, '\0');
    // Both numbers are little-endian with their upper bytes already zero: size 1 at byte 0, data
    // offset 76 at byte 4. The name follows at byte 8. Packing stores bare file names, so the
    // record has to be built by hand.
    record[0] = 1;
    record[4] = 76;
    const std::string name = "../escape";
    record.replace(8, name.size(), name);
    dir.Write("evil.bnk", record + "X");
    std::filesystem::create_directory(dir.path() / "out");
    // The request equals the stored name, so the lookup succeeds and the refusal has to come from
    // the check on the name. Seen from "out", "../escape" is "escape" in the scratch folder, which
    // is where the last line looks.
    ToolRun run = RunTool({"extract", "evil.bnk", "../escape", "-o", "out"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("not a plain file name"));
    EXPECT_FALSE(dir.Exists("escape"));
}

struct HelpCase {
    std::vector<std::string> args;
    const char* usage;
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    for (const std::string& arg : c.args) *os << arg << " ";
}

class BankToolHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(BankToolHelp, PrintsUsageAndSucceeds) {
    ToolRun run = RunTool(GetParam().args);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(GetParam().usage));
}

// Help can be asked for in either word order, and it ends with status 0, where a usage error ends
// with 1. The texts are matched as substrings, so more may follow them.
INSTANTIATE_TEST_SUITE_P(Words, BankToolHelp,
                         ::testing::Values(HelpCase{{"--help"}, "usage: kelvo-bank COMMAND"},
                                           HelpCase{{"help"}, "usage: kelvo-bank COMMAND"},
                                           HelpCase{{"help", "pack"}, "usage: kelvo-bank pack OUT.bnk FILE..."},
                                           HelpCase{{"pack", "--help"}, "usage: kelvo-bank pack OUT.bnk FILE..."},
                                           HelpCase{{"list", "--help"}, "usage: kelvo-bank list BANK"},
                                           HelpCase{{"help", "list"}, "usage: kelvo-bank list BANK"},
                                           HelpCase{{"extract", "--help"}, "usage: kelvo-bank extract BANK"},
                                           HelpCase{{"help", "extract"}, "usage: kelvo-bank extract BANK"}));

}  // namespace
}  // namespace kelvo
