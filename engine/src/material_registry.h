// The global table of materials, numbered from 1 by name.
#pragma once
#include <string_view>

#include "material.h"

namespace kelvo::qx {

// Number of the material called name, creating it on first request; 0 for an
// empty name. Names compare exactly.
int MaterialNumber(std::string_view name);

// The material with that number, or nullptr when there is none.
Material* FindMaterial(int number);

// Number of the material called name without creating it; 0 when unknown.
int ExistingMaterialNumber(std::string_view name);

// Count of materials made so far.
int MaterialCount();

// Forgets every material (QX_Exit).
void ClearMaterials();

}  // namespace kelvo::qx
