// User actions on objects ("Look At", "Use") and the scenes they start.
#pragma once

namespace kelvo {

inline constexpr int kActionLookAt = 1;
inline constexpr int kActionUse = 2;

// A character's current action triple and its marks.
struct ActorAction {
    int ActionObject = 0;  // object acted on
    int ActionKind = 0;    // 1 look at, 2 use
    int Target = 0;        // second object of the action
    bool ActionReady = false;
    bool Pending = false;  // ExecuteAction runs for it in this frame's dispatch
};
// The action of actor a; actors outside the table share a scratch entry.
ActorAction& ActionOf(int actindex);
void ClearActions();

// Runs the scene that matches the actor's pending action.
void ExecuteAction(int actindex);
// Every frame: ExecuteAction for each actor with a pending action (its action
// is then cleared), and the walk through a door under the pointer.
void DispatchPendingActions();
// The followed character stops and goes through the door (a kind-1 "Use" on
// it): the door's link becomes its arrival object and the room change is
// requested. False when the object is no door of type 2 with a link.
bool GoThroughDoor(int door);

}  // namespace kelvo
