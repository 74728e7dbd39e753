/*
 * Names the object under the pointer and places that name in text slot 0. UpdatePointerLabel takes
 * the wording from PointerLabelText, has the engine measure it, and lets PointerLabelX fit it into
 * the layout. It only fills the slot and draws nothing itself.
 */
#include "overlay/render_label.h"

#include <algorithm>
#include <cstdio>

#include "core/environment.h"
#include "core/input_state.h"
#include "core/render_state.h"
#include "overlay/picking.h"
#include "platform/engine_binding.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr int kLayoutWidth = 640;
constexpr int kLabelRightMargin = 5;
constexpr int kLabelLeftmost = 1;
constexpr int kLabelAbovePointer = 50;

}  // namespace

const char* PointerLabelText() {
    if (PickedObject == 0 || InputLen != 0) return "";
    const int name = PickedCopy.NameIndex;
    if (name < 0 || name >= static_cast<int>(ObjectName.size())) return "";
    const char* label = ObjectName[static_cast<std::size_t>(name)].c_str();
    if (LabelVariableText) {
        if (const char* value = LabelVariableText(label)) return value;
    }
    return label;
}

int PointerLabelX(int mouseX, int labelWidth) {
    // A label 100 wide at pointer x 600 starts at 535 (640 - 105). One 700 wide would start at
    // -65, so the outer max moves it to 1.
    return std::max(kLabelLeftmost, std::min(mouseX, kLayoutWidth - (labelWidth + kLabelRightMargin)));
}

void UpdatePointerLabel(int colour) {
    if (CutsceneMode || BookIsOpen() || ComputerIsOpen()) return;
    TextSlot& slot = TextSlots[0];
    std::snprintf(slot.Text, sizeof slot.Text, "%s", PointerLabelText());
    slot.Colour = static_cast<unsigned char>(colour);
    // The width comes from the stored text, because snprintf may have cut the label to the slot's
    // size.
    const int width = QX_TextLenFont(slot.Text, 0);
    slot.X = static_cast<float>(PointerLabelX(MouseX, width));
    slot.Y = static_cast<float>(MouseY - kLabelAbovePointer);
}

}  // namespace kelvo
