// Sound effects and ambient loops made by code, as 16-bit mono WAV files.
#pragma once
#include <string>
#include <vector>

namespace kelvo::content {

struct SoundSpec {
    const char* file;
    const char* what;
};

// The sounds this generator writes.
const std::vector<SoundSpec>& Sounds();

// Writes one of them into `path`; false for an unknown name or a write error.
bool WriteSound(const std::string& file, const std::string& path);

}  // namespace kelvo::content
