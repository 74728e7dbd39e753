/*
 * Runs the conversation code outside the game: it resets the global state, builds a bare world
 * with the characters in one room, loads a dialogue file and then feeds sentences in and gathers
 * the answers. StartDialogue has to succeed before Say is used, since it fills the tables and
 * installs the listener for spoken lines. That listener appends to shownLines, which Say empties
 * before a sentence and copies once the reply has run out. Because all of this lives in globals,
 * only one dialogue can run at a time.
 */
#include "dialogue_driver.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "behaviour/time_variables.h"
#include "behaviour/time_words.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "conversation/dialogue_db.h"
#include "conversation/variables.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "core/session.h"
#include "host/random.h"
#include "world/actors.h"
#include "world/day_clock.h"
#include "world/room_lists.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo::tool {
namespace {

// The characters as the dialogue file names them: the object number is the
// one its reply lines are said by.
struct Character {
    const char* Name;
    int Object;
};
// The index is the actor number, so the empty first row keeps real characters starting at 1.
// kCharacterCount leaves that row out, and kLastObject is the highest object number here, 45,
// which sizes the object table. A new character can change both.
constexpr Character kCharacters[] = {
    {"", 0}, {"kelvo", 1}, {"pibbs", 6}, {"rollo", 35}, {"grampa", 36}, {"dalmo", 43}, {"plodderhorn", 45},
};
constexpr int kCharacterCount = 6;
constexpr int kLastObject = 45;

// A reply chain is at most 20 lines of 300 frames; anything longer is a fault
// of the driver, not of the file.
constexpr int kFrameLimit = 20000;

// The game variable the "does not hold" game states test against.
constexpr int kNeverVar = 1;

// What SayLine showed during the sentence being handled.
std::vector<std::string> shownLines;

void BuildCharacters() {
    // The tables are counted from 1, hence the extra element. Object numbers between the
    // characters stay as blank records.
    Object.assign(kLastObject + 1, ObjectRecord{});
    ObjectMax = kLastObject;
    Actor.assign(kCharacterCount + 1, ActorRecord{});
    ActorMax = kCharacterCount;
    for (int a = 1; a <= kCharacterCount; ++a) {
        ObjectRecord& object = Object[static_cast<size_t>(kCharacters[a].Object)];
        object.Kind = 2;
        // Every character shares room 1, which is also made the current room below.
        object.Room = 1;
        object.Active = true;
        Actor[static_cast<size_t>(a)].Object = kCharacters[a].Object;
    }
    SetupActors();
    CurrentRoom = 1;
    SizeCharacterCameras();
}

// Game state n holds unless `holds` is false: an empty condition holds, one
// testing a game variable for a value it never has does not.
void SetGameState(int n, bool holds) {
    // Numbers below 1 name no state and are passed over, so entries whose GS is 0 need no check in
    // SetupGameStates.
    if (n < 1) return;
    if (static_cast<int>(Condition.size()) <= n) Condition.resize(static_cast<size_t>(n) + 1);
    if (ConditionMax < n) ConditionMax = n;
    ConditionRecord& record = Condition[static_cast<size_t>(n)];
    // Slot 0 of Test is a filler, so the test added below lands at index 1 and TestMax counts from
    // there. Starting afresh each time lets a later "yes" undo an earlier "no" for the same state.
    record.Test.assign(1, ConditionTestRecord{});
    record.TestMax = 0;
    if (holds) return;
    record.Test.push_back({kNeverVar, 1, 0, 1});
    record.TestMax = 1;
}

void SetupGameStates() {
    GameVar.assign(kNeverVar + 1, GameVarRecord{});
    GameVarMax = kNeverVar;
    // Every state the dialogue refers to starts out as holding. The state file is read afterwards
    // and can switch single ones off.
    for (const DialogueEntry& entry : DialogueDb.Entries) SetGameState(entry.GS, true);
}

// The carriage return is trimmed too, so files with Windows line ends read the same. A text of
// blanks gives an empty string.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "GS N yes|no" and "_VARIABLE value" lines; "#" starts a comment line.
bool ReadStateFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    for (int lineNr = 1; std::getline(in, line); ++lineNr) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const std::string where = path + ":" + std::to_string(lineNr) + ": ";
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "GS") {
            int n = 0;
            std::string value;
            // Numbers below 1 are refused here with a message, because SetGameState would ignore
            // them silently.
            if (!(words >> n >> value) || n < 1 || (value != "yes" && value != "no")) {
                error = where + "expected \"GS NUMBER yes|no\"";
                return false;
            }
            SetGameState(n, value == "yes");
            continue;
        }
        const int var = ExactVariable(key);
        if (var == 0) {
            error = where + "\"" + key + "\" is neither GS nor a variable name";
            return false;
        }
        // Everything after the name is the value, with inner spaces kept: "_VARIABLE two words"
        // stores "two words". A name alone stores an empty text.
        SetReplaceText(var, Trimmed(line.substr(key.size())));
    }
    return true;
}

bool SetClockVariables(const std::string& text, std::string& error) {
    std::tm tm{};
    if (!ParseIslandTime(text, tm)) {
        error = "bad time \"" + text + "\" (expected \"YYYY-MM-DD HH:MM\")";
        return false;
    }
    // The clock is changed only after the text has parsed, and before SetTimeVariables is called.
    NowTm = tm;
    SetTimeVariables();
    return true;
}

bool Speaking() {
    for (int a = 1; a <= kCharacterCount; ++a)
        if (SpeechOf(a).SpeakTimer != 0) return true;
    return false;
}

// Whether the conversation still has a line to say or a value to commit.
bool ReplyGoesOn() {
    const ConversationRun& c = TheConversation;
    // A character still speaking, a queued line or a value waiting to be committed each keep the
    // reply alive, even when no further line follows.
    if (Speaking() || c.QueuedLine != 0 || c.CommitPending) return true;
    const int line = c.CurrentLine;
    // The range test guards the index. A current line with a Next keeps the reply going through
    // the moment when nobody is speaking.
    return line >= 1 && line <= DialogueDb.LastReplyLine() &&
           DialogueDb.ReplyLines[static_cast<size_t>(line)].Next != 0;
}

// Copies the texts, so a snapshot stays as it was while the conversation changes the variables.
// Element 0 stays empty because the variables count from 1.
std::array<std::string, C_VARIABLEMAX + 1> VariableValues() {
    std::array<std::string, C_VARIABLEMAX + 1> values;
    for (int k = 1; k <= C_VARIABLEMAX; ++k)
        values[static_cast<size_t>(k)] = Variable[static_cast<size_t>(k)].ReplaceText;
    return values;
}

}  // namespace

const char* CharacterName(int actor) {
    return actor >= 1 && actor <= kCharacterCount ? kCharacters[actor].Name : "";
}

bool ParseIslandTime(const std::string& text, std::tm& out) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char tail = 0;
    // The final %c detects anything after the minutes: "2001-05-06 10:30" fills five fields, one
    // more character makes six and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) != 5)
        return false;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || hour < 0 ||
        minute < 0)
        return false;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // Calendar arithmetic only (no time zone): timegm fills in the weekday.
    std::tm copy = tm;
    // timegm moves impossible dates on: 30 February 2023 becomes 2 March, so the day no longer
    // matches and the date is refused. Times before 1970 still work, since the error value -1 is
    // 23:59:59 and the seconds here are always 0.
    if (timegm(&copy) == static_cast<std::time_t>(-1) || copy.tm_mday != day) return false;
    out = copy;
    return true;
}

bool StartDialogue(const std::string& path, const DriverOptions& options, DialogueIssues& issues, std::string& error) {
    // Clears what an earlier dialogue may have left in the globals, before anything below fills
    // them again.
    TheWorld = World{};
    TheSession = Session{};
    TheRoom = LoadedRoom{};
    TheCameras = CameraState{};
    DialogueDb = DialogueData{};
    TheVariables = VariableTable{};
    TheConversation = ConversationRun{};
    ClearTextSlots();
    ClearSpeechStates();
    win::SeedRandom(options.Seed);
    // The tool answers on standard output; it writes no transcript.
    RecordScript = false;

    BuildCharacters();
    // Loading can return true and still have recorded errors, so both are checked. The issues go
    // back to the caller for the details.
    if (!LoadDialogueFile(path.c_str(), DialogueDb, &issues) || HasDialogueErrors(issues)) {
        error = "cannot load " + path;
        return false;
    }
    InstallConversation();
    // The transcript's hook stays; the tool listens as well.
    const auto transcript = SpeechLineShown;
    // The earlier hook is captured by value, so it is still called after SpeechLineShown has been
    // overwritten. The listener keeps the line as PrepareSpeechText returns it.
    SpeechLineShown = [transcript](int objnr, const std::string& text) {
        if (transcript) transcript(objnr, text);
        shownLines.push_back(PrepareSpeechText(text));
    };
    SetupSubstituteVars();
    InitDroneStatus();
    // Needs the loaded entries, as it takes the state numbers from them. The state file comes
    // after this and the clock, so its values win over both.
    SetupGameStates();
    if (!SetClockVariables(options.Time, error)) return false;
    if (!options.StateFile.empty() && !ReadStateFile(options.StateFile, error)) return false;
    return FollowCharacter(1);
}

bool FollowCharacter(int actor) {
    // An unknown number leaves the followed character as it was. FollowActor and FollowObject are
    // set together because they describe the same character.
    if (actor < 1 || actor > kCharacterCount) return false;
    FollowActor = actor;
    FollowObject = kCharacters[actor].Object;
    SetDoingVariable();
    return true;
}

int FollowedCharacter() {
    return FollowActor;
}

Exchange Say(const std::string& sentence) {
    // The input line hands the sentence over lower-cased.
    std::string lower = sentence;
    // Only A to Z are changed; all other bytes pass through, whatever the locale.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // A sentence longer than the buffer is cut to fit and still ends in a null character.
    std::snprintf(InputText, sizeof InputText, "%s", lower.c_str());
    LineReady = true;

    UnderstandingTrace trace;
    // The conversation holds a pointer to this local, so it must be set back to null before Say
    // returns.
    TheConversation.Trace = &trace;
    // Emptied before the sentence is processed, because lines may already be shown during
    // ProcessTypedLine.
    shownLines.clear();
    const auto before = VariableValues();
    ProcessTypedLine();
    TheConversation.Trace = nullptr;

    Exchange exchange;
    exchange.Quit = trace.Quit;
    exchange.Question = trace.Question;
    exchange.Entry = trace.Entry;
    exchange.Fallback = trace.Fallback;
    exchange.Steps = std::move(trace.Steps);
    if (exchange.Quit) {
        QuitConfirm = false;  // the tool asks nothing; the sentence is reported
        return exchange;
    }
    // A scene belongs to an entry, so it is looked up only when no question was chosen and the
    // entry number lies inside the table.
    if (exchange.Question == 0 && exchange.Entry >= 0 && exchange.Entry <= DialogueDb.LastEntry())
        exchange.Scene = DialogueDb.Entries[static_cast<size_t>(exchange.Entry)].Scene;

    // The frames of the reply: timers count down, the chain goes on.
    for (int frame = 0; frame < kFrameLimit && ReplyGoesOn(); ++frame) {
        // Each turn stands for one frame of one tick. The timers count down first, so
        // ConversationUpdate sees their values for this frame. 20 lines of 300 frames make 6000,
        // well under kFrameLimit.
        LogicTicks = 1;
        CountDownSpeakTimers();
        ConversationUpdate();
    }
    exchange.Lines = shownLines;
    const auto after = VariableValues();
    // Compares the values from before the sentence with those after the whole reply. A variable
    // that was changed and then set back is not reported.
    for (int k = 1; k <= C_VARIABLEMAX; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (before[i] != after[i]) exchange.Changes.push_back({Variable[i].VarName, before[i], after[i]});
    }
    return exchange;
}

// Gives one line for each exchange, such as "entry=12 | first / second". A scene takes the place
// of the spoken lines, as in "entry=12 | scene=3", and a reply without lines ends after the bar.
std::string RunLine(const Exchange& exchange) {
    if (exchange.Quit) return "QUIT";
    std::string line = "entry=" + std::to_string(exchange.Played()) + " |";
    if (exchange.Question == 0 && exchange.Scene != 0) return line + " scene=" + std::to_string(exchange.Scene);
    for (size_t i = 0; i < exchange.Lines.size(); ++i) line += (i == 0 ? " " : " / ") + exchange.Lines[i];
    return line;
}

}  // namespace kelvo::tool
