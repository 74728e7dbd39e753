/*
 * Turns the mouse state into actions: following another character, pressing a book or computer
 * button, changing the camera, or sending the followed character to the picked object.
 * PointerActions handles one frame. For a camera or world click it only leaves a mark in CamMod,
 * while book and computer buttons leave a command number or choose a category. Camera changes set
 * CamMode first and then call EnterFreeCamera or ViewFollow to set up the view.
 */
#include "session/pointer_actions.h"

#include <cstdio>

#include "behaviour/picked_object.h"
#include "behaviour/scene_actions.h"
#include "behaviour/walk_requests.h"
#include "core/environment.h"
#include "core/conversation_state.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "session/camera_keys.h"
#include "session/free_camera.h"
#include "session/icon_bar.h"
#include "session/main_loop.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

void ColorPointer(bool overButton) {
    const int mat = QX_GetMatNum("mouse_02");
    if (mat > 0) QX_SetMatProperty(mat, overButton ? "color 0 1 0" : "color 1 1 0");
}

// An object or name index out of range gives an empty text, and name index 0 counts as no name.
// The pointer belongs to the ObjectName entry, so use it before that table changes.
const char* ObjectLabel(int objnr) {
    if (objnr < 1 || objnr > ObjectMax) return "";
    const int n = Object[static_cast<size_t>(objnr)].NameIndex;
    return n >= 1 && n < static_cast<int>(ObjectName.size()) ? ObjectName[static_cast<size_t>(n)].c_str() : "";
}

// An activity number of 0 or beyond ActivityMax counts as no activity, so the table is not read
// for it.
bool InEncounterActivity(int objnr) {
    if (objnr < 1 || objnr > ObjectMax) return false;
    const int act = Object[static_cast<size_t>(objnr)].Activity;
    return act >= 1 && act <= ActivityMax && Activity[static_cast<size_t>(act)].Encounter;
}

}  // namespace

// Areas are tried in table order, so where two share an edge the earlier one wins. The result is
// one above the array index, which leaves 0 free for no hit.
int ButtonAt(const ScreenArea* areas, int count, int x, int y) {
    for (int i = 0; i < count; ++i)
        if (areas[i].Contains(x, y)) return i + 1;
    return 0;
}

void SwitchToCharacter(int actindex) {
    if (actindex < 1 || actindex > ActorMax) return;
    ConvHold = false;
    LookAt = false;
    HoldTimer = 0;
    const int oldObject = FollowObject;
    if (oldObject >= 1 && oldObject <= ObjectMax) {
        ObjectRecord& old = Object[static_cast<size_t>(oldObject)];
        // The old character is let go while FollowObject and FollowActor still name it. Frozen2
        // keeps it frozen, and a character in an encounter activity does not get its walk
        // restarted.
        if (!old.Frozen2) old.Frozen = false;
        if (!InEncounterActivity(oldObject) && FollowActor >= 1 && FollowActor <= ActorMax) RestartWalk(FollowActor);
    }
    FollowObject = Actor[static_cast<size_t>(actindex)].Object;
    FollowActor = actindex;
    // The trace (and tron.log of a debug run) tells which character a click
    // made the followed one; scripted runs check it.
    char line[kTraceLineSize];
    std::snprintf(line, sizeof line, "SwitchToCharacter(): actindex=%d - Object: %s (%d)", actindex,
                  ObjectLabel(FollowObject), FollowObject);
    Trace(line);
    // FollowActor must already be the new one here, because the list leaves that actor out and
    // takes the old one back in.
    BuildSelectableActors();
    CamMode = 0;
    ViewFollow();
}

void PointerActions() {
    MouseLook = false;
    if (InputLen > 0 || HuntRunning()) return;
    const bool book = BookIsOpen();
    const bool computer = ComputerIsOpen();
    int bookButton = 0, computerButton = 0;
    if (book) {
        bookButton = ButtonAt(kBookButtons, 3, MouseX, MouseY);
        ColorPointer(bookButton != 0);
    } else if (computer) {
        computerButton = ButtonAt(kComputerButtons, 8, MouseX, MouseY);
        ColorPointer(computerButton != 0);
    }

    // LeftClickHandled makes one click out of a held button: as long as it stays set, later frames
    // skip this block.
    if ((MouseButtons & MB_LEFT_HELD) && !LeftClickHandled) {
        LeftClickHandled = true;
        if (IconBar.highlighted != 0) SwitchToCharacter(IconBar.highlighted);
        // With the book or the computer open a click is for their buttons
        // alone: the object picked before they opened is not used again (its
        // scene would open them afresh), nor is the camera switched behind them.
        if (!book && !computer)
            CamMod = kCameraButton.Contains(MouseX, MouseY) ? CAMMOD_CAMERA_CLICK : CAMMOD_WORLD_CLICK;
        if (book && bookButton != 0) {
            // Button 1 gives command 3, button 2 gives 1 and button 3 gives 2. Slot 0 only fills
            // the place of "no button", which the condition above keeps out.
            static const int kBookCommands[4] = {0, 3, 1, 2};
            BookCommand = kBookCommands[bookButton];
        }
        if (computer && computerButton != 0) {
            static const int kComputerCommands[5] = {0, 3, 1, 2, 4};
            // Buttons 5 to 8 are the category tabs: a new category opens at once.
            if (computerButton <= 4)
                ComputerCommand = kComputerCommands[computerButton];
            else
                ChooseComputerCategory(computerButton - 4);
        }
    }

    if (!book && !computer) {
        if (MouseButtons & MB_RIGHT_HELD) {
            // The set-up runs only when the free camera is not on yet. Without this test every
            // frame of the hold would put the camera back at its start; later frames just set
            // MouseLook again.
            if (CamMode != 1) {
                SetFollowedFarPlane();
                CamMode = 1;
                EnterFreeCamera();
            }
            MouseLook = true;
        }
        // The bar moves at most one step a frame, however many ticks are due, and stands still on
        // a frame without a tick.
        if (LogicTicks > 0) IconBarStep();
    }
}

void ActOnPicked() {
    if (PickedObject <= 0 || FollowActor < 1 || FollowActor > ActorMax) return;
    StopWalk(FollowActor);
    ActorAction& action = ActionOf(FollowActor);
    // Resetting the whole record first keeps fields of an earlier action from mixing with the new
    // one, as only the object and the kind are set below.
    action = ActorAction{};
    action.ActionObject = PickedObject;
    action.ActionKind = kActionUse;
    const ActorRecord& walker = Actor[static_cast<size_t>(FollowActor)];
    char line[kTraceLineSize];
    std::snprintf(line, sizeof line, "ActOnPicked(): actindex=%d at %3.2f,%3.2f,%3.2f uses %s (%d)", FollowActor,
                  walker.X, walker.Y, walker.Z, ObjectLabel(PickedObject), PickedObject);
    Trace(line);
    WalkToObject(FollowObject, PickedObject);
    // Stored as the character's walk, so a restarted walk (after a scene took
    // the character over) repeats the clicked one, not an older scripted one.
    if (FollowObject >= 1 && FollowObject <= ObjectMax && !Object[FollowObject].Frozen) {
        ActorRecord& actor = Actor[static_cast<size_t>(FollowActor)];
        actor.WalkToObjectNr = PickedObject;
        // Room and coordinates are cleared so that the object is the only target left in the
        // stored walk.
        actor.WalkToRoom = 0;
        actor.WalkToXYZ = {};
    }
}

// Any mode other than 0 leads back to the character camera, not just the free camera's 1.
void ToggleCamera() {
    if (BookIsOpen()) return;
    if (CamMode == 0) {
        SetFollowedFarPlane();
        CamMode = 1;
        EnterFreeCamera();
    } else {
        CamMode = 0;
        ViewFollow();
    }
}

}  // namespace kelvo
