// The full-screen pictures of the house computer's database ("cfile.val"
// names them): portraits, animals, vehicles and maps, each with the terminal's
// buttons painted where its hot zones lie. 640 x 480 JPEG, drawn by code.
#pragma once
#include <string>
#include <vector>

namespace kelvo::content {

// Every picture file name, in a fixed order; each at most 19 characters.
const std::vector<std::string>& ComputerPictureFiles();

// Paints the picture `file` (one of ComputerPictureFiles) into path. False
// for an unknown name or when the file cannot be written.
bool WriteComputerPicture(const std::string& file, const std::string& path);

}  // namespace kelvo::content
