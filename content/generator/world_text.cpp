#include "world_text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "characters.h"
#include "layout.h"
#include "music.h"
#include "sounds.h"

namespace kelvo::content {

namespace {

std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// Grid order: (x1, z1), (x2, z1), (x1, z2), (x2, z2); the area graph reads the
// sides of a box from the corners in this order.
std::string QuadOf(const Rect& r) {
    return Num(r.x1) + " " + Num(r.z1) + " " + Num(r.x2) + " " + Num(r.z1) + " " + Num(r.x1) + " " + Num(r.z2) + " " +
           Num(r.x2) + " " + Num(r.z2);
}

// The box's corners in grid order, but starting at corner `first`: the
// mirror images of the grid keep it a grid (the first and fourth corner still
// lie across the box's width), so only the picking corner moves.
std::string QuadFrom(const Rect& r, int first) {
    static constexpr int kOrders[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    const float xs[4] = {r.x1, r.x2, r.x1, r.x2}, zs[4] = {r.z1, r.z1, r.z2, r.z2};
    std::string out;
    for (int c : kOrders[first & 3]) out += (out.empty() ? "" : " ") + Num(xs[c]) + " " + Num(zs[c]);
    return out;
}

struct Zone {
    int number;
    bool active;
    Rect rect;
    int room;  // the room whose floor it covers (0 for placeholders)
    bool outdoors;
    std::vector<std::string> groups;
};

const std::vector<Zone>& Zones() {
    // Zones 1 and 14 mark people as outdoors, 11 and 15 as indoors; the others
    // leave the mark as it is. Zones are tested in number order, so no outdoor
    // zone may cover the house's footprint.
    static const std::vector<Zone> zones = [] {
        const std::vector<std::string> island = {"island", "characters"};
        std::vector<Zone> z = {
            {1, true, {-2600, 300, 2600, 2700}, kIslandRoom, true, island},
            {2, true, {-450, -300, 0, 50}, kHouseRoom, false, {}},
            {3, true, {-450, 50, -150, 300}, kHouseRoom, false, {}},
            {4, true, {150, 50, 450, 300}, kHouseRoom, false, {}},
            {5, true, {-2600, -300, -450, 300}, kIslandRoom, true, island},
            {6, true, {450, -300, 2600, 300}, kIslandRoom, true, island},
            {11, true, {-150, 50, 150, 300}, kHouseRoom, false, {}},
            {14, true, {-2600, -2600, 2600, -300}, kIslandRoom, true, island},
            {15, true, {0, -300, 450, 50}, kHouseRoom, false, {}},
        };
        for (const HousePart& part : HouseParts())
            for (Zone& zone : z)
                if (zone.number == part.zone) {
                    for (const char* node : part.seen) zone.groups.push_back(std::string("house ") + node);
                    zone.groups.push_back("characters");
                }
        for (int n : {7, 8, 9, 10, 12, 13}) z.push_back({n, false, {}, 0, false, {}});
        std::sort(z.begin(), z.end(), [](const Zone& a, const Zone& b) { return a.number < b.number; });
        return z;
    }();
    return zones;
}

bool IsPlaceholder(const ObjectSpec& o) {
    const std::string label = o.label;
    return label.rfind("spot_", 0) == 0 || label.rfind("critter_", 0) == 0;
}

struct Group {
    std::string name;
    std::vector<std::string> nodes;
    std::vector<const ObjectSpec*> objects;
};

std::vector<Group> Groups() {
    std::vector<Group> groups;
    for (const char* node : {"living", "kitchen", "utility", "hall", "bedroom", "guestroom", "roof", kOutsideNode}) {
        Group g{std::string("house ") + node, {node}, {}};
        for (const ObjectSpec& o : Objects()) {
            if (o.room != kHouseRoom || o.kind == 2) continue;
            std::string where = o.node;
            if (where.empty())
                for (const HousePart& part : HouseParts())
                    if (part.floor.Contains(o.x, o.z)) where = part.node;
            if (where == node) g.objects.push_back(&o);
        }
        groups.push_back(g);
    }
    Group island{"island", IslandNodes(), {}};
    for (const ObjectSpec& o : Objects())
        if (o.room == kIslandRoom && o.kind != 2 && !IsPlaceholder(o)) island.objects.push_back(&o);
    groups.push_back(island);
    Group characters{"characters", {}, {}};
    for (const ObjectSpec& o : Objects())
        if (o.kind == 2) characters.objects.push_back(&o);
    groups.push_back(characters);
    return groups;
}

int GroupNumber(const std::vector<Group>& groups, const std::string& name) {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

// Texts the life sources use as file or animation names.
void ScanLife(const LifeSources& life, std::set<std::string>& files, std::set<std::string>& anims) {
    static const std::regex fileText(
        R"re("([A-Za-z0-9_.\-]+\.(wav|mid|ogg|txt|boo|ani|bad|3dx|3df|bmp|jpg|png|mad|dog))")re");
    // A book series: a name ending in "#" (the daily paper) or "@" (the weekly).
    static const std::regex seriesText(R"re("([A-Za-z0-9_\-]+[#@])")re");
    static const std::regex animText(R"re((anim|StartAnim)\s*=?\s*"([^"]*)")re");
    for (const std::string& text : life.texts) {
        for (std::sregex_iterator i(text.begin(), text.end(), fileText), end; i != end; ++i) files.insert((*i)[1]);
        for (std::sregex_iterator i(text.begin(), text.end(), seriesText), end; i != end; ++i) files.insert((*i)[1]);
        for (std::sregex_iterator i(text.begin(), text.end(), animText), end; i != end; ++i) anims.insert((*i)[2]);
    }
}

// Whether a line of the life sources starts with the pattern.
bool LifeHas(const LifeSources& life, const std::string& pattern) {
    const std::regex re("\n[ \t]*" + pattern);
    return std::any_of(life.texts.begin(), life.texts.end(),
                       [&re](const std::string& text) { return std::regex_search("\n" + text, re); });
}

const CharacterSpec* CharacterOf(int object) {
    for (const CharacterSpec& c : Characters())
        if (c.object == object) return &c;
    return nullptr;
}

// Lamp lights, the fire, the decoration bulbs, the sprinkler's spray and the
// shallow water at the beach: all owned by the objects that switch them.
std::string LightsAndSprites() {
    std::ostringstream s;
    const struct {
        int room;
        const char* owner;
        float x, y, z, r, g, b, range, flicker;
    } omnis[] = {
        {kHouseRoom, "living_lamp", -425, -140, 25, 1.0f, 0.85f, 0.6f, 420, 0},
        {kHouseRoom, "kitchen_lamp", 230, -180, -80, 1.0f, 0.9f, 0.7f, 450, 0},
        {kHouseRoom, "bedroom_lamp", -425, -140, 75, 1.0f, 0.8f, 0.55f, 320, 0},
        {kHouseRoom, "guest_lamp", 425, -140, 75, 1.0f, 0.8f, 0.55f, 320, 0},
        {kHouseRoom, "fire", -410, -40, -110, 1.0f, 0.55f, 0.25f, 380, 25},
        {kIslandRoom, "porch_lamp", 70, -155, 320, 1.0f, 0.85f, 0.6f, 380, 0},
    };
    int n = 0;
    for (const auto& o : omnis)
        s << "\nOmniLight " << ++n << " {\n    Room " << o.room << "\n    Owner " << o.owner << "\n    X " << Num(o.x)
          << "\n    Y " << Num(o.y) << "\n    Z " << Num(o.z) << "\n    R " << Num(o.r) << "\n    G " << Num(o.g)
          << "\n    B " << Num(o.b) << "\n    Range " << Num(o.range) << "\n    Flicker " << Num(o.flicker) << "\n}\n";
    // Animated sprites step through frames (material names numbered from the
    // first frame, docs/rooms.md); the fire and the embers run to and fro.
    const struct {
        int room;
        const char* owner;  // "" = always shown
        const char* material;
        float x, y, z, width, height;
        int blend, ambient;
        int lastFrame, delay, startFrame;
    } sprites[] = {
        {kHouseRoom, "fire", "flame_01", -428, -28, -110, 44, 56, 4, 2, 4, 2, 1},
        {kHouseRoom, "", "spark_01", -432, -6, -128, 10, 10, 4, 2, 4, 3, 1},
        {kHouseRoom, "", "spark_01", -430, -9, -104, 8, 8, 4, 2, 4, 4, 3},
        {kHouseRoom, "", "spark_01", -433, -5, -88, 9, 9, 4, 2, 4, 5, 2},
        {kIslandRoom, "porch_lights", "xlights", -150, -150, 418, 100, 20, 1, 2, 0, 0, 0},
        {kIslandRoom, "porch_lights", "xlights", -50, -150, 418, 100, 20, 1, 2, 0, 0, 0},
        {kIslandRoom, "porch_lights", "xlights", 50, -150, 418, 100, 20, 1, 2, 0, 0, 0},
        {kIslandRoom, "porch_lights", "xlights", 150, -150, 418, 100, 20, 1, 2, 0, 0, 0},
        {kIslandRoom, "sprinkler", "water_02", 690, -40, -550, 90, 80, 1, 1, 0, 0, 0},
    };
    n = 0;
    for (const auto& b : sprites) {
        s << "\nBkgSprite " << ++n << " {\n    Visible 1\n    Room " << b.room << "\n";
        if (*b.owner) s << "    Owner " << b.owner << "\n";
        s << "    X " << Num(b.x) << "\n    Y " << Num(b.y) << "\n    Z " << Num(b.z) << "\n    ScaleX " << Num(b.width)
          << "\n    ScaleZ " << Num(b.height) << "\n    Ambience 5\n    Material " << Quote(b.material)
          << "\n    Blend " << b.blend << "\n    Ambient " << b.ambient << "\n";
        if (b.lastFrame)
            s << "    FirstFrame 1\n    LastFrame " << b.lastFrame << "\n    Delay " << b.delay << "\n    StartFrame "
              << b.startFrame << "\n    PingPong 1\n";
        s << "}\n";
    }
    // Windows glowing while their room's lamp is on, seen from the island.
    const struct {
        const char* owner;
        float x, y, z, width, height;
    } windows[] = {
        {"bedroom_lamp", -300, -115, 304, 110, 120}, {"guest_lamp", 300, -115, 304, 110, 120},
        {"living_lamp", -380, -130, -304, 130, 150}, {"living_lamp", -454, -130, -240, 90, 130},
        {"kitchen_lamp", 100, -150, -304, 150, 110}, {"kitchen_lamp", 454, -150, -10, 100, 110},
    };
    for (const auto& w : windows)
        s << "\nBkgSprite " << ++n << " {  # a lit window\n    Visible 1\n    Room " << kIslandRoom << "\n    Owner "
          << w.owner << "\n    X " << Num(w.x) << "\n    Y " << Num(w.y) << "\n    Z " << Num(w.z) << "\n    ScaleX "
          << Num(w.width) << "\n    ScaleZ " << Num(w.height)
          << "\n    Ambience 5\n    Material \"glow_01\"\n    Blend 4\n    Ambient 2\n}\n";
    // Particle effects (docs/effects.md): each sprite keeps at most `quota`
    // particles of its kind alive at its place.
    const struct {
        int room;
        const char* owner;  // "" = always
        const char* material;
        const char* what;
        float x, y, z, size;
        int kind, quota;
    } effects[] = {
        {kHouseRoom, "fire", "spark_02", "embers rising from the fire", -430, -30, -110, 5, 7, 14},
        {kHouseRoom, "fire", "fx_13", "smoke over the flames", -430, -70, -112, 14, 2, 4},
        {kIslandRoom, "", "spark_03", "sparks at the shed's forge", -990, -75, 262, 5, 7, 8},
        {kIslandRoom, "", "fx_13", "smoke from the shed's chimney", -930, -260, 150, 40, 2, 3},
        {kIslandRoom, "", "spark_04", "fireflies at the meadow's edge", -400, -60, 900, 9, 8, 12},
        {kIslandRoom, "", "spark_04", "fireflies by the garden", 500, -50, 700, 9, 8, 6},
    };
    for (const auto& e : effects) {
        s << "\nBkgSprite " << ++n << " {  # " << e.what << "\n    Visible 1\n    Room " << e.room << "\n";
        if (*e.owner) s << "    Owner " << e.owner << "\n";
        s << "    X " << Num(e.x) << "\n    Y " << Num(e.y) << "\n    Z " << Num(e.z) << "\n    ScaleX " << Num(e.size)
          << "\n    ScaleZ " << Num(e.size) << "\n    Ambience 5\n    Material " << Quote(e.material)
          << "\n    Blend 4\n    Ambient 2\n    Effect " << e.kind << "\n    EffectParam " << e.quota << "\n}\n";
    }
    // Wading: the beach's wet strip runs under the sea's surface (y 15); it
    // throws splashes, rings the water with ripples and leaves wet prints on
    // the sand after it.
    s << "\nWalkEffect 1 {  # shallow water along the shore\n    Room " << kIslandRoom
      << "\n    Effect1 1\n    Effect2 1\n    Effect3 1\n    SizeA 0.05\n    SizeB 0.02\n    Splash 1\n    "
         "EffectHeight "
      << Num(kSeaY) << "\n    Level 11.5\n    Quad " << QuadOf({-1200, 2100, 1340, 2200}) << "\n}\n";
    // The dry sand above it keeps footprints.
    s << "\nWalkEffect 2 {  # sand that keeps footprints\n    Room " << kIslandRoom
      << "\n    Effect3 1\n    EffectHeight -100\n    Level -100\n    Quad " << QuadOf({-1200, 1690, 1340, 2100})
      << "\n}\n";
    // The shallows at the jetty's foot, drifting towards the open sea.
    s << "\nWalkEffect 3 {  # shallow water by the jetty\n    Room " << kIslandRoom
      << "\n    Effect1 1\n    Effect2 1\n    SizeA 0.02\n    SizeB 0.06\n    Splash 1\n    EffectHeight " << Num(kSeaY)
      << "\n    Level 11.5\n    Quad " << QuadOf({1340, 1900, 1600, 2000}) << "\n}\n";
    return s.str();
}

}  // namespace

int ZoneAt(int room, float x, float z) {
    for (const Zone& zone : Zones())
        if (zone.active && zone.room == room && zone.rect.Contains(x, z)) return zone.number;
    return 0;
}

LifeSources ReadLifeSources(const std::string& folder) {
    LifeSources life;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return life;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".kws") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        life.texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return life;
}

// The foot frames of a character that walks on feet (the drone and the
// cleaning robot roll on treads, the critters are too light to be heard).
// A walk cycle puts one foot down a quarter of the way through and the other
// three quarters through; a foot frame also counts 15 frames after itself,
// so the second foot frame is the three-quarter frame (its +15 lies past the
// cycle) and the first lies 15 frames before the quarter frame (before the
// cycle, so only its +15 is ever shown). Both hold for cycles under 60 frames.
struct FootFrames {
    int first = 0, second = 0;
};
FootFrames FeetOf(const std::string& model, std::pair<int, int> walk) {
    static const std::set<std::string> walkers = {"kelvo", "grampa", "dalmo", "pibbs", "plodderhorn"};
    const int frames = walk.second - walk.first + 1;
    if (!walkers.count(model) || frames < 4 || frames >= 60) return {};
    return {walk.first + 3 * frames / 4, walk.first + frames / 4 - 15};
}

std::string GeometrySource(const LifeSources& life) {
    std::ostringstream s;
    s << "# The island's geometry: generated by kelvo-content from its layout tables.\n"
         "# Do not edit; change content/generator/layout.cpp instead.\n\n";

    // String tables. Objects' display names are numbered like the objects.
    for (const ObjectSpec& o : Objects()) s << "ObjectName " << o.number << " " << Quote(o.name) << "\n";
    std::vector<std::string> files = {"house.3df", "island.3df"};
    std::vector<std::string> anims;
    for (const std::string& model : AnimatedModelNames()) files.push_back(model + ".bad");
    for (const SoundSpec& sound : Sounds()) files.push_back(sound.file);
    for (const MusicTrack& music : MusicTracks()) files.push_back(music.file);
    // The splash picture and the sprite materials of the background sprites
    // below; the books come with the life sources' file names.
    for (const char* f : {"logo.jpg", "flame_01", "spark_01", "xlights", "water_02", "spark_02", "spark_03", "spark_04",
                          "fx_13", "glow_01"})
        files.push_back(f);
    std::set<std::string> lifeFiles, lifeAnims;
    ScanLife(life, lifeFiles, lifeAnims);
    for (const std::string& f : lifeFiles)
        if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
    anims.clear();
    for (const std::string& model : AnimatedModelNames()) {
        GlbWriter scratch;
        std::vector<ClipSpec> clips;
        BuildCharacterModel(model, scratch, clips);
        for (const ClipSpec& c : clips)
            if (std::find(anims.begin(), anims.end(), c.name) == anims.end()) anims.push_back(c.name);
    }
    for (const std::string& a : lifeAnims)
        if (!a.empty() && std::find(anims.begin(), anims.end(), a) == anims.end()) anims.push_back(a);
    s << "\n";
    for (size_t i = 0; i < files.size(); ++i) s << "FileName " << i + 1 << " " << Quote(files[i]) << "\n";
    s << "\n";
    for (size_t i = 0; i < anims.size(); ++i) s << "AnimName " << i + 1 << " " << Quote(anims[i]) << "\n";

    if (!LifeHas(life, R"(Header\s*\{)")) {
        // The daytime tune plays first, when the life sources give it a `Music` record.
        const bool hasStartMusic = LifeHas(life, R"(Music\s+)" + std::to_string(kStartMusicRecord) + R"(\b)");
        // The outdoor fog ends at 7500, so the far plane lies beyond it.
        s << "\nHeader {\n    StartRoom " << kHouseRoom << "\n    StartCamera 10\n    StartObject kelvo\n"
          << "    StartMusic " << (hasStartMusic ? kStartMusicRecord : 0) << "\n    StartVisZone "
          << ZoneAt(kHouseRoom, 0, 150) << "\n";
        if (LifeHas(life, R"(SceneScript\s+1\b)")) s << "    FallbackScene 1\n";
        if (LifeHas(life, R"(SceneScript\s+2\b)")) s << "    DefaultActionScene 2\n";
        if (LifeHas(life, R"(SpeechLine\s+1\b)")) s << "    QuitQuestionLine 1\n";
        s << "    BookFontFace \"DejaVu Sans\"\n    ActorScale 1\n    ProjectionDepth 8000\n}\n";
    }

    s << "\nRoom 1 house {\n    Name \"House\"\n    RoomMesh \"house.3df\"\n    Background \"bkg1\"\n"
         "    SizeScale 1\n    Light 1\n}\n";
    s << "\nRoom 2 island {\n    Name \"Island\"\n    RoomMesh \"island.3df\"\n    Background \"bkg2\"\n"
         "    SizeScale 1\n    Light 2\n}\n";

    // Light 1 and 2 are the rooms' own; 3..5 are the island's morning, evening
    // and night set-ups for scripts that follow the day.
    const struct {
        const char* what;
        float x, y, z, ambient;
    } lights[] = {{"house", 0.3f, 1.0f, 0.5f, 0.6f},
                  {"island by day", -0.4f, 1.0f, -0.5f, 0.5f},
                  {"island morning", 0.8f, 0.6f, -0.3f, 0.45f},
                  {"island evening", -0.8f, 0.5f, 0.2f, 0.4f},
                  {"island night", 0.2f, 1.0f, 0.3f, 0.25f}};
    for (size_t i = 0; i < std::size(lights); ++i)
        s << "\nLight " << i + 1 << " {  # " << lights[i].what << "\n    DirX " << Num(lights[i].x) << "\n    DirY "
          << Num(lights[i].y) << "\n    DirZ " << Num(lights[i].z) << "\n    Ambient " << Num(lights[i].ambient)
          << "\n}\n";

    int box = 0;
    for (const WalkArea& a : WalkAreas())
        s << "\nAreaBox " << ++box << " {  # " << a.what << "\n    Room " << a.room << "\n    Active 1\n    Quad "
          << QuadOf(a.rect) << "\n    Height " << Num(a.height) << "\n}\n";

    for (const ObjectSpec& o : Objects()) {
        s << "\nObject " << o.number << " " << o.label << " {\n";
        if (o.kind) s << "    Kind " << o.kind << "\n";
        s << "    NameIndex " << o.number << "\n    Room " << o.room << "\n    X " << Num(o.x) << "\n";
        if (o.y != 0.0f) s << "    Y " << Num(o.y) << "\n";
        s << "    Z " << Num(o.z) << "\n";
        if (o.link) {
            const auto& all = Objects();
            const auto other =
                std::find_if(all.begin(), all.end(), [&o](const ObjectSpec& x) { return x.number == o.link; });
            s << "    Link " << other->label << "\n    Type 2\n    ArriveHeading " << Num(o.arriveHeading) << "\n";
        }
        if (o.active) s << "    Active 1\n";
        if (o.blocks) s << "    Quad " << QuadFrom(o.box, o.pickCorner) << "\n";
        if (o.pickable && o.kind != 2) s << "    Pickable 1\n";
        if (o.y != 0.0f) s << "    WalkY " << Num(o.y) << "\n";
        s << "    Facing " << Num(o.facing) << "\n";
        if (const CharacterSpec* c = CharacterOf(o.number)) {
            s << "    CastsShadow 1\n    EffectSize " << Num(c->shadowSize) << "\n";
            if (std::string(c->label) == "pibbs" || std::string(c->label) == "plodderhorn") s << "    FloorAlign 1\n";
        }
        if (o.active) {
            const int zone = ZoneAt(o.room, o.x, o.z);
            if (zone) s << "    PlaceVisZone " << zone << "\n";
        }
        s << "}\n";
    }

    for (const CharacterSpec& c : Characters()) {
        GlbWriter scratch;
        std::vector<ClipSpec> clips;
        BuildCharacterModel(c.model, scratch, clips);
        auto range = [&clips](const char* name) {
            for (const ClipSpec& clip : clips)
                if (clip.name == name) return std::pair{clip.first, clip.last};
            return std::pair{0, 0};
        };
        s << "\nActor " << c.actor << " " << c.label << " {\n    Object " << c.label << "\n    X " << Num(c.x)
          << "\n    Z " << Num(c.z) << "\n    Heading " << Num(c.heading) << "\n    Scale 1\n    Line3 " << Num(c.speed)
          << "\n";
        if (c.followable) s << "    Followable 1\n";
        s << "    WalkFirst " << range("walk").first << "\n    WalkLast " << range("walk").second << "\n";
        s << "    Walk2First " << range("idle").first << "\n    Walk2Last " << range("idle").second << "\n";
        if (const FootFrames feet = FeetOf(c.model, range("walk")); feet.first != 0)
            s << "    FootFrame1 " << feet.first << "\n    FootFrame2 " << feet.second << "\n";
        s << "    VisZone " << ZoneAt(c.room, c.x, c.z) << "\n    AnimFile \"" << c.model << ".bad\"\n}\n";
    }

    s << "\nModel 1 craft {  # Dalmo's hover craft, shown while its object is there\n    Room " << kIslandRoom
      << "\n    Owner hover_craft\n    X 1150\n    Z 720\n    Scale 1\n    RotY 1.5708\n    R 1\n    G 1\n    B 1\n"
      << "    AnimFile \"craft.bad\"\n    StartAnim \"idle\"\n}\n";

    s << LightsAndSprites();

    const std::vector<Group> groups = Groups();
    for (const Zone& z : Zones()) {
        s << "\nVisZone " << z.number << " {\n";
        if (z.active) s << "    Active 1\n    Quad " << QuadOf(z.rect) << "\n    Height 10000\n";
        for (const std::string& g : z.groups) s << "    VisGroup " << GroupNumber(groups, g) << "\n";
        s << "}\n";
    }
    const auto& nodeNames = RoomNodeNames();
    for (size_t i = 0; i < groups.size(); ++i) {
        s << "\nVisGroup " << i + 1 << " {\n    Name " << Quote(groups[i].name) << "\n";
        for (const ObjectSpec* o : groups[i].objects) s << "    Object " << o->label << "\n";
        for (const std::string& n : groups[i].nodes) {
            const auto at = std::find(nodeNames.begin(), nodeNames.end(), n) - nodeNames.begin();
            s << "    Node name=" << Quote(n) << " node=" << at << "\n";
        }
        s << "}\n";
    }
    return s.str();
}

std::string FallbackCameraSource(const LifeSources& life) {
    if (LifeHas(life, R"(CamTrigger\s+\d+)")) return "";
    std::ostringstream s;
    s << "# Stand-in camera set-ups while the life sources have none. Generated.\n";
    struct Camera {
        int room;
        Rect area;
        float x, y, z, pitch, heading;
        int type;
    };
    const Camera cameras[] = {
        {1, {-450, -300, 0, 50}, -30, -200, 40, 0.45f, 5.5f, 1},
        {1, {0, -300, 450, 50}, 430, -200, 40, 0.45f, 5.6f, 1},
        {1, {-150, 50, 150, 300}, 0, -200, 290, 0.5f, 0.0f, 1},
        {1, {-450, 50, -150, 300}, -160, -200, 290, 0.5f, 5.4f, 1},
        {1, {150, 50, 450, 300}, 440, -200, 290, 0.5f, 5.5f, 1},
        {2, {-2600, -2600, 2600, -300}, 0, -400, 0, 0.3f, 0.0f, 4},
        {2, {-2600, -300, -450, 300}, -300, -300, 600, 0.3f, 5.5f, 4},
        {2, {450, -300, 2600, 300}, 300, -300, 600, 0.3f, 0.8f, 4},
        {2, {-2600, 1700, 2600, 2700}, 0, -400, 1200, 0.3f, 3.14f, 4},
        {2, {-2600, 300, 2600, 1700}, 0, -350, 1200, 0.25f, 0.0f, 1},
    };
    int n = 0;
    for (const Camera& c : cameras)
        s << "\nCamTrigger " << ++n << " {\n    Room " << c.room << "\n    Active 1\n    Quad " << QuadOf(c.area)
          << "\n    Height 10000\n    CamX " << Num(c.x) << "\n    CamY " << Num(c.y) << "\n    CamZ " << Num(c.z)
          << "\n    CamPitch " << Num(c.pitch) << "\n    CamHeading " << Num(c.heading)
          << "\n    FarB 5000\n    FarA 2500\n    FogR 0.7\n    FogG 0.8\n    FogB 0.9\n    CamType " << c.type
          << "\n    CamDistance 300\n}\n";
    return s.str();
}

}  // namespace kelvo::content
