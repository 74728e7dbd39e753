// The island's small animals: a crab that scuttles sideways, a shore bird
// that hops and pecks, and a slow turtle. Each is a handful of rigid parts on
// their own nodes, moved by node animation like the characters, and stays
// well under 400 triangles.
#pragma once
#include <string>
#include <vector>

#include "characters.h"
#include "glb_writer.h"

namespace kelvo::content {

// The critter models: "crab", "bird", "turtle".
const std::vector<std::string>& CritterModelNames();

// Builds a critter's model with its clips ("idle", "walk", "sleeping" and the
// animal's own: the crab's "snap", the bird's "peck"). Returns false for an
// unknown name.
bool BuildCritterModel(const std::string& base, GlbWriter& file, std::vector<ClipSpec>& clips);

}  // namespace kelvo::content
