/*
 * Builds the text of a small world source from constant tables and, separately, reads the life
 * sources from the source tree. ContractStandIn looks up each object number in the object table
 * and writes either the listed object or an inactive filler, then numbers the file, animation and
 * actor entries by their place in their arrays. LifeSourceFiles shares no data with it and returns
 * the file texts in name order. Neither function keeps state between calls, so a caller can
 * compile the two results together in one go.
 */
#include "contract_stand_in.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace kelvo::test {
namespace {

// One listed object. The label is written twice, quoted in ObjectName and bare in the Object
// record, so the labels here are single words without blanks.
struct ContractObject {
    int number;
    const char* label;
    // 1 or 2, the two rooms that the fixed part of the text declares.
    int room;
    // Written as Kind 2 when true and as Kind 0 otherwise.
    bool character;
};

// The object numbers, labels and rooms of the layout contract. Numbers not
// listed are inactive placeholders.
constexpr ContractObject kObjects[] = {
    {1, "kelvo", 1, true},
    {2, "front_door_in", 1, false},
    {3, "front_door_out", 2, false},
    {4, "back_door_in", 1, false},
    {5, "back_door_out", 2, false},
    {6, "pibbs", 1, true},
    {7, "fireplace", 1, false},
    {8, "sofa", 1, false},
    {9, "kitchen_table", 1, false},
    {10, "desk", 1, false},
    {11, "pet_basket", 1, false},
    {12, "drone_dock", 1, false},
    {13, "stove", 1, false},
    {14, "living_lamp", 1, false},
    {15, "kitchen_lamp", 1, false},
    {16, "brun_charger", 1, false},
    {17, "bedroom_lamp", 1, false},
    {18, "armchair", 1, false},
    {19, "window", 1, false},
    {20, "mailbox", 2, false},
    {21, "telescope", 2, false},
    {22, "porch_lights", 2, false},
    {23, "workshop", 2, false},
    {24, "sprinkler", 2, false},
    {25, "food_bowl", 1, false},
    {26, "palm_1", 2, false},
    {27, "palm_2", 2, false},
    {28, "big_rock", 2, false},
    {29, "book_island", 1, false},
    {30, "book_recipes", 1, false},
    {31, "dining_corner", 1, false},
    {32, "fridge", 1, false},
    {33, "rocking_chair", 1, false},
    {34, "porch_lamp", 2, false},
    {35, "rollo", 1, true},
    {36, "grampa", 1, true},
    {37, "crystal_spot_1", 2, false},
    {38, "vegetable_patch", 2, false},
    {39, "crystal_spot_2", 2, false},
    {40, "crystal_spot_3", 2, false},
    {41, "beach", 2, false},
    {42, "computer", 1, false},
    {43, "dalmo", 2, true},
    {44, "garden_path", 2, false},
    {45, "plodderhorn", 2, true},
    {46, "crab_1", 2, true},
    {47, "crab_2", 2, true},
    {48, "crab_3", 2, true},
    {49, "crab_4", 2, true},
    {50, "porch_bench", 2, false},
    {51, "crab_5", 2, true},
    {52, "bird_1", 2, true},
    {53, "bird_2", 2, true},
    {54, "bird_3", 2, true},
    {55, "bird_4", 2, true},
    {56, "turtle_1", 2, true},
    {57, "brun", 1, true},
    {58, "guest_lamp", 1, false},
    {59, "kitchen_counter", 1, false},
    {60, "sink", 1, false},
    {61, "shed_bench", 2, false},
    {62, "hover_craft", 2, false},
    {63, "bookshelf", 1, false},
    {65, "turtle_2", 2, true},
    {69, "meadow_edge", 2, false},
    {70, "guest_bed", 1, false},
    {71, "solar_array", 2, false},
    {72, "pad_edge", 2, false},
    {74, "jetty", 2, false},
    {75, "coat_rack", 1, false},
    {79, "kelvo_bed", 1, false},
    {96, "recycler", 2, false},
};

// Actors in number order; the critters are 7..17 and Brun is 18.
struct ContractActor {
    // Used both as the actor's own label and as the object it belongs to, so it has to match a
    // label in kObjects.
    const char* label;
    // Animation file name without its ending; ".bad" is added when the record is written. Several
    // actors may share one model.
    const char* model;
};
// The place in this array is the actor number, counted from 1: "crab_1" is seventh and becomes
// Actor 7. An entry put in the middle renumbers the ones after it.
constexpr ContractActor kCharacters[] = {{"kelvo", "kelvo"},     {"pibbs", "pibbs"},     {"rollo", "rollo"},
                                         {"grampa", "grampa"},   {"dalmo", "dalmo"},     {"plodderhorn", "plodderhorn"},
                                         {"crab_1", "crab"},     {"crab_2", "crab"},     {"crab_3", "crab"},
                                         {"crab_4", "crab"},     {"crab_5", "crab"},     {"bird_1", "bird"},
                                         {"bird_2", "bird"},     {"bird_3", "bird"},     {"bird_4", "bird"},
                                         {"turtle_1", "turtle"}, {"turtle_2", "turtle"}, {"brun", "brun"}};

// File numbers follow from the order here, so "kelvo.bad" is 1 and "crab.bad" is 8. Adding at the
// end keeps the existing numbers.
constexpr const char* kFiles[] = {
    "kelvo.bad",     "pibbs.bad",   "rollo.bad",   "grampa.bad",  "dalmo.bad",   "plodderhorn.bad", "brun.bad",
    "crab.bad",      "bird.bad",    "turtle.bad",  "island.boo",  "recipes.boo", "courier@",        "logo.jpg",
    "guide.boo",     "diary.boo",   "stories.boo", "gazette#",    "island.mid",  "fireside.mid",    "night.mid",
    "bookclose.wav", "door.wav",    "splash.wav",  "sea.wav",     "birds.wav",   "fire.wav",        "fridge.wav",
    "motor.wav",     "plodder.wav", "typing.wav",  "wood1.wav",   "wood2.wav",   "wood3.wav",       "tile1.wav",
    "tile2.wav",     "tile3.wav",   "carpet1.wav", "carpet2.wav", "plank1.wav",  "plank2.wav",      "plank3.wav",
    "grass1.wav",    "grass2.wav",  "grass3.wav",  "sand1.wav",   "sand2.wav",   "sand3.wav",       "stone1.wav",
    "stone2.wav",    "wade1.wav",   "wade2.wav"};

// Numbered by position like the files: "idle" is 1, "eat" is 10 and "peck" is 20.
constexpr const char* kAnims[] = {"idle", "walk", "talk", "sleeping", "sit",  "read",  "type", "water", "fish", "eat",
                                  "rock", "run",  "beg",  "charge",   "work", "graze", "lie",  "wave",  "snap", "peck"};

// Returns null for a number with no entry, such as 64. The caller takes that as the sign to write
// an inactive object.
const ContractObject* Find(int number) {
    for (const ContractObject& object : kObjects)
        if (object.number == number) return &object;
    return nullptr;
}

}  // namespace

std::string ContractStandIn() {
    std::string text =
        "Header {\n StartRoom 1\n StartCamera 10\n StartObject kelvo\n FallbackScene 1\n DefaultActionScene 2\n"
        " QuitQuestionLine 1\n ActorScale 1\n ProjectionDepth 8000\n}\n"
        "Room 1 {\n RoomMesh \"house.3df\"\n Background \"bkg1\"\n SizeScale 1\n Light 1\n}\n"
        "Room 2 {\n RoomMesh \"island.3df\"\n Background \"bkg2\"\n SizeScale 1\n Light 1\n}\n"
        "Light 1 {\n DirY 1\n Ambient 0.5\n}\n";
    // 96 is the highest number in kObjects. An entry with a higher number would be left out
    // without notice unless this bound rises too.
    for (int number = 1; number <= 96; ++number) {
        const ContractObject* object = Find(number);
        // Number 7 gives "fireplace" in room 1 with Active 1, while 64 has no entry and gives
        // "spot_64" in room 2 with Kind 0 and Active 0.
        const std::string label = object ? object->label : "spot_" + std::to_string(number);
        text += "ObjectName " + std::to_string(number) + " \"" + label + "\"\n";
        text += "Object " + std::to_string(number) + " " + label + " {\n NameIndex " + std::to_string(number) +
                "\n Room " + std::to_string(object ? object->room : 2) + "\n Kind " +
                (object && object->character ? "2" : "0") + "\n Active " + (object ? "1" : "0") + "\n}\n";
    }
    // The counter restarts at 0 for each table and is raised before use, so every table is
    // numbered from 1.
    int number = 0;
    for (const char* file : kFiles) text += "FileName " + std::to_string(++number) + " \"" + file + "\"\n";
    number = 0;
    for (const char* anim : kAnims) text += "AnimName " + std::to_string(++number) + " \"" + anim + "\"\n";
    number = 0;
    for (const ContractActor& character : kCharacters)
        text += "Actor " + std::to_string(++number) + " " + character.label + " {\n Object " + character.label +
                "\n Scale 1\n AnimFile \"" + character.model + ".bad\"\n}\n";
    return text;
}

std::vector<LifeFile> LifeSourceFiles() {
    std::vector<LifeFile> files;
    const std::filesystem::path folder = std::filesystem::path(KELVO_SOURCE_DIR) / "content" / "world" / "life";
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception, so callers have to check for an empty result themselves.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".kws") continue;
        // Binary mode keeps the bytes as they are on disk, with no translation of line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
    }
    // Directory iteration has no specified order; sorting gives the same sequence of sources on
    // every machine.
    std::sort(files.begin(), files.end(), [](const LifeFile& a, const LifeFile& b) { return a.name < b.name; });
    return files;
}

}  // namespace kelvo::test
