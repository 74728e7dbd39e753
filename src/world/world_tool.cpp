/*
 * Runs the four world commands, with the global world as the state their steps share. A command
 * first fills that world, by loading a data file or by compiling sources, and then writes, checks
 * or prints what is in it, so nothing may be read from the world before loading has succeeded.
 * RunWorldTool answers help and unknown names itself and hands over the whole argument list, so
 * args[0] is the command's name and its own arguments begin at index 1. Results and messages go to
 * the two streams passed in, and each command's return value is the exit status.
 */
#include "world/world_tool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/file_replace.h"
#include "world/game_data.h"
#include "world/world_check.h"
#include "world/world_layout.h"
#include "world/world_report.h"
#include "world/world_source.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const char* const kUsage =
    "usage: kelvo-world <command> [options]\n"
    "commands:\n"
    "  compile SRC... -o game.aip   write the game data file from world source files\n"
    "  decompile game.aip -o DIR    write the world source of a game data file into DIR\n"
    "  check game.aip | SRC...      validate references, scripts and capacities\n"
    "  dump game.aip [--table T [--record N]]   counts per table, or records as text\n"
    "Run 'kelvo-world <command> --help' for the options of a command.\n";

// Built once, at the first call. The keys are also the list of valid commands: RunWorldTool
// refuses a name that is not in this map, so a new command needs an entry here as well as a branch
// there.
const std::map<std::string, std::string>& CommandHelp() {
    static const std::map<std::string, std::string> help = {
        {"compile",
         "usage: kelvo-world compile SRC... -o game.aip\n"
         "Reads world source files (or every .kws file of a directory), resolves names and\n"
         "assembles the scripts, and writes the game data file. Errors name the source file\n"
         "and line; nothing is written when there are any.\n"},
        {"decompile",
         "usage: kelvo-world decompile game.aip -o DIR\n"
         "Writes the world source of a game data file into DIR as several .kws files.\n"
         "Compiling them gives the same game data file, byte for byte.\n"},
        {"check",
         "usage: kelvo-world check game.aip | SRC...\n"
         "Loads a game data file (a name ending in .aip) or compiles world source files and\n"
         "checks references between tables, script byte code, jump targets, random-goto lists\n"
         "and per-room capacities. Prints each problem with its record; exit status 1 when\n"
         "there are errors (warnings alone give 0).\n"},
        {"dump",
         "usage: kelvo-world dump game.aip [--table TABLE [--record N]]\n"
         "Without options: the number of records of every table. With --table: the records\n"
         "of that table as world source; with --record as well: that record only.\n"},
    };
    return help;
}

bool ReadFile(const std::string& path, std::string& bytes) {
    // Binary mode keeps every byte as it is; text mode on Windows would turn "\r\n" into "\n" and
    // so damage a game data file.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return true;
}

// Loads a game data file, collecting the loader's reports.
bool LoadDataFile(const std::string& path, std::ostream& err) {
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        err << "kelvo-world: cannot read " << path << "\n";
        return false;
    }
    // The reports are held back until the load has ended, because only its result tells whether
    // they are warnings or errors.
    std::vector<std::string> reports;
    // The sink refers to the local vector, so it has to be taken away again before this function
    // returns; a later report would otherwise write into a destroyed object.
    SetWorldReportSink([&](const std::string& text) { reports.push_back(text); });
    const bool loaded = LoadHabiDataFromBytes(bytes, path.c_str());
    SetWorldReportSink({});
    for (const std::string& report : reports) err << (loaded ? "warning: " : "error: ") << report << "\n";
    return loaded;
}

// Source files named on the command line; a directory stands for its .kws files.
bool CompileSources(const std::vector<std::string>& paths, std::ostream& err) {
    std::vector<WorldSourceFile> files;
    for (const std::string& path : paths) {
        std::vector<std::string> names;
        std::error_code ec;
        // With an error code the test does not throw: a path that does not exist counts as no
        // directory, goes on as a plain file name and is reported when it cannot be read.
        if (fs::is_directory(path, ec)) {
            for (const auto& entry : fs::directory_iterator(path, ec))
                if (entry.path().extension() == ".kws") names.push_back(entry.path().string());
            // A directory is listed in no particular order, so the names are sorted to give the
            // compiler the same sequence on every machine.
            std::sort(names.begin(), names.end());
            if (names.empty()) {
                err << "kelvo-world: " << path << " holds no .kws files\n";
                return false;
            }
        } else {
            // A file named directly is taken whatever its extension; only the files found in a
            // directory are filtered.
            names.push_back(path);
        }
        for (const std::string& name : names) {
            WorldSourceFile file{name, {}};
            if (!ReadFile(name, file.text)) {
                err << "kelvo-world: cannot read " << name << "\n";
                return false;
            }
            files.push_back(std::move(file));
        }
    }
    std::vector<std::string> errors;
    // All files go into one call, after the last of them has been read, so an unreadable file ends
    // the command before anything is compiled.
    const bool compiled = CompileWorldSource(files, errors);
    for (const std::string& error : errors) err << "error: " << error << "\n";
    return compiled;
}

// Goes by the name alone and minds the case: "game.aip" is a data file, "game.AIP" is not.
bool IsDataFile(const std::string& path) {
    return fs::path(path).extension() == ".aip";
}

// Splits "args" into inputs and the value of -o.
bool InputsAndOutput(const std::vector<std::string>& args, std::vector<std::string>& inputs, std::string& output,
                     std::ostream& err) {
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (i + 1 >= args.size()) {
                err << "kelvo-world: -o needs a name\n";
                return false;
            }
            // Steps over the value as well, so a name beginning with '-' is accepted here. When -o
            // is given twice, the last one counts.
            output = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            err << "kelvo-world: unknown option " << args[i] << "\n";
            return false;
        } else {
            inputs.push_back(args[i]);
        }
    }
    return true;
}

// The output file is touched last: the sources are compiled and the whole file is built in memory
// first, so an error in either step leaves an existing output as it was.
int Compile(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> inputs;
    std::string output;
    if (!InputsAndOutput(args, inputs, output, err)) return 2;
    if (inputs.empty() || output.empty()) {
        err << CommandHelp().at("compile");
        return 2;
    }
    if (!CompileSources(inputs, err)) return 1;
    std::string bytes, error;
    if (!WriteHabiDataToString(bytes, error)) {
        err << "error: " << error << "\n";
        return 1;
    }
    if (!ReplaceFileContents(output, bytes, error)) {
        err << "kelvo-world: " << error << "\n";
        return 1;
    }
    out << "wrote " << output << "\n";
    return 0;
}

int Decompile(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> inputs;
    std::string output;
    if (!InputsAndOutput(args, inputs, output, err)) return 2;
    if (inputs.size() != 1 || output.empty()) {
        err << CommandHelp().at("decompile");
        return 2;
    }
    if (!LoadDataFile(inputs[0], err)) return 1;
    std::error_code ec;
    // A folder that exists already is no error. One that cannot be made is not reported here but
    // by the first file that fails to be written into it.
    fs::create_directories(output, ec);
    for (const WorldSourceFile& file : PrintWorldSourceFiles()) {
        const fs::path path = fs::path(output) / file.name;
        std::string error;
        if (!ReplaceFileContents(path.string(), file.text, error)) {
            err << "kelvo-world: " << error << "\n";
            // Stops at the first failure; the files written before it stay in the folder.
            return 1;
        }
    }
    out << "wrote the world source into " << output << "\n";
    return 0;
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> inputs(args.begin() + 1, args.end());
    if (inputs.empty()) {
        err << CommandHelp().at("check");
        return 2;
    }
    // The output stream is passed as the error stream, because here the messages of the loader and
    // the compiler are the result asked for. Only a single input can be a data file; several
    // inputs are all compiled as source.
    const bool loaded =
        inputs.size() == 1 && IsDataFile(inputs[0]) ? LoadDataFile(inputs[0], out) : CompileSources(inputs, out);
    if (!loaded) return 1;
    int errors = 0, warnings = 0;
    for (const WorldProblem& problem : CheckWorld()) {
        out << problem.Describe() << "\n";
        (problem.error ? errors : warnings) += 1;
    }
    out << errors << " error(s), " << warnings << " warning(s)\n";
    // Warnings do not count: no errors and three warnings print "0 error(s), 3 warning(s)" and
    // return 0.
    return errors ? 1 : 0;
}

// Counts the records of every table.
class RecordCounter {
public:
    static constexpr bool kReads = false;
    // A list and not a map, so that the dump prints the tables in the order in which they were
    // visited.
    std::vector<std::pair<std::string, int>> counts;
    bool ok() const { return true; }
    void Fail(const std::string&) {}
    // Opens an entry at zero, which BeginRecord then counts up through counts.back(). A group must
    // therefore begin before its first record, and a table without records still appears, with 0.
    void BeginGroup(int, const char* name) { counts.push_back({name, 0}); }
    void TableCount(int&, int) {}
    void BeginRecord(const char*, int) { ++counts.back().second; }
    void EndRecord() {}
    void Count(int&, const char*, int) {}
    void BeginElement(const char*, int) {}
    void EndElement() {}
    // The fields arrive as references that could be changed; the empty bodies leave the world
    // untouched while it is counted.
    void I(int&, const char*, Ref) {}
    void C(int8_t&, const char*, Ref) {}
    void B(bool&, const char*) {}
    void F(float&, const char*) {}
    void Q(QuadCorners&, const char*) {}
    void S(std::string&, const char*, int) {}
    void X(std::string&, const char*, int) {}
    void Code(ScriptRecord&, bool) {}
};

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string input, table;
    // -1 means that no single record was asked for.
    int record = -1;
    for (size_t i = 1; i < args.size(); ++i) {
        // An option without its value fails this test and, as it starts with '-', ends in the
        // usage branch below, as does a second file name.
        if ((args[i] == "--table" || args[i] == "--record") && i + 1 < args.size()) {
            if (args[i] == "--table") {
                table = args[++i];
            } else {
                // std::stoi throws on text without a leading number and on a number too big for an
                // int; both are usage errors.
                try {
                    record = std::stoi(args[++i]);
                } catch (...) {
                    err << "kelvo-world: --record needs a number\n";
                    return 2;
                }
            }
        } else if (input.empty() && args[i][0] != '-') {
            input = args[i];
        } else {
            err << CommandHelp().at("dump");
            return 2;
        }
    }
    if (input.empty() || (record >= 0 && table.empty())) {
        err << CommandHelp().at("dump");
        return 2;
    }
    if (!LoadDataFile(input, err)) return 1;
    RecordCounter counter;
    VisitWorld(counter);
    if (table.empty()) {
        for (const auto& [name, count] : counter.counts) out << name << " " << count << "\n";
        return 0;
    }
    // The visited groups serve as the list of table names. An unknown table is a usage error and
    // gives 2, while a record missing from a known table gives 1.
    const bool known = std::any_of(counter.counts.begin(), counter.counts.end(),
                                   [&](const auto& entry) { return entry.first == table; });
    if (!known) {
        err << "kelvo-world: no table " << table << "\n";
        return 2;
    }
    const std::string text = PrintWorldSourceRecords(table, record);
    if (text.empty()) {
        err << "kelvo-world: " << table << " has no record " << record << "\n";
        return 1;
    }
    out << text;
    return 0;
}

}  // namespace

int RunWorldTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The same text in two roles: asked for, it goes to the output with status 0; after an empty
    // command line it goes to the error stream with status 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        (args.empty() ? err : out) << kUsage;
        return args.empty() ? 2 : 0;
    }
    const auto help = CommandHelp().find(args[0]);
    if (help == CommandHelp().end()) {
        err << "kelvo-world: unknown command " << args[0] << "\n" << kUsage;
        return 2;
    }
    // Looked for before the command reads its arguments, so "compile --help" prints the help and
    // does not complain about missing inputs.
    if (std::find(args.begin() + 1, args.end(), "--help") != args.end()) {
        out << help->second;
        return 0;
    }
    if (args[0] == "compile") return Compile(args, out, err);
    if (args[0] == "decompile") return Decompile(args, out, err);
    if (args[0] == "check") return Check(args, out, err);
    // No test is needed for the last command: the name was found in the help map and the other
    // three have returned. A further command needs its branch above this line.
    return Dump(args, out, err);
}

}  // namespace kelvo
