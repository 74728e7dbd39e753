#include "behaviour/scene_scripts.h"

#include <algorithm>
#include <cstdio>

#include "behaviour/game_state.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/scene_actions.h"
#include "behaviour/scene_scripts_ops.h"
#include "camera/character_cameras.h"
#include "core/logging.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "world/actors.h"

namespace kelvo {
namespace {

const ScriptRecord* SceneOf(int scene) {
    if (scene < 1 || scene > SceneScriptMax || scene >= static_cast<int>(SceneScript.size())) return nullptr;
    return &SceneScript[scene];
}

// The followed character's view set-up, or nullptr before one is followed.
CameraSetup* FollowedView() {
    if (FollowActor < 1 || FollowActor >= static_cast<int>(ViewSetup.size())) return nullptr;
    return &ViewSetup[static_cast<size_t>(FollowActor)];
}

// The scenes queued behind this one on the same object and action move up
// one place; a scene at the head of its queue (1) already may run and stays
// there, so a queue number never drops to 0, where nothing would run it.
// The end of a scene the user's character started keeps the action the user
// chose meanwhile: a click made while such a scene plays (the hero's walk to
// his desk after the welcome, say) is carried out once it ends, not lost.
void EndScene(int psn) {
    PlaySceneScriptSlot& slot = PlaySceneScript[psn];
    for (int other = 1; other <= PlaySceneScriptMax; ++other) {
        PlaySceneScriptSlot& s = PlaySceneScript[other];
        if (other == psn || s.Scene == 0) continue;
        if (s.ActionObject == slot.ActionObject && s.ActionKind == slot.ActionKind && s.Queue > 1) --s.Queue;
    }
    if (slot.ShowsPicture) PictureMode = false;
    slot = PlaySceneScriptSlot{};
    CutsceneMode = false;
    CameraOverride = false;
    KeyWait = false;
    if (CameraSetup* view = FollowedView()) *view = SavedView;
}

}  // namespace

std::string_view SceneCode(int scene) {
    const ScriptRecord* script = SceneOf(scene);
    if (!script) return {};
    return std::string_view(script->Code).substr(0, static_cast<size_t>(std::max(script->ByteCount, 0)));
}

bool SceneExclusive(int scene) {
    const ScriptRecord* script = SceneOf(scene);
    return script && script->NoInterrupt;
}

int SceneSlotOf(int scene) {
    for (int psn = 1; psn <= PlaySceneScriptMax; ++psn)
        if (PlaySceneScript[psn].Scene == scene && scene != 0) return psn;
    return 0;
}

int TakeSceneSlot() {
    int free = 0;
    for (int psn = 1; psn <= PlaySceneScriptMax; ++psn)
        if (PlaySceneScript[psn].Scene == 0) free = psn;
    if (free == 0 && PlaySceneScriptMax < C_PLAYSCENESCRIPTMAX) free = ++PlaySceneScriptMax;
    return free;
}

void PrepareSceneSlot(int psn, int scene) {
    PlaySceneScriptSlot& slot = PlaySceneScript[psn];
    const int target = slot.ActionTarget;
    slot = PlaySceneScriptSlot{};
    slot.ActionTarget = target;
    slot.Scene = scene;
    slot.LineMax = LineMax(ScriptKind::Scene, SceneCode(scene));
    slot.Queue = 1;
    if (const CameraSetup* view = FollowedView()) SavedView = *view;
}

int RunScene(int scene, int gs) {
    if (!SceneOf(scene)) return 0;
    const int followedKind = ActionOf(FollowActor).ActionKind;
    int psn = SceneSlotOf(scene);
    if (psn == 0) {
        for (int s = 1; s <= PlaySceneScriptMax; ++s) {
            const PlaySceneScriptSlot& busy = PlaySceneScript[s];
            if (busy.Scene != 0 && busy.ActionKind == followedKind && SceneExclusive(busy.Scene)) return 0;
        }
        psn = TakeSceneSlot();
    }
    if (psn == 0) return 0;
    if (gs != 0) ApplyGameState(gs);
    char trace[kTraceLineSize];
    std::snprintf(trace, sizeof trace, "     RunScene(): matchscene=%d - '%s'", scene, SceneOf(scene)->Name.c_str());
    Trace(trace);

    PrepareSceneSlot(psn, scene);
    PlaySceneScriptSlot& slot = PlaySceneScript[psn];
    slot.StartActor = FollowActor;
    slot.ActionObject = ActionOf(FollowActor).ActionObject;
    slot.ActionKind = followedKind;
    LastScene = scene;
    NextSceneInstruction(psn);
    return psn;
}

void NextSceneInstruction(int psn) {
    if (psn < 1 || psn > C_PLAYSCENESCRIPTMAX) return;
    PlaySceneScriptSlot& slot = PlaySceneScript[psn];
    if (slot.Scene == 0) return;
    // Scene scripts in the shared stepping: an instruction without an actor
    // acts on the followed character, and a scene that runs out ends.
    static const ScriptInterpreter kSceneScripts = {
        ScriptKind::Scene,
        [](int n) { return SceneCode(PlaySceneScript[n].Scene); },
        [](int) { return FollowObject; },
        ExecuteSceneInstruction,
        [](int n) { EndScene(n); },
    };
    StepScript(kSceneScripts, slot, psn);
}

void TickSceneScripts() {
    for (int psn = 1; psn <= PlaySceneScriptMax; ++psn) {
        PlaySceneScriptSlot& slot = PlaySceneScript[psn];
        if (slot.Scene == 0 || slot.Held || slot.Queue != 1) continue;
        if (slot.Speech != 0)
            ContinueSpeech(slot.Speech, slot.SpeechDone, slot.Actor, FollowObject, slot.Scene == LastScene);
        if (SceneInstructionDone(psn)) NextSceneInstruction(psn);
    }
}

bool SceneSlotPlaying(int psn) {
    return psn >= 1 && psn <= C_PLAYSCENESCRIPTMAX && PlaySceneScript[psn].Scene != 0;
}

void ClearSceneScripts() {
    PlaySceneScript.fill(PlaySceneScriptSlot{});
    PlaySceneScriptMax = 0;
    SceneScriptAnim.fill(ScriptAnimSlot{});
    LastScene = 0;
    KeyWait = false;
    SavedView = CameraSetup{};
}

}  // namespace kelvo
