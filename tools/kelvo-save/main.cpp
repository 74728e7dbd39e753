// kelvo-save: prints the two save files with the names of the records they
// belong to, reading "save.001" with the counts of the game data beside it
// (docs/saves.md).
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "host/clock.h"
#include "platform/bank.h"
#include "platform/save_files.h"
#include "platform/saved_state.h"
#include "world/game_data.h"
#include "world/world_records.h"
#include "tool_version.h"

namespace kelvo {
namespace {

// Goes to stdout with exit code 0 for --help. Run prints it to stderr and returns 2 when an
// argument makes no sense, so 2 means a bad command line and 1 a file that failed.
const char kUsage[] =
    "usage: kelvo-save [--data FOLDER] [save.001 [save.002]]\n"
    "Prints the saved game: \"save.001\" read with the counts of the game data\n"
    "(\"game.aip\", loose or from \"kelvo.bnk\") of the current folder or FOLDER,\n"
    "and \"save.002\". Exit code 1 when a file cannot be read or does not fit.\n";

// The game data of the folder: a loose "game.aip" wins over the bank's.
bool LoadGameData(const std::string& folder) {
    // A readable loose file settles the matter: when it fails to load, the result is false and the
    // bank is not tried. The bank is used only when access() finds no readable "game.aip".
    const std::string loose = folder + "/game.aip";
    if (access(loose.c_str(), R_OK) == 0) return LoadHabiDataFromPath(loose.c_str());
    const std::string bankPath = folder + "/" + kFirstBankFile;
    Bank bank;
    BankOpen(bank, bankPath.c_str());
    const int entry = BankLookup(bank, "game.aip");
    if (entry < 0) return false;
    // LoadHabiDataFromFile reads from a stdio stream, so the bank's entry is first unpacked into a
    // temporary file. The system removes that file when it is closed.
    std::FILE* copy = std::tmpfile();
    if (!copy) return false;
    // A negative result means the copy failed. The && below then keeps the loader away from a
    // partial copy, while fclose still runs.
    const bool copied = BankCopyData(bankPath.c_str(), bank.Directory[static_cast<size_t>(entry)], copy) >= 0;
    // The copy leaves the stream at its end, and C requires a repositioning call between writing
    // and reading the same stream.
    std::rewind(copy);
    const bool loaded = copied && LoadHabiDataFromFile(copy, "game.aip");
    std::fclose(copy);
    return loaded;
}

// A zero stamp stands for "not happened yet" and prints as "never" instead of as a date. Other
// values go through win::LocalTime, so Run selects the time zone before printing anything. The
// text takes 19 characters and a terminator, well within the buffer.
std::string When(int32_t seconds) {
    if (seconds == 0) return "never";
    const std::tm tm = win::LocalTime(seconds);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// The tables count from 1, so index 0 gives "-", as does an index beyond max or beyond the table.
// With max 5 and six entries, 5 gives table[5] and 6 gives "-". The pointer belongs to the table's
// string, so use it before the table changes.
const char* NameOr(const std::vector<std::string>& table, int max, int index) {
    return index >= 1 && index <= max && index < static_cast<int>(table.size())
               ? table[static_cast<size_t>(index)].c_str()
               : "-";
}

void PrintFirst(const SaveFile1& save) {
    std::printf("overlay scale %g, music track %d, light set-up %d\n", static_cast<double>(save.OverlayScale),
                save.MusicTrack, save.LightSetup);
    std::printf("music volume %d %d\n", save.MusicLeft, save.MusicRight);
    std::printf("drone energy %d, version %.2f, condition %d, memory %d\n", save.Drone.Energy,
                static_cast<double>(save.Drone.Version), save.Drone.Condition, save.Drone.Memory);
    // The saved vectors start at 0 but the game numbers its records from 1. Hence i + 1 here, and
    // GameVar[v + 1] and RunTimeEvent[e + 1] below.
    for (size_t i = 0; i < save.Objects.size(); ++i) {
        const SavedObject& o = save.Objects[i];
        std::printf("object %zu %s: room %d, %s, file %d, walk y %g, outline", i + 1,
                    NameOr(ObjectName, ObjectNameMax, o.NameIndex), o.Room, o.Active ? "present" : "absent", o.FileRef,
                    static_cast<double>(o.WalkY));
        for (const float corner : o.Quad) std::printf(" %g", static_cast<double>(corner));
        std::printf(", stage %d since %s\n", o.ColorIndex, When(o.ColorStamp).c_str());
    }
    for (size_t m = 0; m < save.Models.size(); ++m)
        std::printf("model %zu: start animation %d, animation file %d\n", m + 1, save.Models[m].StartAnim,
                    save.Models[m].AnimFile);
    for (size_t v = 0; v < save.GameVars.size(); ++v)
        std::printf("game variable %zu %s: %d\n", v + 1, GameVar[v + 1].Name.c_str(), save.GameVars[v]);
    for (size_t e = 0; e < save.EventDone.size(); ++e)
        std::printf("event %zu %s: %s\n", e + 1, RunTimeEvent[e + 1].Name.c_str(),
                    save.EventDone[e] ? "done" : "not done");
}

// Needs nothing from the game data: the variables carry their own names, so this file decodes
// without the counts.
void PrintSecond(const SaveFile2& save) {
    std::printf("first run %s, last end %s\n", When(save.FirstRunTime).c_str(), When(save.LastQuitTime).c_str());
    for (const SavedVariable& v : save.Variables)
        std::printf("variable %s%s%s: %s\n", v.VarName.c_str(), v.UserSet ? " (set by the user)" : "",
                    v.Recognise ? " (recognised)" : "", v.ReplaceText.c_str());
}

int Run(int argc, char** argv) {
    std::string folder = ".";
    std::string names[2] = {kSaveFile1, kSaveFile2};
    // Plain arguments fill the two names in order, so a single name replaces "save.001" and leaves
    // the second at its default. A third one is a usage error.
    int named = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // A trailing --data without a folder fails this test, then the next one because of its
        // dash, and ends in the usage error. The folder applies to the game data alone; the save
        // names are opened as given.
        if (arg == "--data" && i + 1 < argc) {
            folder = argv[++i];
        } else if (named < 2 && !arg.empty() && arg[0] != '-') {
            names[named++] = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    win::UseWorldTimeZone();
    if (!LoadGameData(folder)) {
        std::fprintf(stderr, "kelvo-save: no game data in %s\n", folder.c_str());
        return 1;
    }
    // Taken only after LoadGameData has succeeded, because "save.001" is decoded by these counts
    // and they must be those of the loaded game.
    const SaveCounts counts{ObjectMax, ModelMax, GameVarMax, RunTimeEventMax};
    int status = 0;
    for (int file = 0; file < 2; ++file) {
        // Fresh strings for every file, so a problem with the first is not reported again for the
        // second. A failure sets status to 1, but the other file is still printed.
        std::string bytes, problem;
        if (!ReadWholeFile(names[file], bytes)) {
            std::fprintf(stderr, "kelvo-save: cannot read %s\n", names[file].c_str());
            status = 1;
            continue;
        }
        std::printf("%s (%zu bytes)\n", names[file].c_str(), bytes.size());
        if (file == 0) {
            if (const auto save = DecodeSave1(bytes, counts, problem)) PrintFirst(*save);
        } else {
            if (const auto save = DecodeSave2(bytes, problem)) PrintSecond(*save);
        }
        if (!problem.empty()) {
            std::fprintf(stderr, "kelvo-save: %s does not fit: %s\n", names[file].c_str(), problem.c_str());
            status = 1;
        }
    }
    return status;
}

}  // namespace
}  // namespace kelvo

int main(int argc, char** argv) {
    if (kelvo::tools::AnsweredVersion(argc, argv, "kelvo-save")) return 0;
    return kelvo::Run(argc, argv);
}
