// Understanding a typed sentence: it is rewritten into the form the patterns
// are written in, matched against the followed character's entries, and
// handed to the replies; answers to an open question are handled first.
#include <cstring>
#include <string>

#include "behaviour/game_state.h"
#include "behaviour/object_scripts_support.h"
#include "conversation/conversation.h"
#include "conversation/dialogue_db.h"
#include "conversation/sentence_rewriting.h"
#include "conversation/transcript.h"
#include "conversation/variables.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "world/anim_playback.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// An entry with this pattern is a character's fallback: FindEntry notes it and does not test it
// against the sentence.
constexpr const char* kFallbackPattern = "+++";
constexpr const char* kDontAnswer = "Okay then, don't answer my question...";
constexpr const char* kAskAgain = "I asked you a simple yes or no question...";

std::string LowerText(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Leaves room for the closing zero: a text of 300 characters is copied as 255 and the zero.
void CopyToBuffer(char (&buffer)[256], const std::string& text) {
    const size_t n = text.size() < sizeof buffer - 1 ? text.size() : sizeof buffer - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// Says reply line r as the followed character and holds the conversation
// when the entry asks for pauses.
void SayAnswerLine(int r, const DialogueEntry& entry) {
    SpeakReply(FollowObject, r, true);
    TheConversation.CurrentLine = r;
    TheConversation.CurrentSpeaker = FollowObject;
    TheConversation.CurrentListener = FollowActor;
    if (SpeechOf(FollowActor).SpeakTimer != 0 && entry.Pause == 1) StartConversationHold();
}

// The answer to the open question q; true when the sentence has been dealt
// with, false when it goes on to be matched as a sentence of its own.
bool AnswerQuestion(int q, const std::string& sentence) {
    ConversationRun& c = TheConversation;
    const DialogueEntry& question = DialogueDb.Entries[static_cast<size_t>(q)];
    // Searched before the kind of question is known, since both kinds use it: a fitting entry
    // takes precedence over a free answer, but comes after the yes and no words.
    const int f = FindEntry(sentence.c_str());
    if (question.RequiresYesNo == 0) {
        if (f != -1) {
            c.PendingQuestion = 0;
            return false;
        }
        if (const int v = FindVariable(question.SetVar))
            SetReplaceText(v, TakeWords(sentence, question.SetVarWordNr, question.SetVarFormat));
        if (question.IfSetVar != 0)
            SayAnswerLine(question.IfSetVar, question);
        else
            c.PendingQuestion = 0;
        // Understand copies _SETVAR into the variable of this index on the next sentence. With 0
        // the copy goes to record 0, which no name search looks at, so the answer just stored is
        // not overwritten.
        c.SetVarIndex = 0;
        return true;
    }
    int r = 0;
    // Yes is tested first, so a sentence with both a yes and a no word counts as yes. Both come
    // before f, so an answer that happens to fit an entry still answers the question.
    if (IsYes(sentence, DialogueDb)) {
        r = question.IfYes;
    } else if (IsNo(sentence, DialogueDb)) {
        r = question.IfNo;
    } else if (f != -1) {
        // The entry that fits is not played; this remark is said in place of its reply and the
        // question is closed.
        SayText(FollowObject, kDontAnswer);
        c.PendingQuestion = 0;
        return true;
    } else {
        // The question is asked again once the complaint has been said, and
        // stays open for the next sentence.
        SayText(FollowObject, kAskAgain);
        c.CurrentLine = 0;
        c.CurrentSpeaker = FollowObject;
        c.QueuedLine = c.LastReply;
        if (SpeechOf(FollowActor).SpeakTimer != 0 && question.Pause == 1) StartConversationHold();
        return true;
    }
    if (r != 0) {
        SayAnswerLine(r, question);
        c.PendingQuestion = 0;
    } else {
        PlayEntry(0);
    }
    return true;
}

void ReplaceActiveSubjects(std::string& sentence) {
    bool any = false;
    for (int k = 1; k <= C_SUBJECTCLASSMAX; ++k) any = any || DialogueDb.SubjectSlot[static_cast<size_t>(k)] != 0;
    if (!any) return;
    sentence = ReplaceSubjects(sentence, DialogueDb);
    for (int k = 1; k <= C_SUBJECTCLASSMAX; ++k) {
        int& slot = DialogueDb.SubjectSlot[static_cast<size_t>(k)];
        int& turns = DialogueDb.SubjectTurns[static_cast<size_t>(k)];
        // Counted after the replacement, so the last turn still serves its sentence: with 2 turns,
        // two sentences get the name, the count going 2, 1, 0 before the slot is emptied. A slot
        // set with 0 turns is not counted down and stays in force until it is set again.
        if (slot == 0 || turns == 0) continue;
        if (--turns == 0) slot = 0;
    }
}

void TakeSubjects(const DialogueEntry& entry) {
    // The position is the subject class, so the order here has to agree with the classes
    // SubjectSlot is indexed by; index 0 is a filler.
    const int subjects[C_SUBJECTCLASSMAX + 1] = {0, entry.SubjectHim, entry.SubjectHer, entry.SubjectThey,
                                                 entry.SubjectThat};
    for (int k = 1; k <= C_SUBJECTCLASSMAX; ++k) {
        // An entry that gives no subject for a class leaves the class's earlier subject and its
        // remaining turns alone.
        if (subjects[k] == 0) continue;
        DialogueDb.SubjectSlot[static_cast<size_t>(k)] = subjects[k];
        DialogueDb.SubjectTurns[static_cast<size_t>(k)] = entry.SubjectDuration;
    }
}

// The reply line said instead of the entry's reply when the user gives the
// variable a value other than the one given before; 0 otherwise.
int CheckContradiction(const DialogueEntry& entry) {
    const int v = FindVariable(entry.SetVar);
    // Only the target is noted here. The new value stays in _SETVAR, so the old one is still there
    // to compare with below.
    TheConversation.SetVarIndex = v;
    VariableRecord& var = Variable[static_cast<size_t>(v)];
    int r = 0;
    if (v != 0 && !var.ReplaceText.empty() && entry.IfContradictory != 0 && var.UserSet &&
        var.ReplaceText != Variable[VAR_SETVAR].ReplaceText)
        r = entry.IfContradictory;
    // Set after the test above: the first value a user gives replaces a default such as "Visitor"
    // without being a contradiction, and only a later, different one counts. The comparison minds
    // letter case.
    if (v != 0) var.UserSet = true;
    return r;
}

void Capture(int e, const std::string& sentence, std::string pattern) {
    const DialogueEntry& entry = DialogueDb.Entries[static_cast<size_t>(e)];
    const int mode = entry.CaptureMode;
    if (mode == CAPTURE_REST || mode == CAPTURE_BOTH)
        SetReplaceText(VAR_SUBVAR, CaptureRest(sentence, pattern, DialogueDb.OwnerChanges));
    if (mode != CAPTURE_SETVAR && mode != CAPTURE_BOTH) {
        PlayEntry(e);
        return;
    }
    // "my name is _YOURNAME" looks for "my name is".
    const size_t underscore = pattern.find('_');
    // In the example the underscore is at index 11, so 10 characters stay and the blank goes too.
    // A pattern with the underscore at index 0 or 1 is left whole, which also keeps the
    // subtraction from wrapping below zero.
    if (underscore != std::string::npos && underscore + 1 >= 3) pattern.resize(underscore - 1);
    const std::string captured =
        CaptureSetVar(sentence, pattern, entry.SetVarWordNr, entry.SetVarFormat, DialogueDb.OwnerChanges);
    SetReplaceText(VAR_SETVAR, captured);
    // Nothing followed the pattern (a question that waits for a free answer,
    // or "my name is" alone): the stored value stays as it is.
    if (captured.empty()) {
        // _SETVAR is empty now; with an index left standing, Understand would copy that emptiness
        // over the variable on the next sentence.
        TheConversation.SetVarIndex = 0;
        PlayEntry(e);
        return;
    }
    if (const int r = CheckContradiction(entry)) {
        SayAnswerLine(r, entry);
        // Makes this entry the open question, so that the next sentence goes to AnswerQuestion if
        // the entry requires an answer.
        TheConversation.PendingQuestion = e;
        return;
    }
    PlayEntry(e);
}

void TraceStep(const char* step, const std::string& text) {
    if (UnderstandingTrace* trace = TheConversation.Trace) trace->Steps.emplace_back(step, text);
}

void Understand() {
    ConversationRun& c = TheConversation;
    UnderstandingTrace* const trace = c.Trace;
    // Read before any reply can start a hold, because TurnToViewer is given the value from before
    // this sentence.
    const int holdBefore = HoldTimer;
    if (ValidActorNr(FollowActor)) {
        ClearActorText(FollowActor);
        SpeechOf(FollowActor).SpeakTimer = 0;
        // The bubble is already gone, but a sleeping character takes in nothing: the sentence is
        // dropped before any conversation state changes.
        if (LowerText(CurrentAnimName(Actor[static_cast<size_t>(FollowActor)].Anims)) == "sleeping") return;
    }
    // What the character was saying stops with its bubble.
    c.CurrentLine = 0;
    c.QueuedLine = 0;
    c.CommitPending = true;
    c.TranscriptOn = true;

    const std::string normalised = NormaliseInput(InputText);
    TraceStep("normalised", normalised);
    const std::string input = ExpandContractions(normalised, DialogueDb.Contractions);
    TraceStep("contractions", input);
    CopyToBuffer(InputText, input);
    std::string sentence = input;
    // The whole line has to be the word; "quit it" goes on as conversation.
    if (sentence == "quit" || sentence == "q") {
        if (trace) trace->Quit = true;
        QuitConfirm = true;
        if (BookIsOpen()) CloseBook();
        if (ComputerIsOpen()) ComputerOff();
        return;
    }
    if (const size_t dot = sentence.find('.'); dot != std::string::npos) sentence.resize(dot);
    if (const size_t mark = sentence.find('?'); mark != std::string::npos) sentence.resize(mark);
    TraceStep("cut", sentence);

    // The transcript gets the expanded text from before the cut, not the shortened sentence used
    // for matching.
    if (TranscriptWanted()) RecordUserLine(input);
    // Stores what an earlier sentence captured. It has to come before AnswerQuestion, which may
    // write variables and reset the index, and before the capture of this sentence replaces
    // _SETVAR.
    SetReplaceText(c.SetVarIndex, Variable[VAR_SETVAR].ReplaceText);

    const int q = c.PendingQuestion;
    // The range is tested before the entry is read, and 0 means that no question is open. An
    // answer is judged on the sentence as it stands here, before pronouns, values and synonyms are
    // replaced.
    if (q > 0 && q <= DialogueDb.LastEntry() && DialogueDb.Entries[static_cast<size_t>(q)].RequiresAnswer &&
        AnswerQuestion(q, sentence)) {
        if (trace) trace->Question = q;
        return;
    }

    // Subjects come before variables so that a name put in for a pronoun can itself be recognised,
    // for example "Pibbs" as "_PETNAME". The result is what the patterns are tested against.
    ReplaceActiveSubjects(sentence);
    TraceStep("subjects", sentence);
    sentence = RecogniseVariables(sentence);
    TraceStep("variables", sentence);
    sentence = ReplaceSynonyms(sentence, DialogueDb.Synonyms);
    TraceStep("synonyms", sentence);

    int e = FindEntry(sentence.c_str());
    if (e == -1) {
        c.PendingQuestion = 0;
        // Set by the FindEntry call just above. For a character without a fallback entry it is 0,
        // and entry 0 is used.
        e = DialogueDb.FallbackEntry;
        if (trace) trace->Fallback = true;
        if (DebugMode) RecordMissingSentence(sentence);
    }
    if (trace) trace->Entry = e;
    const DialogueEntry& entry = DialogueDb.Entries[static_cast<size_t>(e)];
    const std::string pattern = entry.Pattern[0];
    if (entry.GS != 0) ApplyGameState(entry.GS);
    // Turns the names put in for matching back into values, so that Capture stores text such as
    // "Pibbs" and not "_PETNAME".
    sentence = SubstituteVariables(sentence);
    // Comes after ReplaceActiveSubjects, so the sentence that brings up a subject does not use up
    // one of its turns.
    TakeSubjects(entry);
    Capture(e, sentence, pattern);
    TurnToViewer(holdBefore);
}

}  // namespace

// Returns the first entry in table order that belongs to the followed character, fits the sentence
// and has its conditions met, or -1. FallbackEntry is set on the way and is complete only when the
// result is -1, because a hit ends the search early.
int FindEntry(const char* sentence) {
    DialogueDb.FallbackEntry = 0;
    const std::string_view s(sentence ? sentence : "");
    for (int e = 0; e <= DialogueDb.LastEntry(); ++e) {
        const DialogueEntry& entry = DialogueDb.Entries[static_cast<size_t>(e)];
        if (entry.Actor != FollowActor) continue;
        for (int i = 0; i < entry.PatternCount && i < C_ENTRYPATTERNMAX; ++i) {
            const std::string& pattern = entry.Pattern[static_cast<size_t>(i)];
            if (pattern == kFallbackPattern) {
                // A later fallback entry of the same character overrides an earlier one; patterns
                // listed after the marker in this entry are not tried.
                DialogueDb.FallbackEntry = e;
                break;
            }
            if (!PatternFits(s, pattern, entry.Match)) continue;
            if (entry.GS == 0 || CheckConditions(entry.GS)) return e;
            // The pattern fits but the conditions fail. They belong to the whole entry, so its
            // other patterns could not help and the search moves to the next entry.
            break;
        }
    }
    return -1;
}

void ProcessTypedLine() {
    if (!LineReady) return;
    Understand();
    // Every way out of Understand leads here, so a line typed to a sleeping character or one that
    // asks to quit is used up as well.
    InputText[0] = '\0';
    InputLine[0] = '\0';
    InputLen = 0;
    LineReady = false;
}

}  // namespace kelvo
