// island-day: runs the demo island headless (kelvo-sim's world) for a stretch
// of virtual time and counts what the characters did: activities started,
// object scripts started, scenes started and lines said per character. Not a
// test: a soak to look at the island's life with; see docs/scheduler.md.
//
//   island-day GAME_DIR "YYYY-MM-DD HH:MM" MINUTES [SEED]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "behaviour/object_scripts.h"
#include "behaviour/scene_scripts.h"
#include "core/run_state.h"
#include "sim_options.h"
#include "sim_run.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace {

// The counters grow over the whole run, while the last... fields and speaking hold what the
// previous pass saw, so that main() can spot a change. activityKinds gets one entry per start,
// repeats included.
struct CharacterTally {
    int activities = 0;
    int scripts = 0;
    int lines = 0;
    int lastActivity = 0;
    int lastScript = 0;
    bool speaking = false;
    std::vector<int> activityKinds;
};

// An object or name number out of range gives an empty string, so the result can always be
// printed. The pointer leads into ObjectName and holds only as long as that string is unchanged.
const char* NameOfObject(int objnr) {
    using namespace kelvo;
    if (objnr < 1 || objnr > ObjectMax) return "";
    const int n = Object[objnr].NameIndex;
    return n >= 1 && n < static_cast<int>(ObjectName.size()) ? ObjectName[static_cast<size_t>(n)].c_str() : "";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvo;
    if (argc < 4) {
        std::fprintf(stderr, "usage: island-day GAME_DIR \"YYYY-MM-DD HH:MM\" MINUTES [SEED]\n");
        return 2;
    }
    sim::SimOptions options;
    options.game = argv[1];
    options.start = argv[2];
    options.minutes = std::atoi(argv[3]);
    options.seed = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 1u;
    // The variable is set before the world starts, so the start-up can already read it. The last
    // argument replaces a value the caller may have set.
    setenv("KELVO_SIM_DEBUG", "1", 1);
    // A status other than 0 ends the program with that same status, before any record of the world
    // is used.
    if (const int status = sim::StartSimWorld(options, stderr); status != 0) return status;

    // Actors count from 1, so the list has one entry more than there are actors and entry 0 stays
    // unused.
    std::vector<CharacterTally> tally(static_cast<size_t>(ActorMax + 1));
    std::vector<int> sceneStarts(SceneScript.size(), 0);
    std::array<int, C_PLAYSCENESCRIPTMAX + 1> lastScene = {};
    // A minute has 60000 ms and a pass takes 33, so 60 minutes make 3600000 / 33 = 109090 passes,
    // rounded down. The LL keeps the product out of int, which would overflow from 35792 minutes
    // on.
    const long long passes = 60000LL * options.minutes / 33;
    for (long long pass = 0; pass < passes; ++pass) {
        sim::SimPass();
        for (int a = 1; a <= ActorMax; ++a) {
            CharacterTally& t = tally[static_cast<size_t>(a)];
            const ObjectRecord& o = Object[Actor[a].Object];
            // A start is a change to another activity that is not 0. The sequence 5, 5, 0, 5
            // counts as two starts, because the 0 is remembered as well.
            if (o.Activity != t.lastActivity && o.Activity != 0) {
                ++t.activities;
                t.activityKinds.push_back(o.Activity);
            }
            t.lastActivity = o.Activity;
            const int psn = ObjectScriptSlotOf(Actor[a].Object);
            // Slot 0 means that the object has no script playing, and it counts as script 0. A
            // script that ends and is started again later is therefore counted twice.
            const int script = psn == 0 ? 0 : PlayObjectScript[psn].scriptnr;
            if (script != 0 && script != t.lastScript) ++t.scripts;
            t.lastScript = script;
            const bool speaking = SpeechOf(a).SpeakTimer > 0;
            // A line counts when the timer goes from 0 to above 0 between two passes, so a long
            // line is counted once and not on every pass.
            if (speaking && !t.speaking) ++t.lines;
            t.speaking = speaking;
        }
        for (int psn = 1; psn <= C_PLAYSCENESCRIPTMAX; ++psn) {
            const int scene = PlaySceneScript[psn].Scene;
            // The comparison is per slot, so a scene playing in two slots counts twice. The size
            // check keeps the index inside sceneStarts.
            if (scene != 0 && scene != lastScene[psn] && scene < static_cast<int>(sceneStarts.size()))
                ++sceneStarts[static_cast<size_t>(scene)];
            lastScene[psn] = scene;
        }
    }
    std::printf("%s + %d min, seed %u\n", options.start.c_str(), options.minutes, options.seed);
    for (int a = 1; a <= ActorMax; ++a) {
        const CharacterTally& t = tally[static_cast<size_t>(a)];
        std::printf(
            "  %-12s activities %3d  scripts %3d  lines %3d  active %d  distinct:", NameOfObject(Actor[a].Object),
            t.activities, t.scripts, t.lines, Object[Actor[a].Object].Active ? 1 : 0);
        // Repeats are dropped and the order of first appearance is kept: the starts 4, 7, 4 print
        // the names of 4 and 7.
        std::vector<int> seen;
        for (const int k : t.activityKinds) {
            bool known = false;
            for (const int s : seen) known = known || s == k;
            if (!known) seen.push_back(k);
        }
        for (const int k : seen) std::printf(" %s", Activity[static_cast<size_t>(k)].Name.c_str());
        std::printf("\n");
    }
    // Where each character's script stands at the end (a stuck script shows here).
    for (int a = 1; a <= ActorMax; ++a) {
        const int objnr = Actor[a].Object;
        const int psn = ObjectScriptSlotOf(objnr);
        // A character without a running script has no slot to show and gets no line.
        if (psn == 0) continue;
        const PlayObjectScriptSlot& slot = PlayObjectScript[psn];
        std::printf("  end %-12s script %d line %d/%d opcode %d wait %d timeout %d frozen %d room %d walk %d\n",
                    NameOfObject(objnr), slot.scriptnr, slot.Line, slot.LineMax, slot.Opcode, slot.WaitTimer,
                    slot.Timeout, Object[objnr].Frozen ? 1 : 0, Object[objnr].Room, Actor[a].WalkStep);
    }
    std::printf("  shown room %d, followed actor %d, run mode %d\n", CurrentRoom, FollowActor, RunMode);
    std::printf("  scenes:");
    // Entry 0 is skipped because scene 0 means an empty slot and is never counted.
    for (size_t s = 1; s < sceneStarts.size(); ++s)
        if (sceneStarts[s] != 0) std::printf(" %s x%d,", SceneScript[s].Name.c_str(), sceneStarts[s]);
    std::printf("\n");
    return 0;
}
