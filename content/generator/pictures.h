// Full-screen pictures of the demo world, drawn by code.
#pragma once
#include <string>

namespace kelvo::content {

// The splash picture shown while the world loads.
bool WriteLogoPicture(const std::string& path);
// The picture behind the world until rooms are drawn.
bool WriteBackgroundPicture(const std::string& path);

}  // namespace kelvo::content
