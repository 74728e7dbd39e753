// The island's layout: one set of tables from which both the meshes and the
// world source are made, so that walkable areas, furniture boxes and floors
// always agree. Units: 1 = 1.5 cm; y points down; heading 0 faces -z and
// pi/2 faces +x.
#pragma once
#include <string>
#include <vector>

namespace kelvo::content {

inline constexpr int kHouseRoom = 1;
inline constexpr int kIslandRoom = 2;
inline constexpr float kAnyHeight = 10000.0f;
inline constexpr float kCeilingY = -240.0f;
inline constexpr float kDoorTopY = -160.0f;
inline constexpr float kOpeningTopY = -200.0f;
inline constexpr float kSeaY = 15.0f;
inline constexpr float kJettyDeckY = -10.0f;

// An axis-aligned floor rectangle, x1 < x2 and z1 < z2.
struct Rect {
    float x1 = 0.0f, z1 = 0.0f, x2 = 0.0f, z2 = 0.0f;
    float CentreX() const { return (x1 + x2) * 0.5f; }
    float CentreZ() const { return (z1 + z2) * 0.5f; }
    bool Contains(float x, float z) const { return x >= x1 && x <= x2 && z >= z1 && z <= z2; }
};

// A walkable area (one `AreaBox`). Areas of a room touch along whole or partial
// sides, which is how path finding connects them.
struct WalkArea {
    int room = 0;
    Rect rect;
    float height = 0.0f;  // floor height, or kAnyHeight on slopes
    const char* what = "";
};

// How an object looks in its room's mesh; None for characters and spots.
enum class Shape {
    None,
    Sofa,
    Armchair,
    RockingChair,
    Fireplace,
    Bookshelf,
    Desk,
    Computer,
    Book,
    Counter,
    Sink,
    Fridge,
    Stove,
    Table,
    DiningCorner,
    Bowl,
    Basket,
    DroneDock,
    Charger,
    CoatRack,
    Bed,
    FloorLamp,
    CeilingLamp,
    Window,
    Bench,
    Shed,
    ShedBench,
    Recycler,
    VegetablePatch,
    SolarArray,
    Mailbox,
    Telescope,
    Sprinkler,
    PorchLights,
    Palm,
    Rock,
    WallLamp,
};

struct ObjectSpec {
    int number = 0;
    const char* label = "";
    const char* name = "";
    int room = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;  // where people stand to use it
    float facing = 0.0f;                 // heading of someone standing there
    Shape shape = Shape::None;
    Rect box;             // what the shape fills
    bool blocks = false;  // the box is written as the object's Quad
    // The corner of the Quad written first (0..3 in grid order): a click picks
    // the object within the box's width of that corner at the floor, so it
    // should be one the cameras that show the object see.
    int pickCorner = 0;
    bool pickable = true;
    bool active = true;
    int kind = 0;
    int link = 0;  // doors: the object on the other side
    float arriveHeading = 0.0f;
    const char* node = "";  // room mesh node the shape belongs to
};

struct CharacterSpec {
    int actor = 0;
    int object = 0;
    const char* label = "";
    const char* name = "";
    const char* model = "";  // base name: model.3dx, model.bad
    int room = 0;
    float x = 0.0f, z = 0.0f;
    float heading = 0.0f;
    bool followable = true;
    float shadowSize = 1.0f;
    float speed = 3.0f;  // walking step per 33 ms tick (the actor record's line 3)
};

// A straight wall of a room with its door and window openings, along x
// (z fixed) or along z (x fixed).
struct Opening {
    float from = 0.0f, to = 0.0f;     // along the wall
    float bottom = 0.0f, top = 0.0f;  // heights (y), bottom > top
    enum Kind { Passage, Door, Window } kind = Passage;
    bool open = false;  // doors: the leaf stands open into the room, beside the jamb
};

struct WallRun {
    const char* node = "";
    bool alongX = true;
    float fixed = 0.0f;  // z for a wall along x, x for a wall along z
    float from = 0.0f, to = 0.0f;
    bool exterior = false;
    std::vector<Opening> openings;
};

// A part of the house: one mesh node, its floor and the visibility zone people
// standing in it are in.
struct HousePart {
    const char* node = "";
    Rect floor;
    const char* floorMaterial = "";
    int zone = 0;
    std::vector<const char*> seen;  // nodes shown while standing here
};

const std::vector<WalkArea>& WalkAreas();
const std::vector<ObjectSpec>& Objects();        // the numbered objects of the contract, sorted
const std::vector<CharacterSpec>& Characters();  // actors 1..18, the critters 7..17
const std::vector<WallRun>& HouseWalls();
const std::vector<HousePart>& HouseParts();
// Every node name of the room meshes, in the same order in both files: the
// program resolves node numbers once, against the room it starts in.
const std::vector<std::string>& RoomNodeNames();
const std::vector<std::string>& IslandNodes();
inline constexpr int kObjectCount = 96;

// The house's node with the island seen through its windows (ground, sea,
// sky, the garden and a few palms), shown from every part of the house.
inline constexpr const char* kOutsideNode = "outside";
// Palms that are only scenery, no object: they stand off every walkable
// area, so nobody needs to walk round them. Both room meshes draw them.
const std::vector<Rect>& SceneryPalms();

// Ground height of the island at (x, z): 0 inland, the beach sloping to 12 at
// the shore line and the sea floor beyond.
float IslandGround(float x, float z);

}  // namespace kelvo::content
