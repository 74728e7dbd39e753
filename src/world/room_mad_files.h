// The time-of-day material file: each day phase has its own set of material
// properties (darker water at night, warmer light at sunset), and "v1_1.mad"
// holds corrections applied on top of whichever phase is loaded.
#pragma once

namespace kelvo {

// Loads the material file of `DayPhase`, then "v1_1.mad"; missing files are skipped.
void LoadMadFile();

}  // namespace kelvo
