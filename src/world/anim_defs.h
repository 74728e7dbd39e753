// Animation definition files: the text files that name a character's or
// model's mesh files and list its animations (see docs/animation.md).
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "world/anim_set.h"

namespace kelvo {

// Resolves fileName through the engine's file lookup (so bank entries are
// found) and reads it into set. Nothing changes when the file cannot be opened.
void LoadAnimDef(AnimSet& set, const char* fileName);

// Reads an already opened definition file into set: clears the animation
// count, the selection and the file names, sets Fps to 30, then applies every
// statement. Warnings go to "debug.txt". No animation is selected afterwards.
void ReadAnimDef(AnimSet& set, std::FILE* file);

// Number of the first animation whose name equals name ignoring letter case, or 0.
int FindAnim(const AnimSet& set, std::string_view name);

// The name of animation n; for n outside 0..AnimCount the text
// "ERROR: animnr <n> does not exist".
std::string AnimNameOf(const AnimSet& set, int n);

}  // namespace kelvo
