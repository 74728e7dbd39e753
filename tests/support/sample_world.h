// A generated world that fills every group of the game data file, with the
// values that make reading and writing go wrong when mishandled: empty strings,
// empty sub-lists, texts past the 9-character key wrap, negative and fractional
// numbers, code bytes above 127, full fixed-capacity lists. Used by tests, the
// benchmark and as the fuzzer's seed; `scale` multiplies the record counts.
#pragma once

namespace kelvo {

void BuildSampleWorld(int scale = 1);

}  // namespace kelvo
