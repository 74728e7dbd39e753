/*
 * Draws the overlay texts and runs down the time of the speech slots. DrawTextSlots goes through
 * speech, typed line, heads-up message and hunt score in that order. For speech, SpeechSlotVisible
 * checks the slot and ActorInView its speaker; a slot that is not visible still loses time on
 * logic ticks. While the quit question is shown, DrawTextSlots returns first, so the countdown
 * pauses as well.
 */
#include "overlay/render_text_slots.h"

#include <cmath>

#include "camera/character_cameras.h"
#include "core/environment.h"
#include "core/run_state.h"
#include "overlay/effects_hooks.h"
#include "overlay/render_actors.h"
#include "overlay/render_hunt.h"
#include "overlay/text_overlay.h"
#include "platform/engine_binding.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr TextRgb kTextTable[] = {{0, 0, 0}, {1, 0, 0},          {0, 1, 0}, {1, 1, 0},
                                  {0, 0, 1}, {0.8f, 0.1f, 1.0f}, {0, 1, 1}, {1, 1, 1}};
// The last valid index, 7 for the eight entries, follows the table when entries are added.
constexpr int kTextTableMax = static_cast<int>(sizeof kTextTable / sizeof kTextTable[0]) - 1;

bool ActorInView(int a) {
    if (a < 1 || a > ActorMax || a >= static_cast<int>(Actor.size())) return false;
    const ActorRecord& actor = Actor[a];
    const int objnr = actor.Object;
    if (objnr < 1 || objnr >= static_cast<int>(Object.size()) || Object[objnr].Room != CurrentRoom) return false;
    if (!ActorDrawn(a)) return false;
    const float dx = LiveCamera.CamX - actor.X;
    // Y grows downwards, so subtracting Height measures to the top of the character and not to its
    // base.
    const float dy = LiveCamera.CamY - (actor.Y - actor.Height);
    const float dz = LiveCamera.CamZ - actor.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) < kSpeechRange;
}

void DrawSpeech() {
    for (int slot = C_FIRSTSPEECHSLOT; slot <= C_TEXTSLOTMAX; ++slot) {
        TextSlot& text = TextSlots[slot];
        if (text.Time <= 0) continue;
        if (SpeechSlotVisible(slot)) {
            const int colour = text.Colour;
            // A colour index outside 1..C_TEXTCOLORS sets nothing, and the text is drawn in
            // whatever colour was set last.
            if (colour >= 1 && colour <= C_TEXTCOLORS)
                SetTextColor(TextColor[colour].R, TextColor[colour].G, TextColor[colour].B);
            DrawShadowText(text.X, text.Y, 1.0f, text.Text);
        }
        // The count drops after drawing: a slot with Time 1 is still shown in this frame and is
        // skipped from the next one on.
        if (LogicTicks > 0) --text.Time;
    }
}

void DrawHeadsUpMessage() {
    const TextSlot& message = TextSlots[0];
    if (message.Text[0] == '\0') return;
    const TextRgb c = TextTableColour(message.Colour);
    SetTextColor(c.r, c.g, c.b);
    QX_DrawText(0, message.X, message.Y, 1.0f, 1.0f, message.Text);
}

}  // namespace

TextRgb TextTableColour(int index) {
    // An index of -1 or 8 falls back to entry 7, white, so no index reads outside the table.
    return index >= 0 && index <= kTextTableMax ? kTextTable[index] : kTextTable[kTextTableMax];
}

bool SpeechSlotVisible(int slot) {
    if (slot < C_FIRSTSPEECHSLOT || slot > C_TEXTSLOTMAX) return false;
    const TextSlot& text = TextSlots[slot];
    if (text.Time <= 0) return false;
    return text.ActorNr == 0 || ActorInView(text.ActorNr);
}

void DrawTextSlots() {
    if (QuitConfirm) return;
    DrawSpeech();
    if (!AppInactive) DrawInputLine();
    DrawHeadsUpMessage();
    if (HuntRunning()) DrawHuntScore();
}

}  // namespace kelvo
