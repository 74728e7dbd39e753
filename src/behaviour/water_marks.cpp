/*
 * Places the marks that characters leave on floors and water, and moves the ones that change with
 * time. WaterMarksFrame compares a character's feet with the walk-effect box under them, keeps the
 * wet state in TheEffects and starts splashes and ripples. LeaveWetPrint uses up the wet steps
 * granted there, while MoveWaterMarks carries ripples and splashes on until their slots are free
 * again. Both kinds sit in fixed pools, and when a pool is full no new mark appears. Y points
 * down, so subtracting from it lifts a mark.
 */
#include "behaviour/water_marks.h"

#include <cmath>
#include <numbers>

#include "behaviour/actor_movement_walk_effect.h"
#include "behaviour/effect_state.h"
#include "behaviour/footsteps.h"
#include "camera/character_cameras.h"
#include "core/random.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kWetStepsAfterWater = 10;
constexpr int kWetPrintFade = 40;
constexpr int kWaterSwitch = 2;  // `Effect2`: the box is water (splash mesh and ripples)
constexpr int kCountSwitch = 1;  // `Effect1`: the box counts for the characters in it
constexpr int kRippleOneIn = 7;  // a ripple on one frame in seven on average

bool ValidActor(int a) {
    return a >= 1 && a <= ActorMax && a < static_cast<int>(Actor.size());
}

float EffectSizeOf(const ActorRecord& actor) {
    if (actor.Object < 1 || actor.Object >= static_cast<int>(Object.size())) return 1.0f;
    return Object[static_cast<size_t>(actor.Object)].EffectSize;
}

// The foot of this step: the first foot frame is the right foot, the second
// the left; a step the box's beat gives alternates along the ring.
int FootOf(const ActorRecord& actor, int slot) {
    const int f = actor.ShownFrame;
    // A FootFrame1 or FootFrame2 of 0 means none is set; without that test a ShownFrame of 0 would
    // count as a step of that foot.
    if (actor.FootFrame1 != 0 && (f == actor.FootFrame1 || f == actor.FootFrame1 + kFootFrameRepeat)) return 0;
    if (actor.FootFrame2 != 0 && (f == actor.FootFrame2 || f == actor.FootFrame2 + kFootFrameRepeat)) return 1;
    return slot % 2;
}

// A print of the character's step: beside its path by foot, tilted to the floor.
Print MakePrint(const ActorRecord& actor, int foot, float drop) {
    Print p;
    p.Foot = foot;
    p.Room = CurrentRoom;
    // The offset runs along (cos Heading, sin Heading): at heading 0 the right print lies 1.2
    // lower in X and the left 1.2 higher, with Z unchanged.
    const float side = foot == 0 ? -1.2f : 1.2f;
    p.X = actor.X + side * std::sin(kPi / 2.0f - actor.Heading);
    p.Z = actor.Z + side * std::cos(kPi / 2.0f - actor.Heading);
    p.Y = actor.Y - drop;
    p.Heading = actor.Heading;
    // A normal pointing straight up, kept when either engine call is not bound. It gives no tilt:
    // atan2(0, -1) - π is 0, and so is atan2(-1, 0) + π/2.
    float nx = 0.0f, ny = -1.0f, nz = 0.0f;
    if (Engine.QX_GetFloor && Engine.QX_GetLastVector) {
        // The returned height is not used; the query is made for the normal that QX_GetLastVector
        // then hands out, so no other floor query may come between them.
        QX_GetFloor(0, actor.X, actor.Y - 50.0f, actor.Z);
        QX_GetLastVector(&nx, &ny, &nz);
    }
    p.TiltX = std::atan2(nz, ny) - kPi;
    p.TiltZ = std::atan2(ny, nx) + kPi / 2.0f;
    return p;
}

}  // namespace

int RipplesOwnedBy(int actindex) {
    int n = 0;
    for (const auto& r : TheEffects.Ripples)
        if (r.State != 0 && r.Owner == actindex) ++n;
    return n;
}

int SplashesOwnedBy(int actindex) {
    int n = 0;
    for (const auto& s : TheEffects.Splashes)
        if (s.State != SPLASH_FREE && s.Owner == actindex) ++n;
    return n;
}

void LeaveFootprint(int actindex) {
    if (!ValidActor(actindex)) return;
    const ActorRecord& actor = Actor[static_cast<size_t>(actindex)];
    const int slot = TheEffects.FootprintNext;
    TheEffects.Footprints[static_cast<size_t>(slot)] = MakePrint(actor, FootOf(actor, slot), 0.35f);
    TheEffects.FootprintNext = (slot + 1) % kFootprintMax;
    if (TheEffects.FootprintCount < kFootprintMax) ++TheEffects.FootprintCount;
}

bool LeaveWetPrint(int actindex) {
    if (TheEffects.WetSteps <= 0 || actindex != TheEffects.WetActor || !ValidActor(actindex)) return false;
    const ActorRecord& actor = Actor[static_cast<size_t>(actindex)];
    // Ten steps left give slot kWetPrintMax - 10, nine the one after it, and the last step uses
    // slot kWetPrintMax - 1. kWetPrintMax must not be below kWetStepsAfterWater, or the first slot
    // would be negative.
    const int slot = kWetPrintMax - TheEffects.WetSteps;
    Print p = MakePrint(actor, FootOf(actor, slot), 0.45f);
    p.Fade = kWetPrintFade;
    TheEffects.WetPrints[static_cast<size_t>(slot)] = p;
    --TheEffects.WetSteps;
    return true;
}

void SpawnRipple(int actindex) {
    const WalkEffectRecord* box = WalkEffectUnder(actindex);
    if (!box || !ValidActor(actindex) || RipplesOwnedBy(actindex) >= kWaterMarksPerActor) return;
    for (auto& r : TheEffects.Ripples) {
        if (r.State != 0) continue;
        const ActorRecord& actor = Actor[static_cast<size_t>(actindex)];
        r = {};
        r.State = 1;
        r.Owner = actindex;
        r.X = actor.X;
        r.Z = actor.Z;
        r.Y = box->Level - 1.0f;
        r.Angle = kPi / static_cast<float>(Rnd(32)) + actor.Heading;
        r.Size = EffectSizeOf(actor) * 8.0f;
        // MoveWaterMarks takes Step off Size each frame, so Step sets the lifetime: about 25
        // frames while walking (1 / 0.04) and about 12 while standing.
        r.Step = r.Size * (actor.WalkStep != 0 ? 0.04f : 0.083333336f);
        r.DriftX = box->SizeA;
        r.DriftZ = box->SizeB;
        return;
    }
}

void SpawnSplash(int actindex) {
    const WalkEffectRecord* box = WalkEffectUnder(actindex);
    if (!box || !ValidActor(actindex)) return;
    // This comes before the cap on splashes, so the box stays armed for wet prints even when no
    // new splash can be made.
    if (box->Splash) TheEffects.ArmedSplashBox = WalkArea[static_cast<size_t>(actindex)];
    if (SplashesOwnedBy(actindex) >= kWaterMarksPerActor) return;
    for (int i = 0; i < kSplashMax; ++i) {
        auto& s = TheEffects.Splashes[static_cast<size_t>(i)];
        if (s.State != SPLASH_FREE) continue;
        const ActorRecord& actor = Actor[static_cast<size_t>(actindex)];
        const float spread = static_cast<float>(Rnd(400)) * 0.01f;
        // MoveWaterMarks subtracts VX and VZ, so without spread the drop flies along (-sin
        // Heading, cos Heading). Even and odd slots turn the spread to opposite sides.
        const float dir = (kPi - actor.Heading) + (i % 2 == 0 ? -spread : spread);
        const float speed = static_cast<float>(Rnd(80)) * 0.01f * 4.0f;
        s = {};
        s.State = SPLASH_RISING;
        s.Owner = actindex;
        s.X = actor.X;
        s.Y = box->Level;
        s.Z = actor.Z;
        s.VX = std::sin(dir) * speed;
        s.VZ = std::cos(dir) * speed;
        s.VY = 4.0f;
        s.Surface = box->Level;
        s.Peak = box->Level - (static_cast<float>(Rnd(50)) * 0.1f + 2.0f) * 4.0f;
        s.SpinStep = kPi / 16.0f;
        s.Size = (static_cast<float>(Rnd(100)) * 0.01f + 0.5f) * 4.0f;
        s.DriftX = box->SizeA;
        s.DriftZ = box->SizeB;
        return;
    }
}

void WaterMarksFrame(int actindex, bool onWalkBeat) {
    if (!ValidActor(actindex)) return;
    const ActorRecord& actor = Actor[static_cast<size_t>(actindex)];
    const WalkEffectRecord* box = WalkEffectUnder(actindex);
    const int boxNr = box ? WalkArea[static_cast<size_t>(actindex)] : 0;
    // y points down: feet at or below the surface have a larger y.
    const bool wading = box && box->Effect[kCountSwitch] && box->Splash && box->EffectHeight <= actor.Y;
    if (wading) {
        TheEffects.WetSteps = 0;
        TheEffects.WetActor = actindex;
        TheEffects.ArmedSplashBox = boxNr;
        if (onWalkBeat) SpawnSplash(actindex);
    } else if (TheEffects.ArmedSplashBox != 0 && TheEffects.WetActor == actindex) {
        // Out of the water (or up above its surface): the next steps leave wet prints.
        TheEffects.ArmedSplashBox = 0;
        // Clearing ArmedSplashBox makes this happen once per exit; otherwise every dry frame would
        // refill the ten steps.
        TheEffects.WetSteps = kWetStepsAfterWater;
    }
    // Level is tested here, where wading uses EffectHeight, so a box can give ripples without
    // being waded in. Rnd comes last and is drawn only when the other tests pass.
    if (LogicTicks > 0 && box && box->Effect[kWaterSwitch] && box->Level <= actor.Y && Rnd(kRippleOneIn) == 1)
        SpawnRipple(actindex);
}

void MoveWaterMarks(int actindex) {
    for (auto& r : TheEffects.Ripples) {
        if (r.State == 0 || r.Owner != actindex) continue;
        r.X += r.DriftX;
        r.Z += r.DriftZ;
        r.Size -= r.Step;
        if (r.Size <= 0.0f) r = {};
    }
    // The box under the character now, not the one where the drop rose; with none, a landing drop
    // uses its stored Surface.
    const WalkEffectRecord* box = WalkEffectUnder(actindex);
    for (auto& s : TheEffects.Splashes) {
        if (s.State == SPLASH_FREE || s.Owner != actindex) continue;
        switch (s.State) {
            case SPLASH_RISING:
                s.X -= s.VX;
                s.Z -= s.VZ;
                s.Y -= s.VY;
                s.Spin += s.SpinStep;
                // With the surface at 0 and the peak at -10, a VY of 4 gives -4, -8, -12 and the
                // drop turns; falling gives -8, -4, 0, and the sixth pass starts the ring.
                if (s.Y < s.Peak) s.State = SPLASH_FALLING;
                break;
            case SPLASH_FALLING:
                s.X -= s.VX;
                s.Z -= s.VZ;
                s.Y += s.VY;
                s.Spin += s.SpinStep;
                if (s.Y >= s.Surface) {
                    s.State = SPLASH_RING;
                    s.Y = box ? box->EffectHeight - 0.01f : s.Surface;
                    s.Size = 0.1f;
                    s.Growth = 0.05f;
                    s.MaxSize = static_cast<float>(Rnd(5) + 25) * 0.1f;
                    s.RingAmbient = 2.0f;
                    s.RingAmbientStep = 0.2f;
                    s.RingAmbientFloor = -100.0f;
                }
                break;
            default:
                // The ring widens from 0.1 by 0.05 a frame until it passes MaxSize, so one with a
                // MaxSize of 2.5 lasts about 50 frames before its slot is cleared.
                s.Size += s.Growth;
                if (box) s.Y = box->EffectHeight - 0.01f;
                s.X += s.DriftX;
                s.Z += s.DriftZ;
                if (s.RingAmbient > s.RingAmbientFloor) s.RingAmbient -= s.RingAmbientStep;
                if (s.Size > s.MaxSize) s = {};
                break;
        }
    }
}

}  // namespace kelvo
