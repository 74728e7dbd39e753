// kelvo-dialogue: checks a dialogue file and converts it between its plain
// and its scrambled form.
//
//   kelvo-dialogue check FILE
//   kelvo-dialogue scramble IN OUT
//   kelvo-dialogue unscramble IN OUT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "conversation/dialogue_file.h"
#include "core/file_replace.h"

namespace {

using kelvo::DialogueData;
using kelvo::DialogueIssue;
using kelvo::DialogueIssueLevel;
using kelvo::DialogueIssues;

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: kelvo-dialogue COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  check FILE          load a dialogue file the way the program does; print the\n"
    "                      entries per character, the word lists and every warning\n"
    "                      with its line number. Exits with 1 when the file cannot\n"
    "                      be read as a dialogue file.\n"
    "  scramble IN OUT     write IN in scrambled form (a NODECRYPT line is left out)\n"
    "  unscramble IN OUT   write IN in plain form, with NODECRYPT as its first line\n"
    "  --help              show this text\n";

constexpr const char* kActorNames[] = {"", "kelvo", "pibbs", "rollo", "grampa", "dalmo", "plodderhorn"};
constexpr int kActorCount = 6;

int Fail(const std::string& message) {
    std::fputs(("kelvo-dialogue: " + message + "\n").c_str(), stderr);
    return kFailed;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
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

int Check(const std::string& path) {
    DialogueData db;
    DialogueIssues issues;
    if (!kelvo::LoadDialogueFile(path.c_str(), db, &issues)) {
        PrintIssues(path, issues);
        return kFailed;
    }
    PrintSummary(db);
    PrintIssues(path, issues);
    std::printf("%zu issue(s)\n", issues.size());
    return kelvo::HasDialogueErrors(issues) ? kFailed : kOk;
}

using Converter = bool (*)(std::string_view, std::string&, DialogueIssues&);

int Convert(Converter convert, const std::string& in, const std::string& out) {
    std::string input;
    if (!ReadWholeFile(in, input)) return Fail("cannot read " + in);
    std::string output;
    DialogueIssues issues;
    const bool ok = convert(input, output, issues);
    PrintIssues(in, issues);
    if (!ok) return Fail("nothing written");
    std::string error;
    if (!WriteWholeFile(out, output, error)) return Fail(error);
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return kOk;
    }
    if (command == "check" && argc == 3) return Check(argv[2]);
    if (command == "scramble" && argc == 4) return Convert(kelvo::ScrambleDialogueText, argv[2], argv[3]);
    if (command == "unscramble" && argc == 4) return Convert(kelvo::UnscrambleDialogueText, argv[2], argv[3]);
    std::fputs(kUsage, stderr);
    return kUsageError;
}
