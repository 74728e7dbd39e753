// Where the characters stand when a room is loaded: a fixed table of places
// per character and time of day, one of which is chosen at random.
#pragma once
#include <array>
#include <vector>

namespace kelvo {

// A place a character may be put at when a room loads.
struct PlacementRow {
    int actindex;      // 0 ends the table
    int object;        // `Object` the character stands at
    int routineStep;   // the scheduler's `RoutineStep` from then on
    int period;        // period bits (TimeMask) the row is for; kAnyPeriod = any
    bool flag;         // copied into the actor's `PlaceFlag` for the view logic
    const char* anim;  // animation started
};

inline constexpr int kAnyPeriod = 63;
// The one row actor 1 takes on a first run without saved state.
inline constexpr int kFirstRunRow = 5;

inline constexpr std::array<PlacementRow, 38> CharacterPlacement = {{
    {1, 38, 5, 1, true, "idle"},   {1, 74, 5, 1, true, "idle"},    {1, 8, 3, 1, false, "idle"},
    {1, 10, 2, 1, false, "idle"},  {1, 59, 1, 1, false, "idle"},   {1, 9, 2, 1, false, "idle"},
    {1, 59, 1, 2, false, "idle"},  {1, 31, 2, 2, false, "idle"},   {1, 38, 5, 4, true, "idle"},
    {1, 74, 5, 4, true, "idle"},   {1, 8, 3, 4, false, "idle"},    {1, 10, 2, 4, false, "idle"},
    {1, 59, 1, 4, false, "idle"},  {1, 63, 2, 4, false, "idle"},   {1, 59, 1, 8, false, "idle"},
    {1, 31, 2, 8, false, "idle"},  {1, 8, 5, 16, false, "idle"},   {1, 10, 2, 16, false, "idle"},
    {1, 59, 1, 16, false, "idle"}, {1, 18, 2, 16, false, "idle"},  {1, 79, 2, 32, false, "sleeping"},
    {5, 62, 5, 63, true, "idle"},  {5, 72, 5, 63, true, "idle"},   {5, 75, 1, 63, false, "idle"},
    {4, 33, 3, 63, false, "idle"}, {4, 50, 5, 63, true, "idle"},   {4, 70, 1, 63, false, "idle"},
    {2, 25, 2, 63, false, "idle"}, {2, 11, 1, 63, false, "idle"},  {2, 41, 5, 63, true, "idle"},
    {2, 69, 5, 63, true, "idle"},  {3, 12, 2, 63, false, "idle"},  {3, 38, 5, 63, true, "idle"},
    {3, 71, 5, 63, true, "idle"},  {18, 16, 2, 63, false, "idle"}, {18, 23, 5, 63, true, "idle"},
    {18, 96, 5, 63, true, "idle"}, {0, 0, 0, 0, false, ""},
}};

// The rows actor actindex may take (row numbers, in table order): those of the
// current period and those for any period; only kFirstRunRow for actor 1 on a
// first run.
std::vector<int> PlacementRowsFor(int actindex, int periodBits, bool firstRun);

// Puts actor actindex at the place of row `row` and starts the row's animation.
void PlaceActorAt(int actindex, int row);

// Every character with a row for the time of day is put at one chosen at
// random; then the followed character's visibility zone is shown and its
// placement flag goes to the view logic.
void PlaceActors();

}  // namespace kelvo
