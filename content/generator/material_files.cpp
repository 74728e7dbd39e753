#include "material_files.h"

namespace kelvo::content {

namespace {

// Settings shared by every phase.
const char* const kCommon = R"(# Surfaces that never change
[wall_plaster]
id 1
[wall_out]
id 1
[stone_01]
id 1
[shadow_01]
blend 2
ambient 1
[leaves_01]
masked 1
[plants_01]
masked 1
[flame_01]
blend 4
ambient 2
[screen_01]
ambient 1
[book_01]
ambient 1
[blank_01]
ambient 1
[crystal_01]
blend 1
ambient 1
[light_01]
blend 4
ambient 2
[light_02]
blend 4
ambient 2
[light_03]
blend 4
ambient 2
[rain_01]
blend 1
ambient 1
[fx_12]
blend 1
ambient 1
[water_02]
blend 1
ambient 1
scroll 0 -0.8
[mouse_01]
blend 2
noclip 1
[mouse_02]
blend 1
noclip 1
[cam_01]
blend 1
noclip 1
[cam_01b]
blend 1
noclip 1
)";

struct Phase {
    const char* file;
    const char* text;
};

const Phase kPhases[] = {
    {"morning.mad", R"(
# Morning: warm low light on the water, lamps off
[water_01]
blend 1
color 0.95 0.88 0.8 0.85
scroll 0.01 0.006
[window_01]
blend 1
ambient 0
color 1 0.9 0.75 0.4
[lamp_01]
ambient 0
color 1 0.95 0.8
[xlights]
blend 1
ambient 0
color 0.6 0.6 0.6
)"},
    {"day.mad", R"(
# Day: clear water, bright glass, lamps off
[water_01]
blend 1
color 1 1 1 0.85
scroll 0.012 0.008
[window_01]
blend 1
ambient 0
color 0.7 0.85 0.95 0.35
[lamp_01]
ambient 0
color 1 0.95 0.85
[xlights]
blend 1
ambient 0
color 0.55 0.55 0.55
)"},
    {"sunset.mad", R"(
# Sunset: golden water, the lamps and decoration lights come on
[water_01]
blend 1
color 1 0.75 0.55 0.85
scroll 0.01 0.006
[window_01]
blend 1
ambient 0
color 1 0.75 0.5 0.45
[lamp_01]
ambient 1
color 1 0.85 0.55
[xlights]
blend 1
ambient 2
color 1 1 1
)"},
    {"night.mad", R"(
# Night: dark water, windows and lamps glow
[water_01]
blend 1
color 0.35 0.42 0.6 0.9
scroll 0.008 0.004
[window_01]
blend 1
ambient 1
color 1 0.85 0.5 0.7
[lamp_01]
ambient 2
color 1 0.9 0.6
[xlights]
blend 1
ambient 2
color 1 1 1
)"},
};

}  // namespace

const std::vector<std::string>& PhaseMaterialFiles() {
    static const std::vector<std::string> files = {"morning.mad", "day.mad", "sunset.mad", "night.mad"};
    return files;
}

std::string PhaseMaterialText(const std::string& file) {
    for (const Phase& p : kPhases)
        if (file == p.file) return std::string(kCommon) + p.text;
    return "";
}

}  // namespace kelvo::content
