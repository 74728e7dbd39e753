// Door passage: a walk whose next waypoint lies in another room goes through
// the door at the waypoint reached. The followed actor asks for a room change
// (the room is loaded at the end of the frame); any other actor steps through
// at once.
#pragma once

namespace kelvo {

// Called when the actor has reached waypoint WalkStep; true when it passed a
// door (WalkStep then names the waypoint on the far side).
bool PassDoor(int actindex);

// PrepareRoomChange (behaviour.h): readies the followed actor for the room
// change requested this frame.

}  // namespace kelvo
