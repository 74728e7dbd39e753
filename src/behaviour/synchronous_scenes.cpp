/*
 * Ticks the scene scripts in a loop until the given slots are free or the step limit is reached,
 * then restores the frame's tick count.
 */
#include "behaviour/synchronous_scenes.h"

#include "behaviour/behaviour.h"
#include "core/logging.h"
#include "core/run_state.h"

namespace kelvo {
namespace {

bool AnyPlaying(std::span<const int> slots) {
    for (const int slot : slots)
        if (slot != 0 && SceneSlotPlaying(slot)) return true;
    return false;
}

}  // namespace

int PlayScenesToEnd(std::span<const int> slots, const char* who) {
    const int savedTicks = LogicTicks;
    LogicTicks = 1;
    int steps = 0;
    bool playing = true;
    while (playing) {
        // Checked before the tick, so one more tick runs after the last scene has ended, and it is
        // not counted in steps.
        playing = AnyPlaying(slots);
        TickSceneScripts();
        if (playing && ++steps >= kSynchronousSceneStepLimit) {
            if (DebugMode)
                LogPrintf("> %s: scenes still playing after %d steps, the frame loop plays them on\n", who, steps);
            break;
        }
    }
    LogicTicks = savedTicks;
    return steps;
}

}  // namespace kelvo
