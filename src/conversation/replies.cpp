// Answering: a matched entry's scene or reply, the reply's lines said one
// after another, the hold that keeps the followed character facing the user,
// and "_DOING".
#include <cmath>

#include "behaviour/behaviour.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/walk_requests.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "conversation/dialogue_db.h"
#include "conversation/transcript.h"
#include "conversation/variables.h"
#include "core/environment.h"
#include "core/random.h"
#include "core/run_state.h"
#include "world/actors.h"
#include "world/anim_playback.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr float kQuarterTurn = 1.5707964f;

// Line numbers start at 1. Zero and numbers past the last reply line give null, so callers can
// pass a "no line" value without testing it first.
const ReplyLine* LineOf(int line) {
    return line >= 1 && line <= DialogueDb.LastReplyLine() ? &DialogueDb.ReplyLines[static_cast<size_t>(line)]
                                                           : nullptr;
}

bool Speaking(int actindex) {
    return actindex >= 1 && SpeechOf(actindex).SpeakTimer != 0;
}

bool InEncounter(int objnr) {
    if (!ValidObjectNr(objnr)) return false;
    const int act = Object[static_cast<size_t>(objnr)].Activity;
    // The table size is tested besides ActivityMax, so a number within the maximum but past the
    // end of the table is never used as an index.
    return act >= 1 && act <= ActivityMax && act < static_cast<int>(Activity.size()) &&
           Activity[static_cast<size_t>(act)].Encounter;
}

// The reply an entry gives this time, by its sequence mode; 0 when it has
// nothing (more) to say.
int ChooseReply(DialogueEntry& entry) {
    const int n = entry.ReplyCount;
    int& p = entry.NextReply;
    if (n <= 0) return 0;
    switch (entry.Sequence) {
        case SEQUENCE_SEQUENTIAL:
            // NextReply stops at n and stays there: with two replies the calls give Reply[0],
            // Reply[1] and then 0 each time.
            if (p >= n) return 0;
            return entry.Reply[static_cast<size_t>(p++)];
        case SEQUENCE_LOOP: {
            if (p < 0 || p >= n) p = 0;
            const int line = entry.Reply[static_cast<size_t>(p)];
            p = p + 1 >= n ? 0 : p + 1;
            return line;
        }
        case SEQUENCE_LOOPNOTFIRST: {
            if (p < 0 || p >= n) p = 0;
            const int line = entry.Reply[static_cast<size_t>(p)];
            // With three replies the indexes run 0, 1, 2, 1, 2, so the wrap skips the first. A
            // single reply has no second one to go back to and repeats at index 0.
            p = p + 1 >= n ? (n > 1 ? 1 : 0) : p + 1;
            return line;
        }
        default: {
            // The result of Rnd is taken as 1 to n, hence the step down by one. This mode stores
            // its choice in NextReply but does not read it, so the same reply can come twice
            // running.
            const int r = Rnd(n);
            p = r - 1;
            return entry.Reply[static_cast<size_t>(r - 1)];
        }
    }
}

// The speaker of a reply line: its own, or the followed character.
int SpeakerOf(const ReplyLine& line) {
    return line.Speaker != 0 ? line.Speaker : FollowObject;
}

void SayNextLine(int line) {
    const ReplyLine* next = LineOf(line);
    if (!next) return;
    // ConversationUpdate follows Next from CurrentLine and waits for CurrentSpeaker, so both have
    // to change together with the line being said.
    TheConversation.CurrentLine = line;
    TheConversation.CurrentSpeaker = SpeakerOf(*next);
    TheConversation.CurrentListener = ActorIndexOf(TheConversation.CurrentSpeaker);
    SpeakReply(TheConversation.CurrentSpeaker, line, true);
}

// The end of a hold: the character goes back to what it was doing.
void ReleaseHold() {
    ConvHold = false;
    LookAt = false;
    if (!ValidObjectNr(FollowObject)) return;
    ObjectRecord& object = Object[static_cast<size_t>(FollowObject)];
    // Frozen2 outranks the hold: while it is set, neither Frozen nor the walk is touched here.
    if (object.Frozen2) return;
    object.Frozen = false;
    if (InEncounter(FollowObject) || !ValidActorNr(FollowActor)) return;
    RestartWalk(FollowActor);
    ActorRecord& actor = Actor[static_cast<size_t>(FollowActor)];
    // The turn back is made only from "idle". It starts at the present heading, because the
    // character may still be part of the way through its turn to the viewer.
    if (TheConversation.TurnedToViewer && CurrentAnimName(actor.Anims) == "idle") {
        actor.FaceTarget = TheConversation.HeadingBeforeTurn;
        actor.FaceStart = actor.Heading;
        actor.FaceTurning = true;
    }
    TheConversation.TurnedToViewer = false;
}

// Whose speech the transcript takes: the followed character's, while the
// sentence's exchange lasts.
void RecordShownLine(int objnr, const std::string& text) {
    // ConversationUpdate clears TranscriptOn when it commits the exchange, so what the character
    // says after that is not recorded.
    if (objnr != FollowObject || !TheConversation.TranscriptOn || !TranscriptWanted()) return;
    RecordCharacterLine(ActorIndexOf(objnr), text);
}

}  // namespace

// Entry numbers start at 0, unlike reply lines. A scene takes precedence: an entry that has one
// never gets as far as its replies.
void PlayEntry(int e) {
    if (e < 0 || e > DialogueDb.LastEntry()) return;
    DialogueEntry& entry = DialogueDb.Entries[static_cast<size_t>(e)];
    if (entry.Scene != 0) {
        RunScene(entry.Scene, 0);
    } else {
        const int line = ChooseReply(entry);
        // ChooseReply may give 0. SpeakReply then says nothing, and a CurrentLine of 0 leaves
        // ConversationUpdate no chain to follow.
        TheConversation.CurrentLine = line;
        TheConversation.CurrentSpeaker = FollowObject;
        TheConversation.CurrentListener = FollowActor;
        SpeakReply(FollowObject, line, true);
        TheConversation.LastReply = TheConversation.CurrentLine;
    }
    TheConversation.PendingQuestion = e;
    // Tested only after the scene or reply has been started, so an entry that leaves the followed
    // actor silent begins no hold.
    if (Speaking(FollowActor) && entry.Pause == 1) StartConversationHold();
}

// The flag decides what the number means: an index into the dialogue's reply lines, or a line
// number for SaySpeechLine. The gesture is played only when SayLine reports success.
void SpeakReply(int objnr, int line, bool fromDialogue) {
    if (fromDialogue) {
        const ReplyLine* reply = LineOf(line);
        if (!reply || !SayLine(objnr, reply->Text)) return;
        PlaySpeechGesture(ActorIndexOf(objnr), 0);
        return;
    }
    SaySpeechLine(objnr, line);
}

void StartConversationHold() {
    ConvHold = true;
    HoldTimer = kHoldFrames;
    if (ValidObjectNr(FollowObject)) Object[static_cast<size_t>(FollowObject)].Frozen = true;
    // The character looks at the viewer: the camera it is followed by.
    if (FollowActor >= 1 && FollowActor < static_cast<int>(ViewSetup.size())) {
        const CameraSetup& view = ViewSetup[static_cast<size_t>(FollowActor)];
        // The camera position is copied once. ConversationLookAt keeps using this point for the
        // whole hold, except in camera mode 1.
        TheConversation.LookAtPoint = {view.CamX, view.CamY, view.CamZ};
        LookAt = true;
    }
}

// Takes at most one step of the exchange per call, and only while the current speaker is silent:
// first a queued line, then the next line of the reply, then the commit. The hold runs down before
// that test, so it can end in the middle of speech.
void ConversationUpdate() {
    // The timer drops by one per call that has logic ticks, however many there are. From 2, the
    // first such call leaves 1 and the second releases the hold.
    if (LogicTicks > 0 && ConvHold && --HoldTimer <= 0) {
        HoldTimer = 0;
        ReleaseHold();
    }
    ConversationRun& c = TheConversation;
    const int speaker = c.CurrentSpeaker != 0 ? c.CurrentSpeaker : FollowObject;
    if (Speaking(ActorIndexOf(speaker))) return;
    if (c.QueuedLine != 0) {
        const int line = c.QueuedLine;
        // Cleared first so that the line is said once. It becomes the current line, so the rest of
        // the earlier reply is not taken up again.
        c.QueuedLine = 0;
        SayNextLine(line);
        return;
    }
    const ReplyLine* current = LineOf(c.CurrentLine);
    if (current && current->Next != 0) {
        SayNextLine(current->Next);
        return;
    }
    // Reached only when no line is queued or chained, so the captured text gets into its target
    // variable after the last line has been said.
    if (c.CommitPending) {
        c.CommitPending = false;
        c.TranscriptOn = false;
        SetReplaceText(c.SetVarIndex, Variable[VAR_SETVAR].ReplaceText);
    }
}

void ConversationLookAt() {
    if (!ConvHold || !LookAt || !ValidActorNr(FollowActor)) return;
    ActorRecord& actor = Actor[static_cast<size_t>(FollowActor)];
    if (CamMode == 1)
        actor.LookPoint = {FreeCamera.CamX, FreeCamera.CamY, FreeCamera.CamZ};
    else
        actor.LookPoint = TheConversation.LookAtPoint;
    actor.Looking = true;
    actor.LookObject = 0;
}

void SetDoingVariable() {
    std::string doing = "Nothing much";
    if (ValidObjectNr(FollowObject)) {
        const int act = Object[static_cast<size_t>(FollowObject)].Activity;
        if (act >= 1 && act <= ActivityMax && act < static_cast<int>(Activity.size()))
            doing = Activity[static_cast<size_t>(act)].DoingText;
    }
    SetVariableText(VAR_DOING, doing);
}

void TurnToViewer(int holdBefore) {
    // A hold already running must not turn the character again: HeadingBeforeTurn would be
    // overwritten by the heading towards the viewer, and ReleaseHold could not restore the earlier
    // one.
    if (CamMode != 0 || holdBefore != 0 || !ValidActorNr(FollowActor) || InEncounter(FollowObject)) return;
    if (FollowActor >= static_cast<int>(ViewSetup.size())) return;
    const CameraSetup& view = ViewSetup[static_cast<size_t>(FollowActor)];
    if (FollowActor == 3 && view.CamType == 4) return;
    ActorRecord& actor = Actor[static_cast<size_t>(FollowActor)];
    if (CurrentAnimName(actor.Anims) != "idle") return;
    TheConversation.HeadingBeforeTurn = actor.Heading;
    TheConversation.TurnedToViewer = true;
    // Headings lie a quarter turn beyond the atan2 angle: a camera straight along +X gives 0 +
    // 1.5708, one along +Z gives 1.5708 + 1.5708. The sum is not wrapped and can exceed pi.
    actor.FaceTarget = std::atan2(view.CamZ - actor.Z, view.CamX - actor.X) + kQuarterTurn;
    actor.FaceStart = actor.Heading;
    actor.FaceTurning = true;
}

// Connects the conversation to the speech code: spoken text passes through SubstituteVariables,
// and shown lines reach RecordShownLine.
void InstallConversation() {
    Env().variables = &TheConversationVariables();
    SubstituteSpeechText = [](std::string_view text) { return SubstituteVariables(text); };
    SpeechLineShown = RecordShownLine;
}

}  // namespace kelvo
