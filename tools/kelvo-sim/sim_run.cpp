/*
 * Runs the game world without a window for a set stretch of island time and turns the outcome into
 * an exit status. StartSimWorld prepares the process, the virtual clock, the engine and the
 * session; RunSim then places the --walk orders and repeats SimPass, letting the report and the
 * optional wanderer look at the world after every pass. The world lives in global tables, so the
 * lookups by name or number make sense only once StartSimWorld has returned 0. Status 2 means the
 * world could not start, 1 a failed soak.
 */
#include "sim_run.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "behaviour/actor_movement_stuck.h"
#include "behaviour/walk_requests.h"
#include "core/config.h"
#include "core/run_state.h"
#include "host/clock.h"
#include "host/process.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "session/main_loop.h"
#include "session/start_up.h"
#include "sim_report.h"
#include "world/actors.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo::sim {
namespace {

// Used both as the virtual clock's step and for the elapsed time in RunSim, so the two stay in
// step. The tick length in sim_report.cpp has to follow a change here.
constexpr int kPassMs = 33;  // one logic tick per pass

// Compares without regard to case. The casts are needed because tolower is undefined for negative
// char values. An empty text would match every name.
bool StartsWith(const std::string& name, const std::string& text) {
    if (name.size() < text.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Digits only, so "-3" or "3a" is looked up as a name.
bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// objnr must already be valid, as it is not checked here. A missing name gives an empty string,
// which no non-empty prefix matches.
std::string ObjectNameOf(int objnr) {
    const int name = Object[objnr].NameIndex;
    return name >= 0 && name < static_cast<int>(ObjectName.size()) ? ObjectName[name] : std::string();
}

// A number, or the start of a name in any case.
int FindActor(const std::string& text) {
    if (IsNumber(text)) {
        const int a = std::atoi(text.c_str());
        return a >= 1 && a <= ActorMax ? a : 0;
    }
    // The lowest slot wins when several names share the beginning. A number out of range has
    // already returned 0 above and is not tried as a name.
    for (int a = 1; a <= ActorMax; ++a) {
        const int objnr = Actor[a].Object;
        if (objnr >= 1 && objnr <= ObjectMax && StartsWith(ObjectNameOf(objnr), text)) return a;
    }
    return 0;
}

int FindObject(const std::string& text) {
    if (IsNumber(text)) {
        const int o = std::atoi(text.c_str());
        return o >= 1 && o <= ObjectMax ? o : 0;
    }
    for (int o = 1; o <= ObjectMax; ++o)
        if (StartsWith(ObjectNameOf(o), text)) return o;
    return 0;
}

std::string IslandClock() {
    const std::tm t = win::LocalTime(win::CalendarTime());
    char text[16];
    std::strftime(text, sizeof text, "%H:%M", &t);
    return text;
}

}  // namespace

std::string SimEngineLibrary() {
    const std::string beside = win::ExecutableDirectory() + kEngineLibraryName;
    return std::filesystem::exists(beside) ? beside : std::string(KELVO_SIM_ENGINE);
}

int StartSimWorld(const SimOptions& options, std::FILE* err) {
    // Done first, because later relative names such as "kelvo.bnk" are meant to be found in the
    // game folder. The change lasts for the rest of the process.
    if (chdir(options.game.c_str()) != 0) {
        std::fprintf(err, "kelvo-sim: cannot enter the game folder %s\n", options.game.c_str());
        return 2;
    }
    // These overwrite what the caller's environment holds, so the options alone decide the run,
    // and they must be in place before ConfigureClock. The audio driver is the exception: its last
    // argument of 0 keeps a value that is already set.
    setenv("KELVO_CLOCK", "virtual", 1);
    setenv("KELVO_STEP_MS", std::to_string(kPassMs).c_str(), 1);
    setenv("KELVO_START", options.start.c_str(), 1);
    setenv("KELVO_SEED", std::to_string(options.seed).c_str(), 1);
    for (const char* name : {"KELVO_FRAMES", "KELVO_INPUT", "KELVO_SHOT"}) unsetenv(name);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    win::ConfigureClock();

    std::string detail;
    const std::string library = SimEngineLibrary();
    if (BindEngine(library, detail) != BindResult::Ok) {
        std::fprintf(err, "kelvo-sim: %s: %s\n", library.c_str(), detail.c_str());
        return 2;
    }
    // Headless: no window is handed to the engine, no sound device is opened
    // for music, and nothing is drawn (the session's null drawing is in force).
    Config = {};
    Config.Windowed = true;
    if (!QX_Init(640, 480)) {
        std::fprintf(err, "kelvo-sim: the engine did not start\n");
        return 2;
    }
    RunMode = RM_INTERACTIVE;
    // KELVO_SIM_DEBUG: the program's debug mode, so the diagnostic lines go to "log.txt".
    DebugMode = std::getenv("KELVO_SIM_DEBUG") != nullptr;
    UseBank = std::filesystem::exists("kelvo.bnk");
    // The session's time stamps start from the clock's present value, so the first pass does not
    // see a long gap since zero.
    TourSwitchTime = RefreshTime = LastFrameTime = win::timeGetTime();
    Initialize();
    LastInputTime = LastTypeTime = win::timeGetTime();
    return 0;
}

void SimPass() {
    // RunSim adds kPassMs for every call, so the loop pass and the clock pass must stay paired.
    MainLoopPass();
    win::ClockPass();
}

int RunSim(const SimOptions& options, std::FILE* out, std::FILE* err) {
    if (const int status = StartSimWorld(options, err); status != 0) return status;
    // The bank's temporary files go with the run, however it ends, as they do
    // at the end of a session of the program.
    struct TempFilesRemover {
        // A destructor covers both return paths below.
        ~TempFilesRemover() { DeleteTempFiles(); }
    } removeTempFiles;

    for (const WalkOrder& walk : options.walks) {
        const int a = FindActor(walk.actor);
        const int o = FindObject(walk.object);
        if (a == 0 || o == 0) {
            std::fprintf(err, "kelvo-sim: --walk %s:%s: no such %s\n", walk.actor.c_str(), walk.object.c_str(),
                         a == 0 ? "character" : "object");
            // A bad order is reported and skipped; the run goes on and the exit status is
            // unaffected.
            continue;
        }
        WalkToObject(Actor[a].Object, o);
        // WalkToObject leaves the outcome in the actor: a WalkStep still at 0 means no walk began.
        if (Actor[a].WalkStep == 0)
            std::fprintf(err, "kelvo-sim: --walk %s:%s: no path\n", walk.actor.c_str(), walk.object.c_str());
    }

    Wanderer wanderer;
    if (options.wander) wanderer.Begin();
    SimReport report;
    report.Begin();
    // Kept to be put back after the loop: the listener installed below refers to the local report
    // and must not outlive it.
    const auto earlierListener = SpeechLineShown;
    if (options.speech) {
        // Alongside whoever else listens (the transcript): each line as the
        // bubble shows it, with the island time it was said.
        SpeechLineShown = [previous = SpeechLineShown, &report, out](int objnr, const std::string& text) {
            if (previous) previous(objnr, text);
            std::fprintf(out, "%s\n", report.SpeechLine(IslandClock(), objnr, PrepareSpeechText(text)).c_str());
        };
    }
    // Passes of 33 ms until the island clock has run the minutes asked for;
    // a line whenever it enters a new minute.
    const long long totalMs = 60000LL * options.minutes;
    long long ticks = 0;
    long long elapsedMs = 0;
    const auto started = std::chrono::steady_clock::now();
    while (elapsedMs < totalMs) {
        SimPass();
        // Counts the logic ticks the pass really ran, while elapsedMs counts passes.
        ticks += LogicTicks;
        report.AfterPass();
        if (options.wander) wanderer.AfterPass(ticks);
        const long long before = elapsedMs;
        elapsedMs += kPassMs;
        // The whole-minute quotient changes only when a minute is crossed: pass 1819 goes from
        // 59994 to 60027 ms, 0 to 1, and prints. With --minutes 1 that is also the last pass, so
        // the final minute still gets its line.
        if (elapsedMs / 60000 == before / 60000) continue;
        const std::string clock = IslandClock();
        std::fprintf(out, "%s\n", report.MinuteLine(clock).c_str());
        if (!options.wander) continue;
        // The area check runs once per simulated minute, whereas wanderer.AfterPass follows every
        // pass.
        for (const std::string& found : wanderer.CheckAreas())
            std::fprintf(out, "%s ! %s\n", clock.c_str(), found.c_str());
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    SpeechLineShown = earlierListener;
    std::fputs(report.SummaryJson(ticks, wall, options.wander ? &wanderer : nullptr).c_str(), out);
    std::fflush(out);
    // Judged after the summary is written and flushed, so a failed soak still leaves its full
    // figures in out.
    if (options.wander && !wanderer.Healthy()) {
        std::fprintf(err,
                     "kelvo-sim: the wander soak failed: a character left the walkable areas or a walk "
                     "stayed stuck for a minute\n");
        return 1;
    }
    return 0;
}

}  // namespace kelvo::sim
