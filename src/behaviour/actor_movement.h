// Actor movement: every frame each walking actor turns towards its next
// waypoint, takes a step scaled by the frame time, follows the floor, slides
// along walls and exclusion boxes, keeps out of other actors' way and recovers
// when it gets stuck. The routines here are the ones other parts call; the
// steps themselves live in actor_movement_*.cpp, one concern per file.
#pragma once

namespace kelvo {

inline constexpr float kFullTurn = 6.2831855f;   // 2 pi: headings are kept in 0..kFullTurn
inline constexpr float kHalfTurn = 3.1415927f;   // pi
inline constexpr float kNoFloorY = 10000.0f;     // a floor query that found nothing
inline constexpr float kMinProbeHeight = 90.0f;  // floor searches start at least this far above the feet
inline constexpr int kMaterialBlocked = 1;       // material id an actor may neither stand on nor pass
// The highest rise one step may climb. The floor search starts at head height,
// so without a limit a walker brushing past a mailbox, a leaning trunk or an
// eave would be lifted onto it; a stair riser is far lower than this.
inline constexpr float kMaxStepUp = 50.0f;

// Whether an actor standing at oldY may take floor height newY (y grows
// downwards); actors with FreeFloor climb anything.
inline bool ClimbAllowed(bool freeFloor, float oldY, float newY) {
    return freeFloor || oldY - newY <= kMaxStepUp;
}

// UpdateActors (behaviour.h) runs once per frame for actors 1..ActorMax.

// One frame of walking for an actor whose WalkStep is not 0.
void WalkStepActor(int actindex);
// Turns the actor a fifth of the way to FaceTarget; true once the turn is complete.
bool TurnToFace(int actindex);
// Keeps the actor's object in front of it, its own exclusion box under it.
void SyncActorObject(int actindex);
// Start-up, after SetupActors: every character's object stands in front of
// its actor before anything reads it (the scheduler's first pass, characters
// in the room not on screen, hidden ones).
void PlaceActorObjects();
// The idle animation: steps the current animation once per logic tick while
// the actor is not walking, and hands a finished script animation back.
void AnimateIdle(int actindex);
// The divisor the heading difference is divided by each frame.
float TurnDivisor(float turnFactor, float frameFactor);
// Steps the walking actor's frames once per logic tick of this frame: through
// its walk cycle (`WalkFirst` .. `WalkLast`) when it has one, else its current
// animation. Every new frame asks for a footstep, which sounds on the frames
// a foot lands.
void AdvanceActorFrames(int actindex);

// Whether the actor's spoken line is still on show.
bool ActorSpeaking(int actindex);

}  // namespace kelvo
