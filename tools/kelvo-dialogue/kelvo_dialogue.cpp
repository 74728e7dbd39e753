// kelvo-dialogue: checks a dialogue file, converts it between its plain and
// its scrambled form, and talks to its characters without the island.
//
//   kelvo-dialogue check FILE
//   kelvo-dialogue run --actor N [--seed S] [--time T] [--state FILE] FILE < sentences
//   kelvo-dialogue chat [--actor N] [--why] [--seed S] [--time T] [--state FILE] FILE
//   kelvo-dialogue scramble IN OUT
//   kelvo-dialogue unscramble IN OUT
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "conversation/dialogue_file.h"
#include "conversation/sentence_rewriting.h"
#include "conversation/variables.h"
#include "core/file_replace.h"
#include "dialogue_driver.h"
#include "dialogue_lint.h"
#include "tool_version.h"

namespace {

using kelvo::DialogueData;
using kelvo::DialogueIssue;
using kelvo::DialogueIssueLevel;
using kelvo::DialogueIssues;

// kUsageError is kept for a command line that was not understood. Anything that goes wrong after
// that, such as an unreadable file or a bad "@actor" line in run, gives kFailed.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// The defaults named in the text, seed 1 and the island time, are copies of those in DriverOptions
// and have to be changed together with them.
constexpr const char* kUsage =
    "usage: kelvo-dialogue COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  check FILE          load a dialogue file the way the program does; print the\n"
    "                      entries per character, the word lists, every loader\n"
    "                      warning and the author's warnings (patterns that can never\n"
    "                      fit or are never reached, duplicate patterns, entries\n"
    "                      without replies, questions without their answers, unknown\n"
    "                      variable names in replies), each as FILE:LINE: warning: ...\n"
    "                      Exits with 1 when the file cannot be read as a dialogue file.\n"
    "  run --actor N [OPTIONS] FILE\n"
    "                      answer the sentences on standard input, one a line, as\n"
    "                      character N (1 kelvo, 2 pibbs, 3 rollo, 4 grampa, 5 dalmo,\n"
    "                      6 plodderhorn) would, each typed once the previous reply\n"
    "                      has been said. Prints a line per sentence:\n"
    "                        entry=E | first line / second line / ...\n"
    "                      E is the entry played (for an answer to an open question,\n"
    "                      the question's entry; the fallback when nothing fitted), the\n"
    "                      lines as shown on screen, unwrapped. \"entry=E | scene=N\" for\n"
    "                      an entry that starts a scene (not run), QUIT for \"quit\" or\n"
    "                      \"q\". An input line \"@actor N\" follows character N from then\n"
    "                      on and prints nothing; empty lines are skipped.\n"
    "  chat [--actor N] [--why] [OPTIONS] FILE\n"
    "                      talk to the characters in the terminal (\"@actor N\" switches,\n"
    "                      \"quit\" ends). --why prints, after each answer, the sentence\n"
    "                      after each rewriting step, the entry that matched (its line,\n"
    "                      pattern and match mode) or the fallback, and the variables\n"
    "                      that changed.\n"
    "  scramble IN OUT     write IN in scrambled form (a NODECRYPT line is left out)\n"
    "  unscramble IN OUT   write IN in plain form, with NODECRYPT as its first line\n"
    "  --help              show this text\n"
    "\n"
    "Options of run and chat:\n"
    "  --seed S            seed of the random choices (default 1); the same seed gives\n"
    "                      the same answers\n"
    "  --time \"YYYY-MM-DD HH:MM\"\n"
    "                      the island time for _TIME, _DAY, _DATE, _MONTH and _YEAR\n"
    "                      (default \"2026-04-14 10:15\"; never the machine's clock)\n"
    "  --state FILE        starting values, one a line (\"#\" starts a comment line):\n"
    "                        GS N yes|no     whether game state N of the entries\n"
    "                                        holds (every one holds unless named)\n"
    "                        _VARIABLE text  a substitution variable's starting value\n"
    "                      Variables not named start at their defaults.\n";

// The empty name at index 0 lets a character number 1..6 be the index itself. kActorCount must
// stay one less than the number of names here.
constexpr const char* kActorNames[] = {"", "kelvo", "pibbs", "rollo", "grampa", "dalmo", "plodderhorn"};
constexpr int kActorCount = 6;

// Hands back kFailed so that a caller can report and leave in one statement, as in "return
// Fail(...)".
int Fail(const std::string& message) {
    std::fputs(("kelvo-dialogue: " + message + "\n").c_str(), stderr);
    return kFailed;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    // Refuses directories, pipes and devices as well as missing files. The form with an error code
    // is used so that a path that cannot be examined gives false and no exception.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// The old file stays until the new one is complete on the disk.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    return kelvo::ReplaceFileContents(path, bytes, error);
}

void PrintIssues(const std::string& fileName, const DialogueIssues& issues) {
    // stdout is buffered and stderr is not. Without the flush, the warnings could appear ahead of
    // the summary printed before them when both go to the same place.
    std::fflush(stdout);
    for (const DialogueIssue& issue : issues) {
        const char* level = issue.Level == DialogueIssueLevel::Error ? "error" : "warning";
        std::fprintf(stderr, "%s:%d: %s: %s\n", fileName.c_str(), issue.Line, level, issue.Text.c_str());
    }
}

bool HasFallback(const kelvo::DialogueEntry& entry) {
    for (int i = 0; i < entry.PatternCount; ++i)
        if (entry.Pattern[i] == "+++") return true;
    return false;
}

void PrintSummary(const DialogueData& db) {
    // Entries count from 0, so the last index 41 means 42 entries. An entry whose character is
    // outside 1..6 is part of this total but of none of the lines below.
    std::printf("%d entries (0..%d), %d reply lines\n", db.LastEntry() + 1, db.LastEntry(), db.LastReplyLine());
    for (int actor = 1; actor <= kActorCount; ++actor) {
        int entries = 0, patterns = 0, replies = 0;
        bool fallback = false;
        for (const kelvo::DialogueEntry& entry : db.Entries) {
            if (entry.Actor != actor) continue;
            ++entries;
            patterns += entry.PatternCount;
            replies += entry.ReplyCount;
            fallback = fallback || HasFallback(entry);
        }
        std::printf("actor %d %-12s %3d entries %4d patterns %4d replies  fallback: %s\n", actor, kActorNames[actor],
                    entries, patterns, replies, fallback ? "yes" : "no");
    }
    std::printf(
        "lists: %zu contractions, %zu owner changes, %zu synonyms, %zu yes words, %zu no words, "
        "%zu subject replacements, %d subject names\n",
        db.Contractions.size(), db.OwnerChanges.size(), db.Synonyms.size(), db.YesWords.size(), db.NoWords.size(),
        db.SubjectReplace.size(), db.SubjectNameCount());
}

// The names the substitution knows, from the program's own table.
std::vector<std::string> VariableNames() {
    // Has to run before the loop, which copies the names out of the table. The names sit in the
    // slots 1 to C_VARIABLEMAX, so slot 0 is not read.
    kelvo::SetupSubstituteVars();
    std::vector<std::string> names;
    for (int k = 1; k <= kelvo::C_VARIABLEMAX; ++k) names.push_back(kelvo::Variable[static_cast<size_t>(k)].VarName);
    return names;
}

int Check(const std::string& path) {
    DialogueData db;
    DialogueIssues issues;
    // A file that does not load gets only the loader's issues: there is no summary and the linter
    // is not run on half-filled data.
    if (!kelvo::LoadDialogueFile(path.c_str(), db, &issues)) {
        PrintIssues(path, issues);
        return kFailed;
    }
    PrintSummary(db);
    // The list of names is a temporary that is gone once LintDialogue returns. That is fine
    // because each warning owns its text.
    for (const kelvo::tool::LintWarning& warning : kelvo::tool::LintDialogue(db, VariableNames()))
        issues.push_back({warning.Line, DialogueIssueLevel::Warning, warning.Text});
    // Mixes the loader's issues and the linter's by line. Being stable, the sort keeps the
    // loader's first where both speak of the same line, as the linter's were appended after them.
    std::stable_sort(issues.begin(), issues.end(),
                     [](const DialogueIssue& a, const DialogueIssue& b) { return a.Line < b.Line; });
    PrintIssues(path, issues);
    std::printf("%zu issue(s)\n", issues.size());
    return kelvo::HasDialogueErrors(issues) ? kFailed : kOk;
}

// Actor starts at a usable value, so ActorGiven is needed to tell "not given" from "--actor 1":
// run insists on the option, chat is content with character 1.
struct TalkArguments {
    kelvo::tool::DriverOptions Options;
    int Actor = 1;
    bool ActorGiven = false;
    bool Why = false;
    std::string File;
};

bool ReadNumber(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    // The whole text has to be the number: "3x" stops before its end and "" gives no digits, so
    // both fail. The value is stored in out even when the result is false, so look at the result
    // first.
    return end != text && *end == '\0' && out >= min && out <= max;
}

// The arguments after "run" or "chat"; false on anything not understood.
bool ParseTalkArguments(int argc, char** argv, bool chat, TalkArguments& args) {
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long number = 0;
        // A missing or unfit value makes the condition false, and the argument then drops through
        // the remaining branches to the final else: "--actor 9" ends as a usage error. An option
        // given twice keeps its last value.
        if (arg == "--actor" && hasValue && ReadNumber(argv[i + 1], 1, 6, number)) {
            args.Actor = static_cast<int>(number);
            args.ActorGiven = true;
            ++i;
        } else if (arg == "--seed" && hasValue && ReadNumber(argv[i + 1], 0, 4294967295L, number)) {
            args.Options.Seed = static_cast<unsigned>(number);
            ++i;
        } else if (arg == "--time" && hasValue) {
            args.Options.Time = argv[++i];
        } else if (arg == "--state" && hasValue) {
            args.Options.StateFile = argv[++i];
        } else if (arg == "--why" && chat) {
            // Reached for chat only; with run the option falls through to the refusal below.
            args.Why = true;
        } else if (!arg.empty() && arg[0] != '-' && args.File.empty()) {
            // Taken once: a second file name finds File already filled and is refused. A file name
            // starting with "-" is not accepted either.
            args.File = arg;
        } else {
            return false;
        }
    }
    return !args.File.empty() && (chat || args.ActorGiven);
}

bool StartTalk(const TalkArguments& args) {
    DialogueIssues issues;
    std::string error;
    if (!kelvo::tool::StartDialogue(args.File, args.Options, issues, error)) {
        PrintIssues(args.File, issues);
        Fail(error);
        return false;
    }
    // Comes after StartDialogue, which sets up the characters. The result can be ignored because
    // ParseTalkArguments lets only 1..6 through.
    kelvo::tool::FollowCharacter(args.Actor);
    return true;
}

// "@actor N": true when the line is one (and then it has been acted on).
bool ActorSwitch(const std::string& line, bool& bad) {
    constexpr std::string_view kPrefix = "@actor ";
    bad = false;
    // "@actor" without the blank after it is not taken as a switch and goes on as an ordinary
    // sentence. "@actor 7" is one: it returns true with bad set, so it is never typed to a
    // character, and the one followed before stays.
    if (line.rfind(kPrefix, 0) != 0) return false;
    long number = 0;
    bad = !ReadNumber(line.c_str() + kPrefix.size(), 1, 6, number);
    if (!bad) kelvo::tool::FollowCharacter(static_cast<int>(number));
    return true;
}

// std::getline removes the "\n" but leaves the "\r" of files with CRLF line ends. Left in place,
// it would keep a blank line from counting as empty.
std::string WithoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

int Run(const TalkArguments& args) {
    if (!StartTalk(args)) return kFailed;
    std::string line;
    // The count goes up for empty lines and switches too, since "continue" still runs the
    // increment, so the number in the error message is the true line of the input.
    for (int lineNr = 1; std::getline(std::cin, line); ++lineNr) {
        line = WithoutLineEnd(line);
        if (line.empty()) continue;
        bool bad = false;
        if (ActorSwitch(line, bad)) {
            if (bad) return Fail("input line " + std::to_string(lineNr) + ": expected \"@actor 1..6\"");
            continue;
        }
        // A "quit" prints QUIT and does not end the loop; the lines after it are still read and
        // answered.
        std::printf("%s\n", kelvo::tool::RunLine(kelvo::tool::Say(line)).c_str());
    }
    return kOk;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void PrintWhy(const std::string& file, const kelvo::tool::Exchange& exchange) {
    using kelvo::DialogueDb;
    for (const auto& [step, text] : exchange.Steps)
        std::printf("    %-13s \"%s\"\n", (step + ":").c_str(), text.c_str());
    // Reads the program's own DialogueDb, so the entry numbers in the exchange must come from the
    // file loaded there. The return type is spelled out to give a reference; a plain lambda would
    // copy the entry.
    const auto entryAt = [&](int e) -> const kelvo::DialogueEntry& {
        return DialogueDb.Entries[static_cast<size_t>(e)];
    };
    // An answer to an open question is asked about first, because the question then decided the
    // reply and no pattern needs to be named. With Entry at -1 none of the three branches prints
    // anything.
    if (exchange.Question != 0) {
        std::printf("    the answer to the open question of entry %d (%s:%d)\n", exchange.Question, file.c_str(),
                    entryAt(exchange.Question).FileLine);
    } else if (exchange.Entry >= 0 && exchange.Fallback) {
        std::printf("    nothing fitted: the fallback, entry %d (%s:%d)\n", exchange.Entry, file.c_str(),
                    entryAt(exchange.Entry).FileLine);
    } else if (exchange.Entry >= 0) {
        const kelvo::DialogueEntry& entry = entryAt(exchange.Entry);
        // The sentence after the last rewriting step is the one to hold against the patterns, not
        // the one typed. The exchange does not say which pattern fitted, so the search is repeated
        // here and stops at the first that does.
        const std::string sentence = exchange.Steps.empty() ? std::string() : exchange.Steps.back().second;
        int fitted = -1;
        for (int i = 0; i < entry.PatternCount && fitted < 0; ++i)
            if (kelvo::PatternFits(sentence, entry.Pattern[static_cast<size_t>(i)], entry.Match)) fitted = i;
        if (fitted >= 0)
            std::printf("    entry %d (%s:%d): pattern \"%s\", %s\n", exchange.Entry, file.c_str(),
                        entry.PatternLine[static_cast<size_t>(fitted)],
                        entry.Pattern[static_cast<size_t>(fitted)].c_str(), kelvo::tool::MatchModeName(entry.Match));
        else
            std::printf("    entry %d (%s:%d)\n", exchange.Entry, file.c_str(), entry.FileLine);
    }
    if (exchange.Scene != 0) std::printf("    starts scene %d (not run here)\n", exchange.Scene);
    for (const kelvo::tool::VariableChange& change : exchange.Changes)
        std::printf("    %s: \"%s\" -> \"%s\"\n", change.Name.c_str(), change.Before.c_str(), change.After.c_str());
}

int Chat(const TalkArguments& args) {
    if (!StartTalk(args)) return kFailed;
    // The greeting and the prompt appear only when input comes from a terminal, so that sentences
    // from a pipe or a file give output without them.
    const bool terminal = isatty(STDIN_FILENO) != 0;
    if (terminal)
        std::printf("Talking to %s. \"@actor N\" talks to another character, \"quit\" ends.\n",
                    kelvo::tool::CharacterName(kelvo::tool::FollowedCharacter()));
    std::string line;
    while (true) {
        if (terminal) {
            std::printf("you> ");
            // The prompt has no line end, so a line-buffered stdout would hold it back while the
            // program already waits for input.
            std::fflush(stdout);
        }
        // The end of the input closes the chat just as "quit" does, and both give kOk.
        if (!std::getline(std::cin, line)) break;
        line = WithoutLineEnd(line);
        if (line.empty()) continue;
        bool bad = false;
        if (ActorSwitch(line, bad)) {
            if (bad)
                std::printf("(\"@actor\" takes 1..6)\n");
            else
                std::printf("(now talking to %s)\n", kelvo::tool::CharacterName(kelvo::tool::FollowedCharacter()));
            continue;
        }
        const kelvo::tool::Exchange exchange = kelvo::tool::Say(line);
        // Handled before any lines are printed, so a quit shows no reply, though --why still gets
        // its rewriting steps.
        if (exchange.Quit) {
            if (args.Why) PrintWhy(args.File, exchange);
            break;
        }
        // Looked up afresh for each sentence, because an "@actor" line may have changed the
        // character since the last one.
        const std::string speaker = Upper(kelvo::tool::CharacterName(kelvo::tool::FollowedCharacter()));
        for (const std::string& said : exchange.Lines) std::printf("%s: %s\n", speaker.c_str(), said.c_str());
        if (exchange.Scene != 0 && exchange.Question == 0) std::printf("(scene %d starts)\n", exchange.Scene);
        if (args.Why) PrintWhy(args.File, exchange);
    }
    return kOk;
}

using Converter = bool (*)(std::string_view, std::string&, DialogueIssues&);

int Convert(Converter convert, const std::string& in, const std::string& out) {
    std::string input;
    if (!ReadWholeFile(in, input)) return Fail("cannot read " + in);
    std::string output;
    DialogueIssues issues;
    const bool ok = convert(input, output, issues);
    // Issues are printed on success too, as a conversion may go through with warnings. OUT is
    // touched only after the conversion has succeeded, so a failure leaves it as it was. IN has
    // been read completely by then, so both may name the same file.
    PrintIssues(in, issues);
    if (!ok) return Fail("nothing written");
    std::string error;
    if (!WriteWholeFile(out, output, error)) return Fail(error);
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (kelvo::tools::AnsweredVersion(argc, argv, "kelvo-dialogue")) return 0;
    // Without arguments the command is empty, matches nothing below and ends at the usage text.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return kOk;
    }
    if (command == "check" && argc == 3) return Check(argv[2]);
    if (command == "run" || command == "chat") {
        TalkArguments args;
        // Arguments that do not parse fall through to the usage text at the end, as does a known
        // command with the wrong number of arguments. Help that was asked for goes to stdout with
        // kOk, this one to stderr with kUsageError.
        if (ParseTalkArguments(argc, argv, command == "chat", args)) return command == "run" ? Run(args) : Chat(args);
    }
    if (command == "scramble" && argc == 4) return Convert(kelvo::ScrambleDialogueText, argv[2], argv[3]);
    if (command == "unscramble" && argc == 4) return Convert(kelvo::UnscrambleDialogueText, argv[2], argv[3]);
    std::fputs(kUsage, stderr);
    return kUsageError;
}
