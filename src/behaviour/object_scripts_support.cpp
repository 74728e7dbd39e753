/*
 * Steps the walks, speech and animations of running scripts, which call in again until a step is
 * over. Walks and speech are polled: WalkCleared looks at WalkStep, ContinueSpeech at the
 * speaker's SpeakTimer. Animations report back instead: StartScriptAnim ties an object to a script
 * number in a link table, and the end of the animation sets AnimDone on the script that waits and
 * frees the link. Object scripts and scene scripts have a table each, so the helpers and hooks
 * exist once per table.
 */
#include "behaviour/object_scripts_support.h"

#include "behaviour/scene_scripts.h"
#include "behaviour/walk_requests.h"
#include "core/random.h"
#include "world/actors.h"
#include "world/anim_models.h"
#include "world/anim_playback.h"
#include "world/speech_slots.h"

namespace kelvo {

bool ValidObjectNr(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

bool ValidActorNr(int actindex) {
    return actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(Actor.size());
}

void WalkScriptActorToObject(int walkerObject, int target, bool faceTarget) {
    const int a = ActorIndexOf(walkerObject);
    if (!ValidActorNr(a) || !ValidObjectNr(target)) return;
    WalkToObject(walkerObject, target);
    ActorRecord& actor = Actor[a];
    actor.TurnAfterWalk = true;
    if (!Object[walkerObject].Frozen) {
        // Room and point are reset together with naming the object, so the stored walk has one
        // target only. A frozen walker skips this block.
        actor.WalkToObjectNr = target;
        actor.WalkToRoom = 0;
        actor.WalkToXYZ = {};
    }
    if (faceTarget) {
        actor.FaceTarget = Object[target].Facing;
        actor.FaceStart = actor.Heading;
    }
}

bool WalkCleared(int actindex) {
    if (!ValidActorNr(actindex)) return true;
    ActorRecord& actor = Actor[actindex];
    // While the actor walks nothing is cleared, because the stored request is still in use.
    if (actor.WalkStep != 0) return false;
    actor.TurnAfterWalk = false;
    actor.WalkToObjectNr = 0;
    actor.WalkToRoom = 0;
    actor.WalkToXYZ = {};
    return true;
}

bool WalkClearedFacing(int actindex, int objnr) {
    if (!WalkCleared(actindex)) return false;
    // An invalid actor also counts as finished in WalkCleared, hence the second check before Actor
    // is indexed.
    if (ValidActorNr(actindex) && ValidObjectNr(objnr)) {
        ActorRecord& actor = Actor[actindex];
        actor.FaceTurning = true;
        // Start and target of the turn get the same value here, whereas WalkScriptActorToObject
        // starts the turn from the current heading.
        actor.FaceTarget = actor.FaceStart = Object[objnr].Facing;
    }
    return true;
}

int PickSequence(int n, int p, int mode, const std::function<bool(int)>& usable) {
    if (n <= 0) return p;
    auto ok = [&](int i) { return !usable || usable(i); };
    int usableCount = 0;
    int onlyUsable = 0;
    for (int i = 1; i <= n; ++i)
        if (ok(i)) {
            ++usableCount;
            onlyUsable = i;
        }
    if (usableCount == 0) return p;
    if (mode == 1) {
        // p itself is not tested again: once no later entry is usable it is kept. Only a p outside
        // 1..n falls back to onlyUsable, which by then holds the last usable entry.
        for (int i = p + 1; i <= n; ++i)
            if (ok(i)) return i;
        return p >= 1 && p <= n ? p : onlyUsable;
    }
    if (mode == 2) {
        for (int step = 1; step <= n; ++step) {
            // Wraps within 1..n: with n = 3 and p = 3 the steps give 1, 2, 3. So p is tried last
            // and repeats only when no other entry is usable.
            const int i = (p + step - 1) % n + 1;
            if (ok(i)) return i;
        }
        return p;
    }
    // Needed before the loop below, which would never end if the one usable entry were p. With two
    // or more, some entry other than p can be drawn. `usable` is asked again there, so its answers
    // must agree with the count above.
    if (usableCount == 1) return onlyUsable;
    for (;;) {
        const int i = Rnd(n);
        if (i != p && ok(i)) return i;
    }
}

int SpeakerOf(int speechLine, int fallback) {
    if (speechLine < 1 || speechLine > SpeechLineMax || speechLine >= static_cast<int>(SpeechLine.size()))
        return fallback;
    const int speaker = SpeechLine[speechLine].Speaker;
    return speaker != 0 ? speaker : fallback;
}

void StartSpeech(int speechLine, int fallbackSpeaker) {
    const int speaker = SpeakerOf(speechLine, fallbackSpeaker);
    const int a = ActorIndexOf(speaker);
    // A speaker without an actor has no bubble or timer to reset, but the line is still said. The
    // reset comes before SaySpeechLine so that it hits the old line and not the new one.
    if (a != 0) {
        ClearActorText(a);
        SpeechOf(a).SpeakTimer = 0;
    }
    SaySpeechLine(speaker, speechLine);
}

void ContinueSpeech(int& speech, bool& speechDone, int& actor, int fallbackSpeaker, bool sayNext) {
    if (speech == 0) return;
    const int speaker = SpeakerOf(speech, fallbackSpeaker);
    const int a = ActorIndexOf(speaker);
    // A running timer holds the chain. A speaker without an actor has no timer, so its line gives
    // way at the next call.
    if (a != 0 && SpeechOf(a).SpeakTimer != 0) return;
    const bool known = speech >= 1 && speech <= SpeechLineMax && speech < static_cast<int>(SpeechLine.size());
    // A line number outside the table has no Next and ends the chain just as sayNext false does.
    // `actor` is then left as it was.
    const int next = known && sayNext ? SpeechLine[speech].Next : 0;
    speech = next;
    if (next == 0) {
        speechDone = true;
        return;
    }
    actor = SpeakerOf(next, fallbackSpeaker);
    SaySpeechLine(actor, next);
}

namespace {

void MarkObjectAnimDone(int slot) {
    if (slot < 1 || slot > C_SCRIPTANIMMAX) return;
    const ScriptAnimSlot& link = ObjectScriptAnim[slot];
    // Links that do not wait end silently. The psn test keeps a free link (psn 0) from marking a
    // script.
    if (link.Wait && link.psn >= 1 && link.psn <= C_PLAYOBJECTSCRIPTMAX) PlayObjectScript[link.psn].AnimDone = true;
}
int ObjectOfObjectAnim(int slot) {
    return slot >= 1 && slot <= C_SCRIPTANIMMAX ? ObjectScriptAnim[slot].Object : 0;
}
void FreeObjectAnim(int slot) {
    if (slot >= 1 && slot <= C_SCRIPTANIMMAX) ObjectScriptAnim[slot] = ScriptAnimSlot{};
}
void MarkSceneAnimDone(int slot) {
    if (slot < 1 || slot > C_SCRIPTANIMMAX) return;
    const ScriptAnimSlot& link = SceneScriptAnim[slot];
    if (link.Wait && link.psn >= 1 && link.psn <= C_PLAYSCENESCRIPTMAX) PlaySceneScript[link.psn].AnimDone = true;
}
int ObjectOfSceneAnim(int slot) {
    return slot >= 1 && slot <= C_SCRIPTANIMMAX ? SceneScriptAnim[slot].Object : 0;
}
void FreeSceneAnim(int slot) {
    if (slot >= 1 && slot <= C_SCRIPTANIMMAX) SceneScriptAnim[slot] = ScriptAnimSlot{};
}

}  // namespace

// Slot numbers alone are ambiguous, since slot 5 exists in both tables, so each table gets its own
// set of functions. Calling this repeatedly just stores the same functions again.
void InstallScriptAnimHooks() {
    ObjectScriptAnimHooks = {MarkObjectAnimDone, ObjectOfObjectAnim, FreeObjectAnim};
    SceneScriptAnimHooks = {MarkSceneAnimDone, ObjectOfSceneAnim, FreeSceneAnim};
}

int StartScriptAnim(ScriptAnimTable& table, bool sceneTable, int psn, int anim, bool wait, int objnr) {
    InstallScriptAnimHooks();
    if (!ValidObjectNr(objnr)) return 0;
    // Only the given table is searched, and links dropped here do not set AnimDone; that is left
    // to the end of an animation.
    for (int s = 1; s <= C_SCRIPTANIMMAX; ++s)
        if (table[s].psn != 0 && table[s].Object == objnr) table[s] = ScriptAnimSlot{};
    int slot = 0;
    for (int s = 1; s <= C_SCRIPTANIMMAX; ++s)
        if (table[s].psn == 0) {
            slot = s;
            break;
        }
    if (slot != 0) table[slot] = ScriptAnimSlot{psn, anim, wait, objnr};

    const char* name = anim >= 0 && anim < static_cast<int>(AnimName.size()) ? AnimName[anim].c_str() : "";
    const int a = Object[objnr].Kind == 2 ? ActorIndexOf(objnr) : 0;
    if (ValidActorNr(a)) {
        ActorRecord& actor = Actor[a];
        // A current animation of 0 is not stored, so an earlier PrevAnim survives.
        if (actor.Anims.CurrentAnim != 0) actor.PrevAnim = actor.Anims.CurrentAnim;
        SelectAnimByName(actor.Anims, name);
        actor.ScriptAnim = true;
    } else {
        const int modelnr = ModelOfObject(objnr);
        if (modelnr >= 1 && modelnr < static_cast<int>(Model.size())) {
            PlayModelAnim(modelnr, name);
            // The model keeps one slot number per table, so a scene link and an object link on the
            // same model do not overwrite each other.
            if (sceneTable)
                Model[modelnr].SceneAnimSlot = slot;
            else
                Model[modelnr].ObjectAnimSlot = slot;
        }
    }
    return slot;
}

void ScriptAnimEnded(int objnr) {
    InstallScriptAnimHooks();
    for (int s = 1; s <= C_SCRIPTANIMMAX; ++s) {
        if (SceneScriptAnim[s].psn != 0 && SceneScriptAnim[s].Object == objnr) {
            // Marking must come before freeing, which wipes the psn and Wait that the mark reads.
            MarkSceneAnimDone(s);
            FreeSceneAnim(s);
        }
        if (ObjectScriptAnim[s].psn != 0 && ObjectScriptAnim[s].Object == objnr) {
            MarkObjectAnimDone(s);
            FreeObjectAnim(s);
        }
    }
    FinishScriptAnim(objnr);
}

}  // namespace kelvo
