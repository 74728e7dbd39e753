// kelvo-bank: packs files into a resource bank, lists a bank and extracts
// entries from it.
//
//   kelvo-bank pack OUT.bnk FILE...
//   kelvo-bank list BANK
//   kelvo-bank extract BANK NAME... [-o DIR]
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/file_replace.h"
#include "platform/bank.h"
#include "tool_version.h"

namespace {

using kelvo::Bank;
using kelvo::BankEntry;
using kelvo::BankHeader;

constexpr int kOk = 0;
constexpr int kFailed = 1;

constexpr const char* kGeneralUsage =
    "usage: kelvo-bank COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  pack OUT.bnk FILE...          pack files into a new bank\n"
    "  list BANK                     show the name and size of every entry\n"
    "  extract BANK NAME... [-o DIR] write the named entries as files\n"
    "  help [COMMAND]                show this text or a command's help\n";

constexpr const char* kPackUsage =
    "usage: kelvo-bank pack OUT.bnk FILE...\n"
    "\n"
    "Writes a new bank holding the files in the order given. Each entry is named\n"
    "after the file's base name, which must be 1 to 67 characters long and must\n"
    "differ from every other entry name regardless of letter case. The same files\n"
    "always give the same bank, byte for byte.\n";

constexpr const char* kListUsage =
    "usage: kelvo-bank list BANK\n"
    "\n"
    "Prints one line per entry: the name and the size in bytes. An entry whose\n"
    "data runs past the end of the bank file gets a warning on standard error.\n";

constexpr const char* kExtractUsage =
    "usage: kelvo-bank extract BANK NAME... [-o DIR]\n"
    "\n"
    "Writes each named entry (letter case ignored) as a file called by its stored\n"
    "name into DIR, or into the current directory without -o.\n";

// "help" counts only as the command itself. After a command, main looks for --help and -h alone,
// so a file or bank entry may be called "help".
bool IsHelpWord(const std::string& word) {
    return word == "--help" || word == "-h" || word == "help";
}

// A null result is also how main recognises an unknown command. A new command needs a line here as
// well as a branch in main's dispatch.
const char* UsageOf(const std::string& command) {
    if (command == "pack") return kPackUsage;
    if (command == "list") return kListUsage;
    if (command == "extract") return kExtractUsage;
    return nullptr;
}

// Returns the failing status so that callers can print and leave in one statement, or store it and
// go on, as Extract does.
int Fail(const std::string& message) {
    std::fputs(("kelvo-bank: " + message + "\n").c_str(), stderr);
    return kFailed;
}

// Directories and other special files are turned away before opening, since on some systems
// opening a directory as a stream succeeds and only reading fails. An empty file is a success with
// empty bytes.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// A size that cannot be read counts as 0 instead of being reported.
std::uint64_t FileSize(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<std::uint64_t>(size);
}

// A stored name becomes a file name only when it cannot leave DIR.
bool SafeOutputName(const char* name) {
    // An empty name, "." and ".." would stand for a directory, and a slash would lead into another
    // one. A name such as "a..b" passes, because only the whole name is compared.
    return name[0] != '\0' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 &&
           std::strchr(name, '/') == nullptr;
}

// True means that the path is a regular file and that BankOpen was called on it. The result says
// nothing about the contents.
bool OpenBankFile(const std::string& path, Bank& bank) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    kelvo::BankOpen(bank, path.c_str());
    return true;
}

// The first argument is the bank to write, the rest are the files. All files are read into memory
// before BankWrite is called, so a name that is too long or a file that cannot be read ends the
// command before the bank is written.
int Pack(const std::vector<std::string>& args) {
    if (args.size() < 2) return Fail(std::string("pack needs an output bank and at least one file\n") + kPackUsage);
    std::vector<BankEntry> entries;
    for (std::size_t i = 1; i < args.size(); ++i) {
        BankEntry entry;
        // The directory part is dropped: "art/wall.bmp" becomes "wall.bmp". Files of the same name
        // from two directories therefore end up with equal entry names.
        entry.Name = std::filesystem::path(args[i]).filename().string();
        // The 67 in this message, in kPackUsage and in the column width used by List is written
        // out, so a change of kBankNameMax has to be carried there by hand.
        if (entry.Name.size() > static_cast<std::size_t>(kelvo::kBankNameMax)) {
            return Fail("name '" + entry.Name + "' is longer than 67 characters (" + std::to_string(entry.Name.size()) +
                        ")");
        }
        if (!ReadWholeFile(args[i], entry.Bytes)) return Fail("cannot read file '" + args[i] + "'");
        entries.push_back(std::move(entry));
    }
    kelvo::BankWriteResult result = kelvo::BankWrite(args[0].c_str(), entries);
    if (result != kelvo::BankWriteResult::Ok) {
        return Fail("cannot pack '" + args[0] + "': " + kelvo::BankWriteResultText(result));
    }
    return kOk;
}

int List(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail(std::string("list needs exactly one bank\n") + kListUsage);
    Bank bank;
    if (!OpenBankFile(args[0], bank)) return Fail("cannot read bank '" + args[0] + "'");
    std::uint64_t bankSize = FileSize(args[0]);
    for (const BankHeader& header : bank.Directory) {
        // The name column is as wide as the longest name allowed, which keeps the sizes aligned.
        std::printf("%-67s %10u\n", header.Name, static_cast<unsigned>(header.Size));
        // The listed size is the one the directory states. For an entry of 100 bytes with 60 in
        // the file, the line shows 100 and the warning says 60 of 100; the command still returns
        // kOk.
        std::uint64_t present = kelvo::BankBytesPresent(header, bankSize);
        if (present < header.Size) {
            std::fprintf(stderr, "kelvo-bank: warning: entry '%s' runs past the end of the bank (%llu of %u bytes)\n",
                         header.Name, static_cast<unsigned long long>(present), static_cast<unsigned>(header.Size));
        }
    }
    return kOk;
}

// The -o option may stand anywhere among the arguments, and the last one counts. Of the other
// words, the first is the bank and the rest are entry names.
int Extract(const std::vector<std::string>& args) {
    std::string bankPath;
    std::string outputDir = ".";
    std::vector<std::string> names;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (i + 1 >= args.size()) return Fail("-o needs a directory");
            // Stepping i here keeps the directory from being taken as the bank or a name on the
            // next turn.
            outputDir = args[++i];
        } else if (bankPath.empty()) {
            bankPath = args[i];
        } else {
            names.push_back(args[i]);
        }
    }
    if (bankPath.empty() || names.empty()) {
        return Fail(std::string("extract needs a bank and at least one name\n") + kExtractUsage);
    }
    std::error_code ec;
    // The directory must exist already; it is not created. Testing it before the loop gives one
    // message instead of one for each name.
    if (!std::filesystem::is_directory(outputDir, ec)) return Fail("no directory '" + outputDir + "'");
    Bank bank;
    if (!OpenBankFile(bankPath, bank)) return Fail("cannot read bank '" + bankPath + "'");

    // A failed entry does not stop the others. Nothing sets status back to kOk, so one failure is
    // enough to make the whole command return kFailed.
    int status = kOk;
    for (const std::string& name : names) {
        int index = kelvo::BankLookup(bank, name.c_str());
        if (index < 0) {
            status = Fail("no entry '" + name + "' in '" + bankPath + "'");
            continue;
        }
        const BankHeader& header = bank.Directory[static_cast<std::size_t>(index)];
        if (!SafeOutputName(header.Name)) {
            status = Fail("entry '" + name + "' has a name that is not a plain file name");
            continue;
        }
        // The file gets the name stored in the bank, so its letter case can differ from the name
        // typed by the user.
        std::string outPath = (std::filesystem::path(outputDir) / header.Name).string();
        kelvo::ReplacementFile out(outPath);
        if (!out.File()) {
            status = Fail(out.Error());
            continue;
        }
        // A negative count is a failed copy and skips Commit. A count below the stated size is
        // still committed, then reported as a warning without changing status. The cast in that
        // comparison is sound because negative counts were handled first.
        long long copied = kelvo::BankCopyData(bankPath.c_str(), header, out.File());
        if (copied < 0) {
            status = Fail("cannot copy entry '" + name + "' to '" + outPath + "'");
        } else if (!out.Commit()) {
            status = Fail(out.Error());
        } else if (static_cast<unsigned long long>(copied) < header.Size) {
            std::fprintf(stderr, "kelvo-bank: warning: entry '%s' is cut short (%lld of %u bytes)\n", header.Name,
                         copied, static_cast<unsigned>(header.Size));
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (kelvo::tools::AnsweredVersion(argc, argv, "kelvo-bank")) return 0;
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        // Without any words the usage goes to standard error with a failing status; when it is
        // asked for, it goes to standard output with kOk.
        std::fputs(kGeneralUsage, stderr);
        return kFailed;
    }
    const std::string command = words[0];
    std::vector<std::string> args(words.begin() + 1, words.end());

    if (IsHelpWord(command)) {
        if (args.empty()) {
            std::fputs(kGeneralUsage, stdout);
            return kOk;
        }
        // "help pack" prints the text of pack. Words after the first one are not looked at.
        const char* usage = UsageOf(args[0]);
        if (!usage) return Fail("unknown command '" + args[0] + "'\n" + kGeneralUsage);
        std::fputs(usage, stdout);
        return kOk;
    }
    const char* usage = UsageOf(command);
    if (!usage) return Fail("unknown command '" + command + "'\n" + kGeneralUsage);
    // Help is looked for among all the arguments before the command runs, so "pack out.bnk --help"
    // writes nothing.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return kOk;
        }
    }
    if (command == "pack") return Pack(args);
    if (command == "list") return List(args);
    // Only extract is left here, because UsageOf has already refused every word it does not know.
    return Extract(args);
}
