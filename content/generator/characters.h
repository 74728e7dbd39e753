// The characters' models (".3dx") and animation definition files (".bad"):
// low-poly figures built from rigid parts, each part on its own node, moved by
// node animation. Every model has a "Z_HEAD" node whose origin is the neck.
#pragma once
#include <string>
#include <vector>

#include "glb_writer.h"

namespace kelvo::content {

struct ClipSpec {
    std::string name;
    int first = 0;
    int last = 0;
    bool once = false;  // plays once and stops (the others loop)
};

struct ModelFiles {
    std::string base;  // "kelvo": kelvo.3dx, kelvo.bad
    std::vector<ClipSpec> clips;
};

// Builds the model of a character, of the hover craft ("craft") or of a
// critter (critters.h).
// Returns false for an unknown name.
bool BuildCharacterModel(const std::string& base, GlbWriter& file, std::vector<ClipSpec>& clips);

// The animation definition text for a model with these clips.
std::string AnimationDefinition(const std::string& base, const std::vector<ClipSpec>& clips);

// Every model that has an animation definition: the characters, the craft and the critters.
const std::vector<std::string>& AnimatedModelNames();

}  // namespace kelvo::content
