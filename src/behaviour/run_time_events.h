// Run-time events: scenes and scripts started at a room load and at the
// half-hourly refresh, depending on conditions, dates, the time of day, the
// days since the first run and the hours the user was away; they also fill
// the queue of scenes played when the program quits (QuitScene, behaviour.h).
#pragma once

namespace kelvo {

// Fires every event that qualifies now and plays the scenes it started to
// their end. atRoomLoad is true for the room load's check, false for the refresh.
void CheckRunTimeEvents(bool atRoomLoad);

// The room load's entry (RoomHooks.CheckRoomLoadEvents).
void CheckRoomLoadEvents();

// The hours-away test of an event with (awayMin, awayMax): -1 in either field
// lifts it; without a saved game only (0, 0) passes besides that; with one,
// 0 leaves that side open.
bool AwayTestPasses(int awayMin, int awayMax, int hoursAway, bool savedGameLoaded);

// The scene slot the event's scene got in the latest check (0 = none).
int RunTimeEventSceneSlot(int event);

}  // namespace kelvo
