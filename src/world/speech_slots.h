// Speech on screen: the text slots that hold what the characters say (and the
// heads-up message in slot 0), each character's speech timer, and the routines
// that wrap a line into a bubble over the speaker's head.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

inline constexpr int C_TEXTSLOTMAX = 50;     // slots 0..50
inline constexpr int C_FIRSTSPEECHSLOT = 2;  // slot 0 is the heads-up message, slot 1 stays free
inline constexpr int C_SPEECHLINEMAX = 8;    // wrapped lines of one bubble
inline constexpr int C_WRAPCOLUMNS = 20;     // a line is closed once it passes this many columns
inline constexpr int kSpeechLineHeight = 20;
inline constexpr int kSpeechFramesPerWord = 30;
inline constexpr int kSpeechFramesMin = 60;
inline constexpr int kSpeechFramesMax = 300;

struct TextSlot {
    char Text[256] = {};
    int Time = 0;  // frames left to show; 0 = free
    float X = 0.0f;
    float Y = 0.0f;
    int Width = 0;
    int ActorNr = 0;  // whose speech it is; 0 = nobody's
    unsigned char Colour = 0;
};

// The speaking state of one character.
struct ActorSpeech {
    int SpeakTimer = 0;     // frames until the next line may show; 0 = silent
    int Lines = 0;          // lines of the text on show
    int Width = 0;          // its width in layout pixels
    bool KeepFace = false;  // keep the talking face material after speaking (object scripts switch it)
};

// Everything on screen that is spoken: the text slots, each character's
// speaking state (index = actor; entry 0 is a scratch entry for numbers
// outside the table) and the hero's last gesture.
struct SpeechState {
    TextSlot TextSlots[C_TEXTSLOTMAX + 1];
    std::vector<ActorSpeech> Speakers = std::vector<ActorSpeech>(1);
    int LastGesture = 0;
};
inline SpeechState TheSpeech;
inline auto& TextSlots = TheSpeech.TextSlots;
// The state of actor a; actors outside the table share a scratch entry.
ActorSpeech& SpeechOf(int actindex);
void ClearSpeechStates();

// Stores a line in the first speech slot (2 upwards) whose Time is 0, or in
// slot 2 when all are busy. An X or Y of exactly 0 is stored as 1 (0 reads as
// "no position" elsewhere).
int AddTextSlot(int actindex, float x, float y, int width, std::string_view text, int colour, int time);
// Frees every speech slot of the actor.
void ClearActorText(int actindex);
// Frees every text slot (a room load), or one slot.
void ClearTextSlots();
void EmptyTextSlot(int slot);

// Shows a text over the head of the object's character: the text is
// substituted, ends with a full stop, starts with a capital, is wrapped into at
// most 8 lines and placed inside the 640 x 480 layout; the speech timer runs
// 30 frames per word (60..300). Empty texts, objects that are no characters and
// characters still speaking are ignored. Returns true when the line is shown.
bool SayLine(int objnr, std::string_view text);
// A literal text (the fixed sentences of scripts and of the dialogue).
bool SayText(int objnr, std::string_view text);
// A SpeechLine of the world data, with the gesture it names.
bool SaySpeechLine(int objnr, int speechLine);
// Moves the bubble of a speaking character to where its head is now: the
// block is placed again over the projected head and the actor's slots, in slot
// order, are its lines, each centred and one line height below the previous.
void FollowHeadWithSpeech(int actindex);
// The hero (actor 1) plays gesture `code` (2..11) while speaking; code 0 means
// "none named": one time in three, while no other gesture shows, he scratches
// his head or puts his hands on his hips. The gesture used last is not repeated.
void PlaySpeechGesture(int actindex, int code);

// Every frame: each running speech timer drops by 1; reaching 0 frees the
// actor's slots.
void CountDownSpeakTimers();

// The parts of SayLine that need no engine, for the tests.
std::string PrepareSpeechText(std::string_view text);  // full stop and capital
int SpeechFrames(std::string_view text);               // (blanks + 1) x 30 within 60..300
// Wraps by columns: a blank counts as a column of its own, and once the count
// passes 20 the line is closed (a word being built goes on in the next line).
int WrapSpeech(std::string_view text, std::string lines[C_SPEECHLINEMAX]);
// The same wrapping for a line of any width and length (the computer's texts).
std::vector<std::string> WrapColumns(std::string_view text, int columnsMax);
// Top-left corner of a block of `lines` lines and `width` pixels over a head
// projected to (headX, headY), kept inside the layout.
void PlaceSpeechBlock(float headX, float headY, int width, int lines, float& x, float& y);

// Seams for what other parts provide: the substitution of variables (the
// dialogue's variables, identity until they exist) and the width of a text in
// the speech font (the engine's measure when it is bound, else 8 per character).
inline std::function<std::string(std::string_view)> SubstituteSpeechText;
inline std::function<int(const std::string&)> MeasureSpeechText;
// Told of every line SayLine shows, substituted but not yet given its full
// stop (the conversation's transcript).
inline std::function<void(int objnr, const std::string& text)> SpeechLineShown;

}  // namespace kelvo
