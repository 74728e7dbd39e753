// The look of the furniture and outdoor things of the layout's objects.
#pragma once
#include "layout.h"
#include "materials.h"
#include "mesh.h"

namespace kelvo::content {

// Draws the object's shape into the mesh of its room node (world coordinates).
void AddObjectShape(Mesh& mesh, MaterialSet& materials, const ObjectSpec& object);

}  // namespace kelvo::content
