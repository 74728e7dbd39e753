// The geometry half of the world source ("geometry.kws"), written from the
// layout tables: header, rooms, lights, walkable areas, objects, actors, the
// craft's model, visibility zones and groups, and the string tables. The life
// of the island (scripts, cameras, speech, activities) is hand-written world
// source next to it; its texts that name files or animations are scanned so
// that the string tables hold them.
#pragma once
#include <string>
#include <vector>

namespace kelvo::content {

struct LifeSources {
    std::vector<std::string> texts;  // contents of every .kws file of the life folder
};

// Reads every .kws file under `folder` (none, or a missing folder, is fine).
LifeSources ReadLifeSources(const std::string& folder);

// The geometry source text.
std::string GeometrySource(const LifeSources& life);

// Camera set-ups used only while the life sources define none, so that the
// start camera (record 10) exists; empty when they define any.
std::string FallbackCameraSource(const LifeSources& life);

// The visibility zone a point of a room lies in (0 when none).
int ZoneAt(int room, float x, float z);

}  // namespace kelvo::content
