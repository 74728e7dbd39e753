// Every file the engine opens is named through the program's file callback
// first: the program maps a content name to a loose file or a file extracted
// from a resource bank, and counts the opens for its loading screen.
#pragma once
#include <SDL.h>

#include <optional>
#include <string>

namespace kelvo::qx {

// The name the callback gives for requested (requested itself without a
// callback). Empty for a null or empty request.
std::string ResolveFileName(const char* requested);

// Resolves requested and opens the result for reading; nullptr on failure.
SDL_RWops* OpenContent(const char* requested);

// Resolves requested and reads the whole file; nullopt when it cannot be opened.
std::optional<std::string> ReadContent(const char* requested);

}  // namespace kelvo::qx
