// Effect and prop meshes the program loads by name at start-up:
// "shadow.3df", "ripple.3df", "splash.3df", "rain_01.3df", "book.3dx",
// "crystal_01.3dx" and the footprints "print_l.3df" and "print_r.3df".
#pragma once
#include <string>

#include "glb_writer.h"

namespace kelvo::content {

// Builds the named prop; false for a name that is not one of them.
bool BuildProp(const std::string& file, GlbWriter& out);

const char* const kPropFiles[] = {"shadow.3df", "ripple.3df",     "splash.3df",  "rain_01.3df",
                                  "book.3dx",   "crystal_01.3dx", "print_l.3df", "print_r.3df"};

}  // namespace kelvo::content
