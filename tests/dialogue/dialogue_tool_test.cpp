// The built kelvo-dialogue as an author runs it: `run` on the conversation
// fixture and on a fixture of random replies, the clock and game states;
// `check` on a file holding one author's fault per entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "support/scratch_dir.h"
#include "shell_command.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs the built kelvo-dialogue as a separate process and judges it by its exit status, its output
// and the files it leaves behind. RunTool writes the typed input into a fresh scratch folder,
// starts the tool there through the shell and collects a Result; Lines then splits the output for
// comparison. The tests cover the run, chat and check commands. Within one run the conversation
// carries on from line to line, so the order of the input matters, while separate runs share
// nothing. Expected entry and line numbers are tied to the fixture files and move when those are
// edited.
struct Result {
    int status = -1;
    // Standard output, with standard error mixed in when RunTool was asked for it.
    std::string output;
    std::vector<std::string> written;  // files the tool left in its working folder
};

// Builds the path from the source folder, because the tool runs in a scratch folder where a path
// relative to the tests would lead nowhere. Callers put it in single quotes for the shell.
std::string Fixture(const std::string& path) {
    return std::string(KELVO_SOURCE_DIR) + "/tests/" + path;
}

// Runs the tool with the arguments (quoted where needed) and `input` on its
// standard input; standard error is kept apart unless asked for.
Result RunTool(const std::string& arguments, const std::string& input, bool withErrors = false) {
    kelvo::test::ScratchDir dir;
    dir.Write("input.txt", input);
    // The time limit turns a hanging tool into a failed test instead of a blocked suite. Errors
    // are thrown away by default so that exact comparisons see the answers alone.
    const std::string command = "timeout 60 '" + std::string(KELVO_DIALOGUE_PROGRAM) + "' " + arguments +
                                " < input.txt" + (withErrors ? " 2>&1" : " 2>/dev/null");
    const kelvo::test::CommandResult run = kelvo::test::RunShellCommand(command);
    Result result;
    result.output = run.output;
    result.status = run.status;
    // Leaves out the input file RunTool wrote itself; whatever remains was made by the tool. The
    // order of the names is not defined.
    for (const auto& file : std::filesystem::directory_iterator(dir.path()))
        if (file.path().filename() != "input.txt") result.written.push_back(file.path().filename().string());
    return result;
}

// Keeps empty lines in the middle but adds none for a final line feed, and accepts a last line
// without one: "a\n\nb" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST(DialogueToolRun, AnswersAsTheProgramDoes) {
    struct Case {
        const char* typed;
        const char* printed;  // nullptr: the line prints nothing
    };
    // One continuous conversation. "yeah" makes sense just after the tea question, "hmm" leaves
    // that question open for "nope", and "jim" is turned down because Bob is already stored. After
    // "quit" prints QUIT the tool goes on reading, so the actor changes can follow it.
    const Case cases[] = {
        {"Hello", "entry=0 | Hello there."},
        {"", nullptr},                                                              // skipped
        {"story", "entry=15 | Once upon a time. / There was a drone. / The end."},  // the chain, in order
        {"do you like tea", "entry=9 | Do you like tea?"},
        {"yeah", "entry=9 | Me too."},  // the answer names the question's entry
        {"do you like tea", "entry=9 | Do you like tea?"},
        {"hmm", "entry=9 | I asked you a simple yes or no question... / Do you like tea?"},
        {"nope", "entry=9 | More for me."},  // still open after asking again
        {"ask about my pet", "entry=10 | What is your pet called?"},
        {"rex", "entry=10 | What a lovely name, Rex."},  // a free answer, stored and said back
        {"my name is bob", "entry=5 | Nice to meet you, Bob."},
        {"my name is jim", "entry=5 | I thought you were Bob."},
        {"count", "entry=12 | One."},
        {"count", "entry=12 | Two."},  // each sentence after the reply before it
        {"dance", "entry=16 | scene=1"},
        {"xyzzy", "entry=18 | Pardon."},  // the fallback
        {"quit.", "entry=18 | Pardon."},  // a sentence, not the command
        {"quit", "QUIT"},
        {"@actor 2", nullptr},
        {"hello", "entry=19 | Woof."},
        {"@actor 1", nullptr},
        {"hello", "entry=0 | Hello there."},
    };
    std::string input;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        input += std::string(c.typed) + "\n";
        // Lines that print nothing add no expectation, so an unexpected output line shifts the
        // list and fails the comparison.
        if (c.printed) expected.emplace_back(c.printed);
    }
    const Result result = RunTool("run --actor 1 '" + Fixture("conversation/fixtures/talk.dog") + "'", input);
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(Lines(result.output), ElementsAreArray(expected));
    EXPECT_THAT(result.written, ::testing::IsEmpty()) << "no transcript, no missing.txt";
}

TEST(DialogueToolRun, TheSeedTheClockAndTheStateDecide) {
    const std::string dice = "'" + Fixture("dialogue/fixtures/dice.dog") + "'";
    // Eight sentences giving one output line apiece, which is why time, secret and the name
    // question are found at 5, 6 and 7 below. The roll and the four picks give two seeds room to
    // differ.
    const std::string input = "roll\npick\npick\npick\npick\ntime\nsecret\nwho am i\n";
    const Result first = RunTool("run --actor 1 --seed 5 " + dice, input);
    const Result again = RunTool("run --actor 1 --seed 5 " + dice, input);
    const Result other = RunTool("run --actor 1 --seed 6 " + dice, input);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.output, again.output) << "the same seed gives the same answers";
    // Holds for these two seeds with this fixture. Two seeds may by chance choose alike, so a
    // change to the fixture or the generator can call for another pair.
    EXPECT_NE(first.output, other.output) << "the random choices follow the seed";

    const std::vector<std::string> lines = Lines(first.output);
    ASSERT_EQ(lines.size(), 8u) << first.output;
    EXPECT_EQ(lines[5], "entry=2 | It is quarter past ten on Tuesday, 14th of April, 2026") << "the default time";
    EXPECT_EQ(lines[6], "entry=3 | The secret is safe.") << "game states hold unless the state says otherwise";
    EXPECT_EQ(lines[7], "entry=4 | You are Visitor.");

    kelvo::test::ScratchDir dir;
    // "GS 5 no" switches that state off, so "secret" falls through to entry 5 instead of 3. The
    // name shows that a value may contain spaces.
    dir.Write("state.txt", "# the secret is out\nGS 5 no\n_YOURNAME Zed Zorba\n");
    // The state file is given by its full path, since RunTool starts the tool in another scratch
    // folder. The time is spoken to the quarter hour on a twelve-hour clock: 14:47 becomes two
    // forty five.
    const Result given =
        RunTool("run --actor 1 --time '2000-05-31 14:47' --state '" + (dir.path() / "state.txt").string() + "' " + dice,
                "time\nsecret\nwho am i\n");
    EXPECT_THAT(Lines(given.output), ElementsAreArray({"entry=2 | It is two forty five on Wednesday, 31st of May, 2000",
                                                       "entry=5 | Pardon.", "entry=4 | You are Zed Zorba."}));
}

// Status 2 stands for a wrong command line, such as a missing or unknown actor. Status 1 means
// that the content failed: an unreadable time, a missing file, or an unknown actor named in the
// input itself.
TEST(DialogueToolRun, RefusesWhatItCannotUse) {
    const std::string talk = "'" + Fixture("conversation/fixtures/talk.dog") + "'";
    EXPECT_EQ(RunTool("run " + talk, "hello\n").status, 2) << "run needs --actor";
    EXPECT_EQ(RunTool("run --actor 7 " + talk, "hello\n").status, 2);
    EXPECT_EQ(RunTool("run --actor 1 --time 'noon' " + talk, "hello\n").status, 1);
    EXPECT_EQ(RunTool("run --actor 1 --state missing.txt " + talk, "hello\n").status, 1);
    EXPECT_EQ(RunTool("run --actor 1 missing.dog", "hello\n").status, 1);
    EXPECT_EQ(RunTool("run --actor 1 " + talk, "@actor 9\n").status, 1);
}

TEST(DialogueToolChat, WhyShowsTheStepsTheEntryAndTheChanges) {
    const Result result = RunTool("chat --why '" + Fixture("conversation/fixtures/talk.dog") + "'",
                                  "What's new?\nmy name is bob\nxyzzy\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr("KELVO: Good question."));
    // The step shows the sentence after "what's" was expanded, in lower case, without the question
    // mark and with a space at its end.
    EXPECT_THAT(result.output, HasSubstr("contractions: \"what is new \""));
    // 13 is the line in talk.dog of the pattern that fitted, so an author can go straight to it.
    EXPECT_THAT(result.output, HasSubstr("talk.dog:13): pattern \"what is\", STARTSWITH"));
    EXPECT_THAT(result.output, HasSubstr("_YOURNAME: \"Visitor\" -> \"Bob\""));
    EXPECT_THAT(result.output, HasSubstr("nothing fitted: the fallback, entry 18"));
}

TEST(DialogueToolCheck, ReportsEachAuthorsFaultOnItsLine) {
    const std::string file = Fixture("dialogue/fixtures/faults.dog");
    // Asks for standard error as well, so the warnings are caught whichever stream they go to.
    const Result result = RunTool("check '" + file + "'", "", true);
    EXPECT_EQ(result.status, 0) << "warnings do not fail the check";
    const struct {
        int line;
        const char* text;
    } expected[] = {
        {6, "\"Hello there\" can never fit: upper case"},
        {9, "\"good morning!\" can never fit: '!' is removed"},
        {12, "\"_TOWNS\" is no variable name"},
        {15, "contraction \"what's\" is always expanded"},
        {18, "synonym list turns \"hi\" into \"hello\""},
        {24, "\"how old are you\" (words in order) is never reached: \"how are you\""},
        {31, "\"where is the fridge\" (EXACT) is never reached: \"where is\" (STARTSWITH)"},
        {35, "duplicate pattern \"where is the fridge\" of entry 8 on line 31"},
        {38, "without IFNO"},
        {45, "IFSETVAR is never said"},
        {48, "\"_NAMES\" is no variable name"},
        {48, "\"_yourname\" is no variable name"},
        {51, "\"+++\" never answers"},
        {55, "\"never tested\" comes after \"+++\""},
        {58, "has no reply and no SCENE"},
    };
    std::vector<std::string> warnings;
    for (const std::string& line : Lines(result.output))
        if (line.find(": warning: ") != std::string::npos) warnings.push_back(line);
    // Must stop the test on a mismatch, because the loop below indexes the expected rows by the
    // number of warnings.
    ASSERT_EQ(warnings.size(), std::size(expected)) << result.output;
    for (size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_THAT(warnings[i], HasSubstr(file + ":" + std::to_string(expected[i].line) + ": warning: "));
        EXPECT_THAT(warnings[i], HasSubstr(expected[i].text));
    }
    // The closing quote matters: it lets the reported "_NAMES" pass and catches a complaint about
    // _NAME itself.
    EXPECT_THAT(result.output, Not(HasSubstr("_NAME\""))) << "a known variable is no fault";
}

TEST(DialogueToolCheck, TheShippedDialogueHasNoWarnings) {
    const Result result = RunTool("check '" + std::string(KELVO_SOURCE_DIR) + "/content/text/kelvo.dog'", "", true);
    EXPECT_EQ(result.status, 0);
    // The status alone would not do, since a check with warnings also ends with 0.
    EXPECT_THAT(result.output, Not(HasSubstr("warning")));
}

}  // namespace
