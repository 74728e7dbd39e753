/*
 * Puts a character's line on screen as a bubble of text slots and takes it away when the speech
 * timer runs out. SayLine prepares the text, wraps and measures it, places the block over the
 * projected head and fills one slot per wrapped line. The timer in the actor's ActorSpeech entry
 * blocks further lines until CountDownSpeakTimers brings it to 0 and frees the slots.
 * FollowHeadWithSpeech uses the stored line count and width to place the same block again as the
 * head moves. SaySpeechLine adds a gesture once the line has been accepted.
 */
#include "world/speech_slots.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "core/random.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/actors.h"
#include "world/anim_playback.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr float kLayoutW = 640.0f;
constexpr float kLayoutH = 480.0f;
constexpr int kSpeechFont = 0;

bool ValidObject(int objnr) {
    // Index 0 is no object; both the declared maximum and the real vector size must allow the
    // number before Object is indexed.
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

bool ValidActor(int actindex) {
    return actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(Actor.size());
}

int MeasureText(const std::string& text) {
    // An installed measure wins over the engine's. With neither, "Hello." counts as 6 * 8 = 48
    // pixels.
    if (MeasureSpeechText) return MeasureSpeechText(text);
    if (Engine.QX_TextLenFont) return QX_TextLenFont(text.c_str(), kSpeechFont);
    return 8 * static_cast<int>(text.size());
}

// The head point of the actor in the 640 x 480 layout; the middle of the
// screen when there is no engine to project with.
void HeadOnScreen(const ActorRecord& actor, float& x, float& y) {
    x = kLayoutW / 2;
    y = kLayoutH / 2;
    if (!Engine.QX_ScreenPoint) return;
    float sx = 0.0f;
    float sy = 0.0f;
    QX_ScreenPoint(actor.X, actor.Y - actor.Height, actor.Z, &sx, &sy);
    // On a screen 1280 wide, a projected 960 becomes 960 * 640 / 1280 = 480. An unset screen size
    // leaves the value unscaled and avoids a division by zero.
    x = ScreenW > 0 ? sx * kLayoutW / static_cast<float>(ScreenW) : sx;
    y = ScreenH > 0 ? sy * kLayoutH / static_cast<float>(ScreenH) : sy;
}

// The text colour of a character: its `TextColor` when that is a colour of the
// table, else colour 1, so a code outside the table never reads past it.
int ColourOf(const ActorRecord& actor) {
    return actor.SpeechColour >= 1 && actor.SpeechColour <= C_TEXTCOLORS ? actor.SpeechColour : 1;
}

// Gesture codes of the hero's scene lines and the animations they play.
const char* GestureAnim(int code) {
    static const char* const names[] = {"scratch_head", "hands_on_hips", "hand_to_mouth", "reach_out",
                                        "twiddle",      "hit_enter",     "back_to_start", "reach_down",
                                        "get_back_up",  "twiddle_loop"};
    // Code 2 is the first name and 11 the last; other codes fall back to scratch_head.
    return code >= 2 && code <= 11 ? names[code - 2] : names[0];
}

bool ShowsGesture(const ActorRecord& actor) {
    if (actor.ScriptAnim) return true;
    const std::string current = CurrentAnimName(actor.Anims);
    for (int code = 2; code <= 11; ++code)
        if (current == GestureAnim(code)) return true;
    return false;
}

// Line `line` of a block at (x, y) and `width` pixels: centred in the block,
// one line height below the previous line. An X or Y of exactly 0 is stored as
// 1 (0 reads as "no position" elsewhere).
void PlaceLine(TextSlot& slot, float x, float y, int width, int line) {
    const float lineX = x + static_cast<float>(width - slot.Width) / 2;
    const float lineY = y + static_cast<float>(line * kSpeechLineHeight);
    slot.X = lineX == 0.0f ? 1.0f : lineX;
    slot.Y = lineY == 0.0f ? 1.0f : lineY;
}

}  // namespace

ActorSpeech& SpeechOf(int actindex) {
    if (actindex < 1 || actindex > 100000) {
        // The scratch entry is reset at each such request, so nothing written to it carries over
        // to the next.
        TheSpeech.Speakers[0] = ActorSpeech{};
        return TheSpeech.Speakers[0];
    }
    // Growing the vector can move its entries, so a reference from an earlier call must not be
    // used after a call with a higher index.
    if (static_cast<int>(TheSpeech.Speakers.size()) <= actindex)
        TheSpeech.Speakers.resize(static_cast<size_t>(actindex) + 1);
    return TheSpeech.Speakers[static_cast<size_t>(actindex)];
}

void ClearSpeechStates() {
    // Only the scratch entry remains; SpeechOf creates the others again as silent when asked. The
    // text slots are left as they are.
    TheSpeech.Speakers.assign(1, ActorSpeech{});
    TheSpeech.LastGesture = 0;
}

int AddTextSlot(int actindex, float x, float y, int width, std::string_view text, int colour, int time) {
    int slot = C_FIRSTSPEECHSLOT;
    for (int s = C_FIRSTSPEECHSLOT; s <= C_TEXTSLOTMAX; ++s) {
        if (TextSlots[s].Time == 0) {
            slot = s;
            break;
        }
    }
    TextSlot& t = TextSlots[slot];
    // The text is cut to 255 bytes to leave room for the closing zero.
    const size_t n = std::min(text.size(), sizeof t.Text - 1);
    std::memcpy(t.Text, text.data(), n);
    t.Text[n] = '\0';
    t.Time = time;
    t.X = x == 0.0f ? 1.0f : x;
    t.Y = y == 0.0f ? 1.0f : y;
    t.Width = width;
    t.ActorNr = actindex;
    t.Colour = static_cast<unsigned char>(colour);
    return slot;
}

void ClearActorText(int actindex) {
    for (int s = C_FIRSTSPEECHSLOT; s <= C_TEXTSLOTMAX; ++s)
        if (TextSlots[s].ActorNr == actindex) TextSlots[s] = TextSlot{};
}

void ClearTextSlots() {
    for (TextSlot& slot : TextSlots) slot = TextSlot{};
}

void EmptyTextSlot(int slot) {
    if (slot >= 0 && slot <= C_TEXTSLOTMAX) TextSlots[slot] = TextSlot{};
}

std::string PrepareSpeechText(std::string_view text) {
    // 254 characters and an added full stop make 255, which is what a text slot can hold.
    std::string out(text.substr(0, 254));
    if (out.empty()) return out;
    // Characters up to code 64 get no full stop, among them digits, blanks and punctuation such as
    // "!" and "?". "hello" becomes "Hello.".
    if (static_cast<unsigned char>(out.back()) > 64) out += '.';
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

int SpeechFrames(std::string_view text) {
    const int blanks = static_cast<int>(std::count(text.begin(), text.end(), ' '));
    // Two blanks mean 3 words and 90 frames; a single word is raised from 30 to 60, and from 10
    // words on it stays at 300.
    return std::clamp((blanks + 1) * kSpeechFramesPerWord, kSpeechFramesMin, kSpeechFramesMax);
}

// `line` holds finished words and `word` the one being built, so closing a line never splits a
// word. With a limit of 20, "Hello there my friend" reaches 18 columns after the blank behind
// "my", as a blank adds 2. The "i" of "friend" makes 21, so "Hello there my" is closed and the
// count restarts at 3 for "fri".
std::vector<std::string> WrapColumns(std::string_view text, int columnsMax) {
    std::vector<std::string> lines;
    std::string line;
    std::string word;
    int columns = 0;
    auto close = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        line.clear();
        columns = 0;
    };
    for (char c : text) {
        if (c == ' ') {
            line += word;
            line += ' ';
            word.clear();
            columns += 2;
        } else {
            word += c;
            ++columns;
        }
        // A word longer than the limit on an empty line has nothing to close before it, so it
        // stays whole.
        if (columns > columnsMax && !line.empty()) {
            close();
            columns = static_cast<int>(word.size());
        }
    }
    line += word;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) close();
    return lines;
}

int WrapSpeech(std::string_view text, std::string lines[C_SPEECHLINEMAX]) {
    const std::vector<std::string> wrapped = WrapColumns(text, C_WRAPCOLUMNS);
    // Lines beyond the eighth are dropped, and array entries from the returned count on are left
    // untouched.
    const int count = std::min(static_cast<int>(wrapped.size()), C_SPEECHLINEMAX);
    for (int i = 0; i < count; ++i) lines[i] = wrapped[static_cast<size_t>(i)];
    return count;
}

void PlaceSpeechBlock(float headX, float headY, int width, int lines, float& x, float& y) {
    const float w = static_cast<float>(width);
    x = headX - w / 2;
    // The block's lower edge ends one line height above the head: two lines over a head at y 200
    // start at 140 and end at 180.
    y = headY - 2.0f * kSpeechLineHeight - static_cast<float>(lines - 1) * kSpeechLineHeight;
    if (y < 0) {
        y = 0;
        if (x >= kLayoutW / 2) x -= w;
    }
    if (x < 0) x = 4;
    if (x + w > kLayoutW) x = kLayoutW - w - 4;
}

bool SayLine(int objnr, std::string_view text) {
    if (text.empty() || !ValidObject(objnr) || Object[objnr].Kind != 2) return false;
    const int a = ActorIndexOf(objnr);
    if (!ValidActor(a)) return false;
    ActorSpeech& speech = SpeechOf(a);
    // This check comes before the substitution and SpeechLineShown, so a line refused because the
    // character is still speaking is not reported.
    if (speech.SpeakTimer != 0) return false;

    const std::string substituted = SubstituteSpeechText ? SubstituteSpeechText(text) : std::string(text);
    if (SpeechLineShown) SpeechLineShown(objnr, substituted);
    const std::string shown = PrepareSpeechText(substituted);
    if (shown.empty()) return false;
    std::string lines[C_SPEECHLINEMAX];
    const int count = WrapSpeech(shown, lines);
    int widths[C_SPEECHLINEMAX] = {};
    int width = 0;
    for (int i = 0; i < count; ++i) {
        widths[i] = MeasureText(lines[i]);
        // The widest line sets the block width, within which the others are centred.
        width = std::max(width, widths[i]);
    }
    float headX = 0.0f;
    float headY = 0.0f;
    HeadOnScreen(Actor[a], headX, headY);
    float x = 0.0f;
    float y = 0.0f;
    PlaceSpeechBlock(headX, headY, width, count, x, y);

    speech.SpeakTimer = SpeechFrames(shown);
    speech.Lines = count;
    speech.Width = width;
    const int colour = ColourOf(Actor[a]);
    for (int i = 0; i < count; ++i) {
        // The position is only a placeholder: PlaceLine needs the slot's Width, which AddTextSlot
        // stores, and then sets the real one.
        const int slot = AddTextSlot(a, 0.0f, 0.0f, widths[i], lines[i], colour, speech.SpeakTimer);
        PlaceLine(TextSlots[slot], x, y, width, i);
    }
    return true;
}

void FollowHeadWithSpeech(int actindex) {
    if (!ValidActor(actindex)) return;
    const ActorSpeech& speech = SpeechOf(actindex);
    if (speech.SpeakTimer == 0) return;
    float headX = 0.0f;
    float headY = 0.0f;
    HeadOnScreen(Actor[actindex], headX, headY);
    float x = 0.0f;
    float y = 0.0f;
    PlaceSpeechBlock(headX, headY, speech.Width, speech.Lines, x, y);
    int line = 0;
    for (int s = C_FIRSTSPEECHSLOT; s <= C_TEXTSLOTMAX; ++s) {
        TextSlot& slot = TextSlots[s];
        if (slot.Time == 0 || slot.ActorNr != actindex) continue;
        // The line number advances only for this actor's busy slots, so other speakers' slots in
        // between leave no gap.
        PlaceLine(slot, x, y, speech.Width, line++);
    }
}

void PlaySpeechGesture(int actindex, int code) {
    if (actindex != 1 || !ValidActor(actindex)) return;
    if (code == 0) {
        if (ShowsGesture(Actor[actindex]) || Rnd(3) != 1) return;
        // The result is code 2 or 3, scratch_head or hands_on_hips.
        code = Rnd(2) + 1;
    }
    // A random pick equal to the last gesture also plays nothing. LastGesture stays until another
    // code is played or ClearSpeechStates resets it.
    if (code < 2 || code == TheSpeech.LastGesture) return;
    TheSpeech.LastGesture = code;
    SelectAnimByName(Actor[actindex].Anims, GestureAnim(code));
}

bool SayText(int objnr, std::string_view text) {
    return SayLine(objnr, text);
}

bool SaySpeechLine(int objnr, int speechLine) {
    if (speechLine < 1 || speechLine > SpeechLineMax || speechLine >= static_cast<int>(SpeechLine.size())) return false;
    const SpeechLineRecord& line = SpeechLine[speechLine];
    if (!SayLine(objnr, line.Text)) return false;
    PlaySpeechGesture(ActorIndexOf(objnr), line.Gesture);
    return true;
}

void CountDownSpeakTimers() {
    // Entry 0 is the scratch entry and belongs to no actor, so counting starts at 1.
    for (size_t a = 1; a < TheSpeech.Speakers.size(); ++a) {
        ActorSpeech& speech = TheSpeech.Speakers[a];
        if (speech.SpeakTimer <= 0) continue;
        // The slots' own Time is not lowered here; it is the speaker's timer that ends the whole
        // bubble at once.
        if (--speech.SpeakTimer == 0) ClearActorText(static_cast<int>(a));
    }
}

}  // namespace kelvo
