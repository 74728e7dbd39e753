/*
 * Builds a small demo world in the shared world tables and saves it as one file. The tables are
 * cleared first, then filled with one room, a run of numbered objects and the cast, whose members
 * each get both an object and an actor record. Only then are the tables turned into text and
 * written out, so the caller's earlier table contents are lost even when writing fails.
 */
#include "world_data.h"

#include "world/game_data.h"
#include "world/world_records.h"

namespace kelvo::content {

namespace {

struct Character {
    int objnr;
    const char* name;
    float x, z;
    bool followable;
};

// The island's inhabitants with the object numbers the program's fixed tables
// refer to. Rooms, meshes and routines are added as the world grows.
const Character kCast[] = {
    {1, "Kelvo", 0.0f, 0.0f, true},       {6, "Pibbs", 120.0f, 40.0f, true},
    {35, "Rollo", -150.0f, 60.0f, true},  {36, "Grampa", 60.0f, -120.0f, true},
    {43, "Dalmo", -60.0f, -200.0f, true}, {45, "Plodderhorn", 400.0f, 300.0f, false},
};

// Tables count from 1: slot 0 stays a blank record, and max is the last valid index, not the
// vector's size.
template <typename T>
void Resize(std::vector<T>& table, int& max, int count) {
    table.assign(static_cast<size_t>(count) + 1, T{});
    max = count;
}

}  // namespace

bool WriteWorldData(const std::string& path, std::string& error) {
    ClearHabiData();

    StartRoom = 1;
    StartCamera = 0;
    StartObject = 1;
    BookFontFace = "DejaVu Sans";
    ActorScale = 1.0f;
    ProjectionDepth = 4000.0f;

    Resize(Room, RoomMax, 1);
    Room[1].Name = "house";
    Room[1].SizeScale = 1.0f;

    int objectCount = 0;
    // The highest object number sizes the tables, not the cast's length: six characters reach up
    // to 45, leaving 39 placeholders such as "spot 2".
    for (const Character& c : kCast) objectCount = c.objnr > objectCount ? c.objnr : objectCount;
    ObjectName.assign(static_cast<size_t>(objectCount) + 1, std::string());
    ObjectNameMax = objectCount;
    Resize(Object, ObjectMax, objectCount);
    for (int objnr = 1; objnr <= objectCount; ++objnr) {
        ObjectName[objnr] = "spot " + std::to_string(objnr);
        Object[objnr].NameIndex = objnr;
    }

    Resize(Actor, ActorMax, static_cast<int>(std::size(kCast)));
    int actindex = 0;
    for (const Character& c : kCast) {
        // Actors are numbered by their place in kCast, so Rollo is actor 3 but object 35.
        ++actindex;
        ObjectName[c.objnr] = c.name;
        ObjectRecord& o = Object[c.objnr];
        o.Kind = 2;
        o.Room = 1;
        o.X = c.x;
        o.Z = c.z;
        o.Active = true;
        ActorRecord& a = Actor[actindex];
        a.Object = c.objnr;
        a.X = c.x;
        a.Z = c.z;
        a.Scale = 1.0f;
        a.Followable = c.followable;
    }

    std::string text;
    // Runs before the file is opened, so a failure here leaves an existing file untouched.
    if (!WriteHabiDataToString(text, error)) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose comes first in the test so that the file is closed after a short write too; buffered
    // data may also fail only at this point.
    if (std::fclose(f) != 0 || !ok) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace kelvo::content
