/*
 * Describes the house and the island as fixed tables: who and what is there, where one can walk,
 * how walls and rooms lie, and how the ground falls. Most functions build their table on the first
 * call and return the same one from then on. Objects depends on Characters, because each character
 * also gets an object, and RoomNodeNames takes in IslandNodes. The tables repeat coordinates of
 * one another, so moving a door, a window or a piece of furniture can mean changing several of
 * them. x grows to the east, z to the south and y downwards, so heights above the floor are
 * negative.
 */
#include "layout.h"

#include <algorithm>
#include <cmath>

namespace kelvo::content {

namespace {

// Headings grow clockwise seen from above: heading h faces (sin h, -cos h) in x and z. The tables
// also use values in between, such as 2.0344, which faces (0.894, 0.447), two units east for each
// one south.
constexpr float kNorth = 0.0f;        // faces -z
constexpr float kEast = 1.5707964f;   // faces +x
constexpr float kSouth = 3.1415927f;  // faces +z
constexpr float kWest = 4.712389f;    // faces -x

// Sets what the entries have in common. Thing and Door start from it, and the fields none of them
// sets keep the defaults of ObjectSpec.
ObjectSpec Spot(int number, const char* label, const char* name, int room, float x, float z, float facing) {
    ObjectSpec o;
    o.number = number;
    o.label = label;
    o.name = name;
    o.room = room;
    o.x = x;
    o.z = z;
    o.facing = facing;
    return o;
}

// The point with its facing is separate from the box, whose numbers are least x, least z, greatest
// x, greatest z. The desk's point (-85, -215) faces north to a box that begins at z = -245.
ObjectSpec Thing(int number, const char* label, const char* name, int room, float x, float z, float facing, Shape shape,
                 Rect box, bool blocks, const char* node) {
    ObjectSpec o = Spot(number, label, name, room, x, z, facing);
    o.shape = shape;
    o.box = box;
    o.blocks = blocks;
    o.node = node;
    return o;
}

// The link is the number of the door on the other side, and both ends must name each other, as 2
// and 3 or 4 and 5 do. The arrival heading is the opposite of the facing for these four doors:
// door 2 faces south, out of the house, and arrives north.
ObjectSpec Door(int number, const char* label, const char* name, int room, float x, float z, float facing, int link,
                float arrive) {
    ObjectSpec o = Spot(number, label, name, room, x, z, facing);
    o.link = link;
    o.arriveHeading = arrive;
    return o;
}

// Builds the list in steps: the fixed table, the fire, adjustments, the characters' objects,
// fillers for unused numbers, and a final sort. Numbers must be unique across the table and the
// cast, as nothing here merges or rejects duplicates.
std::vector<ObjectSpec> MakeObjects() {
    // House and island share one origin, so places on both sides of a wall can be compared
    // directly. The front door has its inner point at z = 265 and its outer one at z = 340, with
    // the wall at z = 300 between them.
    const int H = kHouseRoom, I = kIslandRoom;
    std::vector<ObjectSpec> list = {
        // The house.
        Door(2, "front_door_in", "Front door", H, 0, 265, kSouth, 3, kNorth),
        Door(4, "back_door_in", "Back door", H, 240, -265, kNorth, 5, kSouth),
        Thing(7, "fireplace", "Fireplace", H, -360, -110, kWest, Shape::Fireplace, {-450, -170, -405, -50}, true,
              "living"),
        Thing(8, "sofa", "Sofa", H, -210, -25, kNorth, Shape::Sofa, {-280, 0, -140, 45}, true, "living"),
        Thing(9, "kitchen_table", "Kitchen table", H, 150, -80, kEast, Shape::Table, {170, -130, 290, -30}, true,
              "kitchen"),
        Thing(10, "desk", "Desk", H, -85, -215, kNorth, Shape::Desk, {-130, -300, -40, -245}, true, "living"),
        Thing(11, "pet_basket", "Pet basket", H, 135, 2, kNorth, Shape::Basket, {110, -20, 160, 25}, false, "kitchen"),
        Thing(12, "drone_dock", "Drone dock", H, 370, -265, kEast, Shape::DroneDock, {395, -300, 450, -235}, true,
              "utility"),
        Thing(13, "stove", "Stove", H, 370, -115, kEast, Shape::Stove, {400, -150, 450, -80}, true, "kitchen"),
        Thing(14, "living_lamp", "Floor lamp", H, -400, 0, kWest, Shape::FloorLamp, {-440, 10, -410, 40}, false,
              "living"),
        Thing(15, "kitchen_lamp", "Kitchen lamp", H, 300, -160, kNorth, Shape::CeilingLamp, {210, -100, 250, -60},
              false, "kitchen"),
        Thing(16, "brun_charger", "Charging plate", H, 380, -205, kEast, Shape::Charger, {410, -225, 450, -185}, true,
              "utility"),
        Thing(17, "bedroom_lamp", "Bedside lamp", H, -390, 85, kWest, Shape::FloorLamp, {-440, 60, -410, 90}, false,
              "bedroom"),
        Thing(18, "armchair", "Armchair", H, -365, -60, 5.36f, Shape::Armchair, {-400, -40, -330, 20}, true, "living"),
        Thing(19, "window", "Window", H, -400, -240, kWest, Shape::Window, {-450, -280, -445, -200}, false, "living"),
        Thing(25, "food_bowl", "Food bowl", H, 40, -170, kNorth, Shape::Bowl, {25, -215, 55, -185}, false, "kitchen"),
        Thing(29, "book_island", "Island book", H, -240, -240, kNorth, Shape::Book, {-252, -295, -228, -280}, false,
              "living"),
        Thing(30, "book_recipes", "Recipe book", H, 160, -215, kNorth, Shape::Book, {150, -290, 172, -272}, false,
              "kitchen"),
        Thing(31, "dining_corner", "Dining corner", H, 300, 0, kEast, Shape::DiningCorner, {330, -40, 450, 40}, true,
              "kitchen"),
        Thing(32, "fridge", "Fridge", H, 320, -215, kNorth, Shape::Fridge, {290, -300, 350, -245}, true, "kitchen"),
        Thing(33, "rocking_chair", "Rocking chair", H, -350, -245, kWest, Shape::RockingChair, {-435, -275, -375, -215},
              true, "living"),
        Thing(42, "computer", "Computer", H, -85, -215, kNorth, Shape::Computer, {-105, -295, -65, -270}, false,
              "living"),
        Thing(58, "guest_lamp", "Guest room lamp", H, 390, 85, kEast, Shape::FloorLamp, {410, 60, 440, 90}, false,
              "guestroom"),
        Thing(59, "kitchen_counter", "Kitchen counter", H, 140, -215, kNorth, Shape::Counter, {40, -300, 180, -245},
              true, "kitchen"),
        Thing(60, "sink", "Sink", H, 75, -215, kNorth, Shape::Sink, {50, -295, 100, -255}, false, "kitchen"),
        Thing(63, "bookshelf", "Bookshelf", H, -240, -240, kNorth, Shape::Bookshelf, {-300, -300, -180, -270}, true,
              "living"),
        Thing(70, "guest_bed", "Guest bed", H, 290, 180, kEast, Shape::Bed, {320, 110, 440, 250}, true, "guestroom"),
        Thing(75, "coat_rack", "Coat rack", H, 80, 220, kEast, Shape::CoatRack, {95, 245, 135, 285}, true, "hall"),
        Thing(79, "kelvo_bed", "Kelvo's bed", H, -290, 180, kWest, Shape::Bed, {-440, 110, -320, 250}, true, "bedroom"),
        // The island.
        Door(3, "front_door_out", "Front door", I, 0, 340, kNorth, 2, kSouth),
        Door(5, "back_door_out", "Back door", I, 240, -340, kSouth, 4, kNorth),
        Thing(20, "mailbox", "Mailbox", I, 150, 560, kEast, Shape::Mailbox, {175, 550, 195, 570}, true, "ground"),
        Thing(21, "telescope", "Telescope", I, -200, 1600, kSouth, Shape::Telescope, {-230, 1620, -170, 1680}, true,
              "meadow"),
        Thing(22, "porch_lights", "Decoration lights", I, 0, 450, kNorth, Shape::PorchLights, {-200, 410, 200, 420},
              false, "house_out"),
        Thing(23, "workshop", "Workshop", I, -810, 150, kWest, Shape::Shed, {-1050, 70, -850, 230}, true, "shed"),
        Thing(24, "sprinkler", "sprinkler", I, 690, -500, kNorth, Shape::Sprinkler, {680, -560, 700, -540}, false,
              "garden"),
        Thing(26, "palm_1", "Palm tree", I, 600, 1700, kNorth, Shape::Palm, {580, 1630, 620, 1670}, true, "beach"),
        Thing(27, "palm_2", "Palm tree", I, -900, 1720, kNorth, Shape::Palm, {-920, 1660, -880, 1700}, true, "beach"),
        Thing(28, "big_rock", "Big rock", I, -1300, 1380, kNorth, Shape::Rock, {-1360, 1240, -1240, 1340}, true,
              "meadow"),
        Thing(34, "porch_lamp", "Porch lamp", I, 70, 360, kNorth, Shape::WallLamp, {60, 300, 80, 306}, false,
              "house_out"),
        Spot(37, "crystal_spot_1", "Crystal spot", I, -1200, 1050, kNorth),
        Thing(38, "vegetable_patch", "Vegetable patch", I, 450, -420, kNorth, Shape::VegetablePatch,
              {250, -800, 650, -450}, true, "garden"),
        Spot(39, "crystal_spot_2", "Crystal spot", I, 1000, 1850, kNorth),
        Spot(40, "crystal_spot_3", "Crystal spot", I, -700, -250, kNorth),
        Spot(41, "beach", "Beach", I, 600, 1950, kSouth),
        Spot(44, "garden_path", "Garden path", I, 550, 0, kNorth),
        Thing(50, "porch_bench", "Porch bench", I, -120, 370, kSouth, Shape::Bench, {-170, 310, -70, 340}, true,
              "house_out"),
        Thing(61, "shed_bench", "Workbench", I, -990, 300, kNorth, Shape::ShedBench, {-1040, 240, -940, 270}, true,
              "shed"),
        Spot(62, "hover_craft", "Hover craft", I, 1150, 720, kWest),
        Spot(69, "meadow_edge", "Meadow", I, -400, 900, kSouth),
        Thing(71, "solar_array", "Solar panels", I, -800, -560, kNorth, Shape::SolarArray, {-1000, -800, -600, -600},
              true, "solar"),
        Spot(72, "pad_edge", "Landing pad", I, 900, 600, 2.0344f),
        Spot(74, "jetty", "Jetty", I, 1400, 2550, kSouth),
        Thing(96, "recycler", "Recycler", I, -750, 480, kNorth, Shape::Recycler, {-790, 390, -710, 450}, true,
              "ground"),
    };
    // The fire in the fireplace: its flames and light follow its Active flag.
    ObjectSpec fire = Spot(64, "fire", "Fire", H, -425, -110, kWest);
    // The fire's point lies inside the box of the fireplace, object 7, which stays the one to
    // pick.
    fire.pickable = false;
    list.push_back(fire);
    // Runs before the characters and fillers are added, so these adjustments reach only the fixed
    // table and the fire.
    for (ObjectSpec& o : list) {
        // The bookshelf is clicked by its front corner by the desk, the one
        // the living room's camera sees when someone stands at the desk.
        if (std::string(o.label) == "bookshelf") o.pickCorner = 3;
        // Lamps, the fire, the decoration lights and the sprinkler start off;
        // the day's events switch them.
        for (int off : {14, 15, 17, 58, 34, 22, 24, 64})
            if (o.number == off) o.active = false;
        // The jetty's point is at z = 2550, beyond the shore, where IslandGround gives about 43.5,
        // far below the deck. The deck height matches the jetty's entry in WalkAreas.
        if (std::string(o.label) == "jetty") o.y = kJettyDeckY;
        if (o.shape == Shape::Window) o.pickable = false;
    }
    // The characters' own objects.
    for (const CharacterSpec& c : Characters()) {
        // Position, heading and label come from the cast, so a character is moved in Characters
        // and its object follows. Kind 2 sets these entries apart from those made above.
        ObjectSpec o = Spot(c.object, c.label, c.name, c.room, c.x, c.z, c.heading);
        o.kind = 2;
        list.push_back(o);
    }
    // Numbers nobody uses yet stay as inactive spots so the numbering has no gaps.
    for (int n = 1; n <= kObjectCount; ++n) {
        // Numbers taken by the table, the fire or a character are skipped, which is why the
        // fillers come last.
        if (std::any_of(list.begin(), list.end(), [n](const ObjectSpec& o) { return o.number == n; })) continue;
        static std::vector<std::string> labels;
        // Each filler gets a pointer into a string of this vector. Reserving room for every
        // possible number keeps the vector from growing and moving its strings, which would leave
        // earlier pointers dangling. The vector is static so that the strings outlive this
        // function.
        labels.reserve(kObjectCount + 1);
        labels.push_back("spot_" + std::to_string(n));
        ObjectSpec o = Spot(n, labels.back().c_str(), "Spot", kIslandRoom, 0, 2000, 0);
        o.active = false;
        o.pickable = false;
        list.push_back(o);
    }
    // If the numbers run from 1 to kObjectCount without duplicates, number n ends up at index n -
    // 1.
    std::sort(list.begin(), list.end(), [](const ObjectSpec& a, const ObjectSpec& b) { return a.number < b.number; });
    return list;
}

}  // namespace

// The first number of a row is the actor and the second its object, which must not occur in the
// table of MakeObjects. Some rows repeat the point of a piece of furniture: Pibbs has the pet
// basket's (135, 2), Rollo the drone dock's (370, -265), Grampa the rocking chair's (-350, -245)
// and Brun the charging plate's (380, -205). Move both together. Rows with fewer values leave the
// last field at its default.
const std::vector<CharacterSpec>& Characters() {
    static const std::vector<CharacterSpec> cast = {
        {1, 1, "kelvo", "Kelvo", "kelvo", kHouseRoom, 0, 150, kNorth, true, 1.0f},
        {2, 6, "pibbs", "Pibbs", "pibbs", kHouseRoom, 135, 2, kNorth, true, 0.6f},
        {3, 35, "rollo", "Rollo", "rollo", kHouseRoom, 370, -265, kEast, true, 0.8f},
        {4, 36, "grampa", "Grampa", "grampa", kHouseRoom, -350, -245, kWest, true, 1.0f},
        {5, 43, "dalmo", "Dalmo", "dalmo", kIslandRoom, 900, 600, 2.0344f, true, 1.0f},
        {6, 45, "plodderhorn", "Plodderhorn", "plodderhorn", kIslandRoom, -600, 1300, kEast, false, 1.6f},
        // The critters: small, slow and not followable. Object 50 is the porch
        // bench, so the last turtle takes the first free spot number, 65.
        {7, 46, "crab_1", "Crab", "crab", kIslandRoom, -600, 1900, kNorth, false, 0.3f, 2.0f},
        {8, 47, "crab_2", "Crab", "crab", kIslandRoom, -450, 1980, kEast, false, 0.3f, 2.0f},
        {9, 48, "crab_3", "Crab", "crab", kIslandRoom, -520, 2060, kSouth, false, 0.3f, 2.0f},
        {10, 49, "crab_4", "Crab", "crab", kIslandRoom, 1000, 1960, kWest, false, 0.3f, 2.0f},
        {11, 51, "crab_5", "Crab", "crab", kIslandRoom, 1150, 2060, kNorth, false, 0.3f, 2.0f},
        {12, 52, "bird_1", "Shore bird", "bird", kIslandRoom, 200, 1850, kEast, false, 0.3f, 1.6f},
        {13, 53, "bird_2", "Shore bird", "bird", kIslandRoom, 380, 1960, kWest, false, 0.3f, 1.6f},
        {14, 54, "bird_3", "Shore bird", "bird", kIslandRoom, 0, 1200, kSouth, false, 0.3f, 1.6f},
        {15, 55, "bird_4", "Shore bird", "bird", kIslandRoom, 150, 1350, kNorth, false, 0.3f, 1.6f},
        {16, 56, "turtle_1", "Turtle", "turtle", kIslandRoom, -1050, 2000, kSouth, false, 0.5f, 0.8f},
        {17, 65, "turtle_2", "Turtle", "turtle", kIslandRoom, -880, 2100, kWest, false, 0.5f, 0.8f},
        // Brun is actor 18: the program's placement table puts that actor at
        // his charger, the workshop or the recycler.
        {18, 57, "brun", "Brun", "brun", kHouseRoom, 380, -205, kEast, false, 0.7f},
    };
    return cast;
}

// The list is in order of number and is built once, on the first call, which also builds the cast.
const std::vector<ObjectSpec>& Objects() {
    static const std::vector<ObjectSpec> objects = MakeObjects();
    return objects;
}

// Neighbouring areas share an edge or overlap, so that one can be entered from the other. The
// living room ends at x = -20 and the kitchen begins at x = 20; the box between them spans the
// wall at x = 0, and its z from -140 to -60 stays 10 units inside the opening from -150 to -50 in
// HouseWalls.
const std::vector<WalkArea>& WalkAreas() {
    const int H = kHouseRoom, I = kIslandRoom;
    // The island's bands leave out x from -470 to 470 and z from -320 to 320, which is the house
    // with 20 units around it. No area crosses an outer wall; the linked door objects join the two
    // rooms. The beach takes any height because its ground slopes, while the jetty is fixed to its
    // deck.
    static const std::vector<WalkArea> areas = {
        // The house: rooms kept 20 units off the walls, short boxes through the openings.
        {H, {-430, -280, -20, 30}, 0, "living room"},
        {H, {20, -280, 430, 30}, 0, "kitchen"},
        {H, {-20, -140, 20, -60}, 0, "living room to kitchen"},
        {H, {-130, 70, 130, 280}, 0, "hallway"},
        {H, {-110, 30, -30, 70}, 0, "living room to hallway"},
        {H, {30, 30, 110, 70}, 0, "kitchen to hallway"},
        {H, {-430, 70, -170, 280}, 0, "Kelvo's bedroom"},
        {H, {-170, 160, -130, 240}, 0, "hallway to bedroom"},
        {H, {170, 70, 430, 280}, 0, "guest room"},
        {H, {130, 160, 170, 240}, 0, "hallway to guest room"},
        // The island: bands round the house, then the meadow, the beach and the jetty.
        {I, {-1200, -1000, 800, -320}, 0, "garden and solar array"},
        {I, {-1200, -320, -470, 320}, 0, "west of the house"},
        {I, {470, -320, 1600, 320}, 0, "east of the house"},
        {I, {-1200, 320, 1600, 900}, 0, "porch, yard and landing pad"},
        {I, {-1500, 900, 500, 1700}, 0, "meadow"},
        {I, {500, 900, 1600, 1700}, 0, "east field"},
        {I, {-1200, 1700, 1340, 2200}, kAnyHeight, "beach, the shallow water included"},
        {I, {1340, 1700, 1600, 2000}, kAnyHeight, "beach by the jetty"},
        {I, {1370, 2000, 1430, 2590}, kJettyDeckY, "jetty"},
    };
    return areas;
}

// A run marked true goes along x at a fixed z, one marked false along z at a fixed x. Then come
// that fixed coordinate, the start and the end, and whether it is an outer wall. Openings give
// their start and end in the same coordinates, not as distances from the wall's corner, then their
// lower and upper y. The kitchen window from -100 to -200 thus lies 100 to 200 above the floor.
const std::vector<WallRun>& HouseWalls() {
    using O = Opening;
    const O::Kind passage = O::Passage, door = O::Door, window = O::Window;
    // Openings have partners elsewhere. The passages must stay wide enough for the connecting
    // boxes in WalkAreas, the doors are centred on the door objects at x = 0 and x = 240, and the
    // living room's west window covers the same z from -280 to -200 as the window object.
    static const std::vector<WallRun> walls = {
        // Big windows on the garden and the sea; the kitchen's sill clears the
        // counter top and its back door stands open onto the garden.
        {"living", true, -300, -450, 0, true, {{-440, -320, -60, -200, window}}},
        {"kitchen", true, -300, 0, 450, true, {{20, 185, -100, -200, window}, {200, 280, 0, kDoorTopY, door, true}}},
        {"bedroom", true, 300, -450, -150, true, {{-350, -250, -60, -170, window}}},
        {"hall", true, 300, -150, 150, true, {{-40, 40, 0, kDoorTopY, door}}},
        {"guestroom", true, 300, 150, 450, true, {{250, 350, -60, -170, window}}},
        {"living", false, -450, -300, 50, true, {{-280, -200, -60, -180, window}}},
        {"bedroom", false, -450, 50, 300, true, {}},
        {"kitchen", false, 450, -300, 50, true, {{-60, 40, -100, -200, window}}},
        {"guestroom", false, 450, 50, 300, true, {}},
        // Inner walls belong to the hallway node, which every part of the house shows.
        {"hall", false, 0, -300, 50, false, {{-150, -50, 0, kOpeningTopY, passage}}},
        {"hall",
         true,
         50,
         -450,
         450,
         false,
         {{-120, -20, 0, kOpeningTopY, passage}, {20, 120, 0, kOpeningTopY, passage}}},
        {"hall", false, -150, 50, 300, false, {{150, 250, 0, kOpeningTopY, passage}}},
        {"hall", false, 150, 50, 300, false, {{150, 250, 0, kOpeningTopY, passage}}},
    };
    return walls;
}

// The five rectangles tile the house from -450 to 450 in x and -300 to 300 in z without gaps or
// overlaps. The last list of each row names the nodes that go with that part; a node missing there
// is missing from that part's view. Each row names its own node, the hall, the roof and the
// outside.
const std::vector<HousePart>& HouseParts() {
    // "utility" has no rectangle of its own. Its objects, the drone dock and the charging plate,
    // stand within the kitchen's rectangle, and both the kitchen and its neighbours living room
    // and hall list it.
    static const std::vector<HousePart> parts = {
        {"living",
         {-450, -300, 0, 50},
         "floor_wood",
         2,
         {"living", "kitchen", "utility", "hall", "roof", kOutsideNode}},
        {"kitchen",
         {0, -300, 450, 50},
         "floor_tiles",
         15,
         {"kitchen", "utility", "living", "hall", "roof", kOutsideNode}},
        {"hall",
         {-150, 50, 150, 300},
         "floor_wood",
         11,
         {"hall", "living", "kitchen", "utility", "bedroom", "guestroom", "roof", kOutsideNode}},
        {"bedroom", {-450, 50, -150, 300}, "floor_carpet", 3, {"bedroom", "hall", "roof", kOutsideNode}},
        {"guestroom", {150, 50, 450, 300}, "floor_carpet", 4, {"guestroom", "hall", "roof", kOutsideNode}},
    };
    return parts;
}

// The node names given to island objects in MakeObjects come from this list, so a renamed node has
// to be changed in both places.
const std::vector<std::string>& IslandNodes() {
    static const std::vector<std::string> nodes = {"ground", "sea", "house_out", "garden", "solar",
                                                   "shed",   "pad", "meadow",    "beach",  "jetty"};
    return nodes;
}

const std::vector<std::string>& RoomNodeNames() {
    // A lambda called on the spot fills the list once. The island's names are taken from
    // IslandNodes, so a new island node needs no second entry here, and "materials" stays last.
    static const std::vector<std::string> names = [] {
        // The outside scenery comes first: its sky and sea are blended, and
        // blended parts of one mesh are drawn in file order, so the window
        // glass of the later nodes lies over them.
        std::vector<std::string> all = {kOutsideNode, "hall",      "living",  "kitchen",
                                        "bedroom",    "guestroom", "utility", "roof"};
        for (const std::string& n : IslandNodes()) all.push_back(n);
        all.push_back("materials");
        return all;
    }();
    return names;
}

// Each box is 40 by 40 units. None of them touches a walk area: the first four lie north of the
// garden's edge at z = -1000, the last two east of its edge at x = 800 and north of the next band,
// which begins at z = -320.
const std::vector<Rect>& SceneryPalms() {
    // North of the garden: the first three are seen through the kitchen's
    // window and back door, the others from the garden's paths.
    static const std::vector<Rect> palms = {{-820, -1170, -780, -1130}, {-670, -1270, -630, -1230},
                                            {-170, -1270, -130, -1230}, {330, -1290, 370, -1250},
                                            {1030, -880, 1070, -840},   {1230, -580, 1270, -540}};
    return palms;
}

// Returns the ground's y, where a larger value is lower. At x = 0, z = 2150 the beach gives 450 *
// 12 / 450 = 12, the island's edge about 5.5, and the result is 12.
float IslandGround(float x, float z) {
    float y = 0.0f;
    // The beach falls from the meadow to the shore line (12 at z = 2150) and on
    // under the water.
    if (z > 1700.0f) y = (z - 1700.0f) * (12.0f / 450.0f);
    // Round the island off: beyond the walkable land the ground sinks under the sea.
    const float rx = x / 2350.0f, rz = (z < 0.0f ? z / 2000.0f : z / 2450.0f);
    // Fourth powers make the outline a rounded rectangle instead of an ellipse: with rx and rz
    // both 0.8, r is about 0.95, where squares would give 1.13. r is 1 at x = 2350 either way, at
    // z = 2450 in the south and at z = -2000 in the north.
    const float r = std::pow(std::pow(std::fabs(rx), 4.0f) + std::pow(std::fabs(rz), 4.0f), 0.25f);
    // The fall starts from 0 at r = 0.85, so there is no step, and reaches 30 at r = 1. Taking the
    // larger value instead of the sum keeps the beach's own slope until the edge falls deeper.
    if (r > 0.85f) y = std::max(y, (r - 0.85f) / 0.15f * 30.0f);
    // The edge reaches this limit at r = 1.075; beyond it the sea bed is flat.
    return std::min(y, 45.0f);
}

}  // namespace kelvo::content
