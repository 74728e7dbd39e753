#include "material_files.h"

#include <cstdio>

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
[print_01]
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
[water_01]
scroll 0.01 0.006
[sky_01]
ambient 2
id 1
[spark_01]
blend 4
ambient 2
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

// The surfaces of the rooms, tinted per phase. Their colour multiplies their
// texture, so the tint is the light of the hour: the room mesh is drawn in
// white light, and the phase's own light colour reaches only the models and
// characters that carry it. Indoors the rooms are lit by the windows by day
// and by the lamps at night; outdoors by the sky.
const char* const kIndoorSurfaces[] = {
    "floor_wood", "floor_tiles", "floor_carpet", "floor_utility", "wall_plaster", "ceiling",  "door_wood", "wood_dark",
    "wood_light", "fabric_red",  "fabric_blue",  "fabric_green",  "linen_01",     "metal_01", "books_01",  "stone_01",
};
const char* const kOutdoorSurfaces[] = {
    "grass_01",  "meadow_01", "sand_01",  "soil_01",  "path_01",    "rock_01",  "bark_01",
    "leaves_01", "plants_01", "panel_01", "wall_out", "roof_tiles", "plank_01", "concrete_01",
};

struct Tint {
    float r, g, b, a;
};

struct Phase {
    const char* file;
    const char* comment;
    Tint indoor;   // tint of the indoor surfaces
    Tint outdoor;  // tint of the outdoor surfaces
    Tint sky;      // the sky dome over the cloud picture (alpha 0: the picture alone)
    Tint water;
    Tint window;      // glass: a light veil over the island seen through it
    int lampAmbient;  // 0 lit by the room, 1 bright, 2 glowing
    Tint lamp;
    int xlightsAmbient;
    Tint xlights;
};

const Phase kPhases[] = {
    {"morning.mad",
     "Morning: low warm light, pink sky, lamps off",
     {0.98f, 0.88f, 0.76f, 1},
     {1.0f, 0.84f, 0.72f, 1},
     {1.0f, 0.62f, 0.45f, 0.45f},
     {0.95f, 0.85f, 0.78f, 0.85f},
     {1.0f, 0.85f, 0.7f, 0.25f},
     0,
     {1, 0.95f, 0.8f, 1},
     0,
     {0.6f, 0.6f, 0.6f, 1}},
    {"day.mad",
     "Day: clear light, the clouds of the picture, lamps off",
     {1, 1, 1, 1},
     {1, 1, 1, 1},
     {0.55f, 0.75f, 0.95f, 0.0f},
     {1, 1, 1, 0.85f},
     {0.7f, 0.85f, 0.95f, 0.2f},
     0,
     {1, 0.95f, 0.85f, 1},
     0,
     {0.55f, 0.55f, 0.55f, 1}},
    {"sunset.mad",
     "Sunset: golden light, orange sky, lamps and decoration lights on",
     {0.92f, 0.72f, 0.55f, 1},
     {1.0f, 0.7f, 0.48f, 1},
     {1.0f, 0.45f, 0.2f, 0.55f},
     {1, 0.72f, 0.5f, 0.85f},
     {1.0f, 0.6f, 0.35f, 0.3f},
     1,
     {1, 0.85f, 0.55f, 1},
     2,
     {1, 1, 1, 1}},
    {"night.mad",
     "Night: warm lamplight indoors, dark windows, dark blue sky, glowing lamps",
     {0.62f, 0.5f, 0.36f, 1},
     {0.26f, 0.32f, 0.55f, 1},
     {0.04f, 0.07f, 0.2f, 0.96f},
     {0.25f, 0.3f, 0.5f, 0.9f},
     {0.08f, 0.1f, 0.22f, 0.45f},
     2,
     {1, 0.85f, 0.55f, 1},
     2,
     {1, 1, 1, 1}},
};

void Colour(std::string& text, const char* name, const Tint& c, const char* extra = nullptr) {
    char line[160];
    std::snprintf(line, sizeof line, "[%s]\n%scolor %.2f %.2f %.2f %.2f\n", name, extra ? extra : "", c.r, c.g, c.b,
                  c.a);
    text += line;
}

std::string PhaseText(const Phase& p) {
    std::string text = std::string("\n# ") + p.comment + "\n";
    for (const char* name : kIndoorSurfaces) Colour(text, name, p.indoor);
    for (const char* name : kOutdoorSurfaces) Colour(text, name, p.outdoor);
    Colour(text, "sky_01", p.sky);
    Colour(text, "water_01", p.water, "blend 1\n");
    Colour(text, "window_01", p.window, "blend 1\nambient 0\n");
    const std::string lamp = "ambient " + std::to_string(p.lampAmbient) + "\n";
    Colour(text, "lamp_01", p.lamp, lamp.c_str());
    const std::string xlights = "blend 1\nambient " + std::to_string(p.xlightsAmbient) + "\n";
    Colour(text, "xlights", p.xlights, xlights.c_str());
    return text;
}

}  // namespace

const std::vector<std::string>& PhaseMaterialFiles() {
    static const std::vector<std::string> files = {"morning.mad", "day.mad", "sunset.mad", "night.mad"};
    return files;
}

std::string PhaseMaterialText(const std::string& file) {
    for (const Phase& p : kPhases)
        if (file == p.file) return std::string(kCommon) + PhaseText(p);
    return "";
}

}  // namespace kelvo::content
