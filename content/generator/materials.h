// The island's named materials: colour and picture of each, and the set a
// mesh file uses. A material takes its picture from the first mesh that names
// it, so every name gets the same look in every file.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "glb_writer.h"

namespace kelvo::content {

// Adds materials to one file on first use.
class MaterialSet {
public:
    explicit MaterialSet(GlbWriter& file) : file_(file) {}
    // The file's material index for a catalogue name (unknown names get a
    // plain grey material: a typo shows, but does not stop the build).
    int operator()(const std::string& name);

private:
    GlbWriter& file_;
    std::map<std::string, int> indices_;
};

// Names of the overlay, effect and icon materials the program asks for by
// name; the room meshes carry them on hidden quads so that they have pictures.
const std::vector<std::string>& OverlayMaterialNames();

// Whether the catalogue knows the name.
bool KnownMaterial(const std::string& name);

}  // namespace kelvo::content
