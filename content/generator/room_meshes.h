// The two room meshes: "house.3df" (room 1, indoors) and "island.3df"
// (room 2, outdoors). Both files carry every room node name in the same order
// (RoomNodeNames), those of the other room empty, and a hidden "materials"
// node under the floor that gives the overlay materials their pictures.
#pragma once
#include "glb_writer.h"

namespace kelvo::content {

void BuildHouseMesh(GlbWriter& file);
void BuildIslandMesh(GlbWriter& file);

}  // namespace kelvo::content
