// Full-screen pictures of the demo world, drawn by code.
#pragma once
#include <string>

namespace kelvo::content {

// The splash picture shown while the world loads.
bool WriteLogoPicture(const std::string& path);
enum class Sky {
    Plain,   // the house: sky seen through the windows
    Clouds,  // the island
};
// A room background; ".bmp" paths are written as BMP, others as JPEG.
bool WriteSkyPicture(const std::string& path, Sky sky);

}  // namespace kelvo::content
