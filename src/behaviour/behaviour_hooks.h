// What the behaviour layer asks of the layers built on top of it: the main
// loop's list of characters to follow and the renderer's record of who was
// drawn and where each head last turned. Each layer above plugs its entry in at start-up; an entry left empty
// is skipped (or answers "no"), which is also how the tests and the headless
// runs use the behaviour alone.
#pragma once

namespace kelvo {

struct BehaviourUpcalls {
    // `AdjustForNewActors` reset the followed character to actor 1: the list
    // of characters the tour and the icons offer is rebuilt and, on the
    // character camera, the view follows again.
    void (*FollowReset)() = nullptr;
    // Whether actor a was drawn in the last frame; only drawn actors look at
    // things. Empty: nobody was drawn.
    bool (*ActorDrawn)(int a) = nullptr;
    // A look-to box, the free camera or the user's camera became actor a's
    // look-at target: the drawing forgets which target the head last turned
    // to, so the head turns to the new one at once instead of relaxing first.
    void (*ForgetHeadTarget)(int a) = nullptr;
};
inline BehaviourUpcalls BehaviourHooks;

}  // namespace kelvo
