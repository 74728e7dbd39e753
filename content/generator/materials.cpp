/*
 * Keeps one table of looks, a colour and an optional picture for each material name, and hands
 * them out to mesh files. MaterialSet turns a name into a material index of its file: it asks its
 * own cache first, then the table, draws the picture if the look has one, and adds the material.
 * The table stores functions that draw rather than finished images, so building it or looking up a
 * name renders nothing. It is built once, on first use, and shared by every MaterialSet, while an
 * index belongs to a single file and means nothing in another.
 */
#include "materials.h"

#include <cstdio>
#include <functional>

#include "font_atlas.h"
#include "textures.h"

namespace kelvo::content {

namespace {

struct Look {
    // Multiplies the picture where there is one, so an entry with kWhite shows its picture in the
    // colours it was drawn in.
    Rgba colour;
    std::function<Image()> picture;  // empty: colour only
};

// The lambda copies kind and base because it is called long after this function has returned. The
// helpers below capture by value for the same reason; a capture by reference would leave dangling
// references in the table.
std::function<Image()> Surf(Surface kind, Rgba base) {
    return [kind, base] { return SurfaceTexture(kind, base); };
}
// The catalogue entries all leave size at its default of 64.
std::function<Image()> Spr(Sprite kind, Rgba colour, int size = 64) {
    return [kind, colour, size] { return SpriteTexture(kind, colour, size); };
}
// A font that cannot be rendered does not stop the build: the error goes to stderr and an empty
// Image comes back, which MaterialSet treats as "no picture". Each call renders the atlas anew, so
// two names with the same style are drawn separately.
std::function<Image()> Atlas(AtlasStyle style) {
    return [style] {
        Image atlas;
        std::string error;
        if (!RenderGlyphAtlas(style, atlas, error)) {
            std::fprintf(stderr, "kelvo-content: %s; the font falls back to the built-in face\n", error.c_str());
            return Image();
        }
        return atlas;
    };
}
std::function<Image()> Cameo(Rgba skin, Rgba hair, Rgba clothes, bool highlighted) {
    return [=] { return CameoTexture(skin, hair, clothes, highlighted); };
}
std::function<Image()> Face(Rgba skin, Rgba detail, bool eyesOpen, bool mouthOpen) {
    return [=] { return FaceTexture(skin, detail, eyesOpen, mouthOpen); };
}

// Several of these colours serve both a character's materials and its portrait: kTeal is in
// overalls_01 and cameo_1a, kCardigan in cardigan_01 and cameo_2a. Changing one here keeps the two
// in step, which a literal in a single entry would not.
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kSkin{0.93f, 0.74f, 0.60f, 1};
constexpr Rgba kOldSkin{0.90f, 0.72f, 0.62f, 1};
constexpr Rgba kDarkSkin{0.62f, 0.44f, 0.32f, 1};
constexpr Rgba kEyes{0.12f, 0.12f, 0.18f, 1};
constexpr Rgba kTeal{0.12f, 0.55f, 0.55f, 1};
constexpr Rgba kSandHair{0.85f, 0.70f, 0.40f, 1};
constexpr Rgba kBeard{0.92f, 0.92f, 0.90f, 1};
constexpr Rgba kCardigan{0.62f, 0.26f, 0.24f, 1};  // a warm red, so Grampa never reads as Dalmo in his brown jacket
constexpr Rgba kJacket{0.45f, 0.32f, 0.20f, 1};
constexpr Rgba kOrange{0.95f, 0.55f, 0.15f, 1};
constexpr Rgba kDroneWhite{0.93f, 0.95f, 0.97f, 1};
constexpr Rgba kDroneBlue{0.20f, 0.40f, 0.85f, 1};

// The lambda fills the map on the first call, and the static keeps it for the rest of the run.
// Assigning a name twice would silently keep the later look. Many names are also section names in
// the day-phase files, so renaming grass_01 here, for example, means renaming it in
// material_files.cpp too, or its tint no longer reaches it.
const std::map<std::string, Look>& Catalogue() {
    static const std::map<std::string, Look> looks = [] {
        std::map<std::string, Look> m;
        auto surface = [&m](const char* name, Surface kind, Rgba base) { m[name] = {kWhite, Surf(kind, base)}; };
        // Building.
        surface("floor_wood", Surface::Planks, {0.72f, 0.52f, 0.34f, 1});
        surface("floor_tiles", Surface::Tiles, {0.90f, 0.86f, 0.78f, 1});
        surface("floor_carpet", Surface::Fabric, {0.62f, 0.42f, 0.40f, 1});
        surface("floor_utility", Surface::Tiles, {0.70f, 0.74f, 0.76f, 1});
        surface("wall_plaster", Surface::Plaster, {0.96f, 0.92f, 0.82f, 1});
        surface("wall_out", Surface::Plaster, {0.97f, 0.90f, 0.76f, 1});
        surface("ceiling", Surface::Plaster, {0.98f, 0.97f, 0.93f, 1});
        surface("roof_tiles", Surface::RoofTiles, {0.80f, 0.40f, 0.25f, 1});
        surface("door_wood", Surface::Wood, {0.55f, 0.36f, 0.22f, 1});
        surface("wood_dark", Surface::Wood, {0.45f, 0.30f, 0.20f, 1});
        surface("wood_light", Surface::Wood, {0.80f, 0.64f, 0.44f, 1});
        surface("plank_01", Surface::Planks, {0.62f, 0.50f, 0.38f, 1});
        surface("stone_01", Surface::Stone, {0.62f, 0.58f, 0.54f, 1});
        surface("concrete_01", Surface::Stone, {0.74f, 0.74f, 0.72f, 1});
        surface("fabric_red", Surface::Fabric, {0.74f, 0.30f, 0.25f, 1});
        surface("fabric_blue", Surface::Fabric, {0.30f, 0.45f, 0.70f, 1});
        surface("fabric_green", Surface::Fabric, {0.40f, 0.60f, 0.38f, 1});
        surface("linen_01", Surface::Fabric, {0.95f, 0.95f, 0.92f, 1});
        surface("metal_01", Surface::Metal, {0.75f, 0.77f, 0.80f, 1});
        surface("books_01", Surface::Fabric, {0.55f, 0.25f, 0.30f, 1});
        // The empty braces leave the picture function unset, which marks a look as colour only.
        // The phase files give this name colours of their own: alpha 0.25 in the morning and 0.45
        // at night, against 0.35 here.
        m["window_01"] = {{0.70f, 0.85f, 0.95f, 0.35f}, {}};
        m["lamp_01"] = {{1.0f, 0.92f, 0.70f, 1}, {}};
        m["screen_01"] = {{0.35f, 0.75f, 0.85f, 1}, {}};
        m["dark_01"] = {{0.20f, 0.20f, 0.22f, 1}, {}};
        m["white_01"] = {{0.95f, 0.95f, 0.95f, 1}, {}};
        m["red_01"] = {{0.80f, 0.25f, 0.20f, 1}, {}};
        // Island.
        surface("grass_01", Surface::Grass, {0.42f, 0.66f, 0.30f, 1});
        surface("meadow_01", Surface::Grass, {0.55f, 0.72f, 0.32f, 1});
        surface("sand_01", Surface::Sand, {0.90f, 0.80f, 0.58f, 1});
        surface("soil_01", Surface::Soil, {0.45f, 0.32f, 0.22f, 1});
        surface("path_01", Surface::Stone, {0.80f, 0.74f, 0.62f, 1});
        surface("rock_01", Surface::Stone, {0.55f, 0.52f, 0.50f, 1});
        surface("bark_01", Surface::Wood, {0.50f, 0.38f, 0.26f, 1});
        surface("leaves_01", Surface::Leaves, {0.25f, 0.58f, 0.28f, 1});
        surface("plants_01", Surface::Leaves, {0.35f, 0.70f, 0.30f, 1});
        surface("panel_01", Surface::Panel, {0.15f, 0.25f, 0.55f, 1});
        // Written out instead of using surface() because that helper fixes the colour to white,
        // with alpha 1, and the water needs an alpha of 0.85. The phase files set the colour
        // again, with 0.85 by day and 0.9 at night.
        m["water_01"] = {{1, 1, 1, 0.85f}, Surf(Surface::Water, {0.15f, 0.60f, 0.62f, 0.85f})};
        m["water_02"] = {kWhite, Spr(Sprite::Spray, {0.75f, 0.90f, 1.0f, 1})};
        m["xlights"] = {kWhite, Spr(Sprite::Bulbs, kWhite)};
        // Characters.
        surface("overalls_01", Surface::Fabric, kTeal);
        m["hair_01"] = {kSandHair, {}};
        m["skin_01"] = {kSkin, {}};
        // The four faces of a character cover every mix of eyes and mouth. Take one from the
        // number and read it as two bits: bit 0 shuts the eyes, bit 1 opens the mouth. So clad_04
        // gives 3, eyes shut and mouth open, and clad_02 gives 1, eyes shut and mouth closed. The
        // grampa and dal sets keep this order and differ in the skin.
        m["clad_01"] = {kWhite, Face(kSkin, kEyes, true, false)};
        m["clad_02"] = {kWhite, Face(kSkin, kEyes, false, false)};
        m["clad_03"] = {kWhite, Face(kSkin, kEyes, true, true)};
        m["clad_04"] = {kWhite, Face(kSkin, kEyes, false, true)};
        surface("cardigan_01", Surface::Fabric, kCardigan);
        m["beard_01"] = {kBeard, {}};
        m["skin_02"] = {kOldSkin, {}};
        m["grampa_01"] = {kWhite, Face(kOldSkin, kEyes, true, false)};
        m["grampa_02"] = {kWhite, Face(kOldSkin, kEyes, false, false)};
        m["grampa_03"] = {kWhite, Face(kOldSkin, kEyes, true, true)};
        m["grampa_04"] = {kWhite, Face(kOldSkin, kEyes, false, true)};
        surface("jacket_01", Surface::Fabric, kJacket);
        m["goggles_01"] = {{0.30f, 0.55f, 0.60f, 1}, {}};
        m["skin_03"] = {kDarkSkin, {}};
        m["dal_01"] = {kWhite, Face(kDarkSkin, kEyes, true, false)};
        m["dal_02"] = {kWhite, Face(kDarkSkin, kEyes, false, false)};
        m["dal_03"] = {kWhite, Face(kDarkSkin, kEyes, true, true)};
        m["dal_04"] = {kWhite, Face(kDarkSkin, kEyes, false, true)};
        surface("fur_01", Surface::Grass, kOrange);
        surface("shag_01", Surface::Grass, {0.55f, 0.45f, 0.35f, 1});
        m["horn_01"] = {{0.90f, 0.86f, 0.75f, 1}, {}};
        m["drone_01"] = {kDroneWhite, {}};
        m["drone_02"] = {kDroneBlue, {}};
        m["drone_03"] = {kWhite, Surf(Surface::Treads, {0.35f, 0.35f, 0.38f, 1})};
        m["brun_01"] = {{0.85f, 0.62f, 0.20f, 1}, {}};
        m["brun_06"] = {kWhite, Surf(Surface::Treads, {0.30f, 0.30f, 0.30f, 1})};
        // The critters: a coral crab, a white shore bird with grey wings and an
        // orange bill, a turtle with a mottled green shell.
        m["crab_01"] = {{0.86f, 0.33f, 0.22f, 1}, {}};
        m["crab_02"] = {{0.95f, 0.58f, 0.38f, 1}, {}};
        m["bird_01"] = {{0.95f, 0.95f, 0.93f, 1}, {}};
        m["bird_02"] = {{0.55f, 0.58f, 0.63f, 1}, {}};
        m["beak_01"] = {{0.97f, 0.62f, 0.15f, 1}, {}};
        surface("shell_01", Surface::Stone, {0.36f, 0.50f, 0.28f, 1});
        m["turtle_01"] = {{0.62f, 0.68f, 0.45f, 1}, {}};
        m["craft_01"] = {{0.85f, 0.87f, 0.90f, 1}, {}};
        m["craft_02"] = {{0.90f, 0.45f, 0.20f, 1}, {}};
        // Effects and props.
        m["shadow_01"] = {kWhite, Spr(Sprite::Shadow, kWhite)};
        // The same look as shadow_01 under a second name, so that the phase files can hold a
        // separate section for each.
        m["print_01"] = {kWhite, Spr(Sprite::Shadow, kWhite)};
        m["fx_04"] = {kWhite, Spr(Sprite::Spark, {1.0f, 0.95f, 0.6f, 1})};
        m["fx_07"] = {kWhite, Spr(Sprite::Spark, {0.5f, 0.7f, 1.0f, 1})};
        m["fx_11"] = {kWhite, Spr(Sprite::SoftDot, {0.9f, 0.95f, 1.0f, 1})};
        m["fx_12"] = {kWhite, Spr(Sprite::Ring, {0.9f, 0.97f, 1.0f, 1})};
        m["fx_13"] = {kWhite, Spr(Sprite::SoftDot, {0.85f, 0.93f, 1.0f, 1})};
        // The fire's four frames run from deep orange to yellow and back (a
        // ping-pong sprite); the embers glint through four sparks.
        m["flame_01"] = {kWhite, Spr(Sprite::SoftDot, {1.0f, 0.45f, 0.12f, 1})};
        m["flame_02"] = {kWhite, Spr(Sprite::SoftDot, {1.0f, 0.58f, 0.18f, 1})};
        m["flame_03"] = {kWhite, Spr(Sprite::SoftDot, {1.0f, 0.72f, 0.26f, 1})};
        m["flame_04"] = {kWhite, Spr(Sprite::SoftDot, {1.0f, 0.86f, 0.40f, 1})};
        m["spark_01"] = {kWhite, Spr(Sprite::Spark, {1.0f, 0.55f, 0.15f, 1})};
        m["spark_02"] = {kWhite, Spr(Sprite::Spark, {1.0f, 0.70f, 0.25f, 1})};
        m["spark_03"] = {kWhite, Spr(Sprite::Spark, {1.0f, 0.85f, 0.45f, 1})};
        m["spark_04"] = {kWhite, Spr(Sprite::Spark, {1.0f, 0.95f, 0.70f, 1})};
        // The island's sky dome: a colour the phase files set (see material_files.cpp).
        m["sky_01"] = {{0.55f, 0.75f, 0.95f, 0.0f}, {}};
        // An unseen pane in an open doorway: never drawn (alpha 0), but the
        // walkers' wall probes hit it as they hit a closed door.
        m["door_gap"] = {{0.0f, 0.0f, 0.0f, 0.0f}, {}};
        m["rain_01"] = {kWhite, Spr(Sprite::Drop, {0.8f, 0.85f, 0.95f, 1})};
        // The reader's pages are a deep slate, so that every colour of the
        // book's text (white, yellow, green, cyan, red, purple) reads on them.
        m["book_01"] = {kWhite, Surf(Surface::Page, {0.15f, 0.18f, 0.25f, 1})};
        // Shares its base colour with book_01; change both together, or blank pages will differ
        // from printed ones.
        m["blank_01"] = {kWhite, Surf(Surface::BlankPage, {0.15f, 0.18f, 0.25f, 1})};
        surface("cover_01", Surface::Fabric, {0.30f, 0.45f, 0.35f, 1});
        m["crystal_01"] = {kWhite, Surf(Surface::Crystal, {0.85f, 0.30f, 0.40f, 1})};
        m["light_01"] = {kWhite, Spr(Sprite::SoftDot, {1.0f, 0.35f, 0.35f, 1})};
        m["light_02"] = {kWhite, Spr(Sprite::SoftDot, {0.35f, 0.55f, 1.0f, 1})};
        m["light_03"] = {kWhite, Spr(Sprite::SoftDot, {1.0f, 1.0f, 0.9f, 1})};
        // A lit window seen from outside in the evening.
        m["glow_01"] = {kWhite, Spr(Sprite::SoftDot, {1.0f, 0.78f, 0.42f, 1})};
        // Overlay.
        // The shadow font must have the same glyph widths as the main font
        // (the engine measures advances from the atlas), or shadowed text
        // drifts apart along the line. 32-texel cells keep text sharp at
        // 1280 x 720.
        m["bgfont"] = {kWhite, Atlas({32, false, 0})};
        m["bgfont2"] = {kWhite, Atlas({32, false, 0})};
        m["basefont"] = {kWhite, Atlas({32, true, 0})};
        m["mouse_01"] = {kWhite, Spr(Sprite::ArrowRim, kWhite)};
        m["mouse_02"] = {kWhite, Spr(Sprite::Arrow, kWhite)};
        m["cam_01"] = {kWhite, Spr(Sprite::Camera, {0.95f, 0.95f, 0.95f, 1})};
        m["cam_01b"] = {kWhite, Spr(Sprite::IconRing, {0.25f, 0.45f, 0.55f, 1})};
        // This array is gone once the lambda returns. The portraits still work afterwards because
        // Cameo copies the colours into its closure.
        const struct {
            const char* a;
            const char* b;
            Rgba skin, hair, clothes;
        } cameos[] = {
            {"cameo_1a", "cameo_1b", kSkin, kSandHair, kTeal},
            {"cameo_2a", "cameo_2b", kOldSkin, kBeard, kCardigan},
            {"cameo_3a", "cameo_3b", kOrange, kOrange, kOrange},
            {"cameo_4a", "cameo_4b", kDroneWhite, kDroneBlue, kDroneBlue},
            {"cameo_5a", "cameo_5b", kDarkSkin, {0.2f, 0.15f, 0.1f, 1}, kJacket},
        };
        // Each row gives two materials with the same colours: the first name gets the plain
        // portrait, the second the highlighted one. Row 1 thus yields cameo_1a with highlighted
        // false and cameo_1b with true.
        for (const auto& c : cameos) {
            m[c.a] = {kWhite, Cameo(c.skin, c.hair, c.clothes, false)};
            m[c.b] = {kWhite, Cameo(c.skin, c.hair, c.clothes, true)};
        }
        return m;
    }();
    return looks;
}

}  // namespace

int MaterialSet::operator()(const std::string& name) {
    // A name this file has already used returns here, so its material is added and its picture
    // drawn at most once per set, however many shapes ask for it.
    const auto known = indices_.find(name);
    if (known != indices_.end()) return known->second;
    const auto& catalogue = Catalogue();
    const auto look = catalogue.find(name);
    int index = 0;
    if (look == catalogue.end()) {
        // Printed once per name and set, since the grey material's index is cached below like any
        // other.
        std::fprintf(stderr, "kelvo-content: material '%s' is not in the catalogue\n", name.c_str());
        index = file_.AddMaterial(name, {0.5f, 0.5f, 0.5f, 1.0f});
    } else if (look->second.picture) {
        // Drawn separately for each file: two sets that both use grass_01 call its function twice.
        // The image lives only to the end of this branch, and so does the pointer passed on.
        const Image picture = look->second.picture();
        // The null case is reached when the drawing function returns an empty image, as a failed
        // font does; the material then has its colour alone.
        index = file_.AddMaterial(name, look->second.colour, picture.width > 0 ? &picture : nullptr);
    } else {
        index = file_.AddMaterial(name, look->second.colour);
    }
    // All three branches meet here, the fallback included, so every index handed out is
    // remembered.
    indices_[name] = index;
    return index;
}

// Kept by hand beside the catalogue, where each of these names has an entry. A name added here
// alone would come out of MaterialSet grey, with a message on stderr.
const std::vector<std::string>& OverlayMaterialNames() {
    static const std::vector<std::string> names = {
        "bgfont",   "bgfont2",  "basefont", "mouse_01", "mouse_02", "cam_01",   "cam_01b",  "cameo_1a", "cameo_1b",
        "cameo_2a", "cameo_2b", "cameo_3a", "cameo_3b", "cameo_4a", "cameo_4b", "cameo_5a", "cameo_5b", "fx_04",
        "fx_07",    "fx_11",    "fx_12",    "fx_13",    "water_02", "xlights",  "light_01", "light_02", "light_03",
        "flame_01", "flame_02", "flame_03", "flame_04", "spark_01", "spark_02", "spark_03", "spark_04",
    };
    return names;
}

// Answers from the table alone: it draws no picture, adds nothing to a file and prints no message,
// so names can be checked before any mesh is built.
bool KnownMaterial(const std::string& name) {
    return Catalogue().count(name) != 0;
}

}  // namespace kelvo::content
