// The conversation subsystem as the main loop sees it: the sentence the user
// typed is understood (typed_line.cpp), answered (replies.cpp) and, with
// "Record Script" on, written to the transcript (transcript.cpp).
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/conversation_state.h"
#include "world/speech_slots.h"

namespace kelvo {

// Frames a conversation hold lasts after the reply that started it.
inline constexpr int kHoldFrames = 360;

// What understanding one sentence did, recorded only when a trace is set
// (the dialogue tool's "why" and its regression runs).
struct UnderstandingTrace {
    // Each rewriting step's name and the sentence after it, in order.
    std::vector<std::pair<std::string, std::string>> Steps;
    bool Quit = false;
    int Question = 0;  // the open question the sentence was taken as an answer to, 0 = none
    int Entry = -1;    // the entry matched (or the fallback), -1 = none
    bool Fallback = false;
};

// The conversation's own state between sentences and frames. The typed line
// and the hold itself sit in the session (core/conversation_state.h), where
// the input handling, the cameras and the look-at rules read them.
struct ConversationRun {
    // The entry played last (0 = none); an open question when that entry
    // requires an answer.
    int PendingQuestion = 0;
    // First line of the reply chosen for the entry played last.
    int LastReply = 0;
    // The variable the captured value ("_SETVAR") goes to at the next commit;
    // 0 is the scratch record.
    int SetVarIndex = 0;
    // Set for every sentence; the commit and the end of the transcript's
    // part of the exchange wait until the reply has been said.
    bool CommitPending = false;
    bool TranscriptOn = false;
    // The reply line being said, who says it and to whom.
    int CurrentLine = 0;
    int CurrentSpeaker = 0;
    int CurrentListener = 0;
    // A reply line to say as soon as the speaker is silent (the question asked
    // again after "I asked you a simple yes or no question...").
    int QueuedLine = 0;
    // The point the followed character looks at during the hold.
    std::array<float, 3> LookAtPoint{};
    // The heading the followed character had before it turned to the viewer.
    float HeadingBeforeTurn = 0.0f;
    bool TurnedToViewer = false;
    // Filled by ProcessTypedLine when set; the program leaves it unset.
    UnderstandingTrace* Trace = nullptr;
};

// The program's conversation; a test assigns a fresh ConversationRun{}.
inline ConversationRun TheConversation;

// Start-up: the variables' starting values and the drone's status.
void SetupSubstituteVars();
// Loads the dialogue file; false when it cannot be read.
bool LoadDialogue(const char* fileName, bool fromBank);

// Once per frame, when at least the typed sentence's turn has come: handles
// the line the input handling made ready (LineReady), if any.
void ProcessTypedLine();
// The entry of the followed character that the rewritten sentence fits, or -1
// (FallbackEntry of DialogueDb then names the character's fallback entry).
int FindEntry(const char* sentence);

// Plays entry e: its scene, or one of its replies said by the followed character.
void PlayEntry(int e);
// Says reply line `line` (fromDialogue) or scene line `line` for the object's
// character, with the hero's gestures.
void SpeakReply(int objnr, int line, bool fromDialogue);
// Holds the followed character in the conversation for kHoldFrames frames.
void StartConversationHold();
// Every frame among the updates: the hold runs down and the reply's further
// lines are said one after another.
void ConversationUpdate();
// During a hold, the followed character looks at the viewer.
void ConversationLookAt();
// The followed character, idle and not yet in a hold (holdBefore 0), turns to
// face the camera it is followed by.
void TurnToViewer(int holdBefore);
// "_DOING" becomes the followed object's activity text, or "Nothing much".
void SetDoingVariable();

// The variables and the speech substitution and transcript wired to the lower
// layers (start-up, through InstallLayerHooks; tests that run the program's
// wiring).
void InstallConversation();

}  // namespace kelvo
