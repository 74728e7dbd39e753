// Sound effects, footsteps and ambient loops made by code, as 16-bit mono WAV
// files at 22 050 Hz. Every sound starts and ends at silence (no click where
// it starts, stops or repeats) and is scaled to its own peak, well below full
// scale, so several can sound together with the music without clipping.
#pragma once
#include <string>
#include <vector>

namespace kelvo::content {

inline constexpr int kSoundRate = 22050;

struct SoundSpec {
    const char* file;
    const char* what;
};

// The sounds this generator writes.
const std::vector<SoundSpec>& Sounds();

// One of them as samples (-1..1, at kSoundRate); empty for an unknown name.
std::vector<float> SoundSamples(const std::string& file);

// Writes one of them into `path`; false for an unknown name or a write error.
bool WriteSound(const std::string& file, const std::string& path);

// The footstep sets: each floor kind's alternatives, and the floor materials
// of the island's meshes that sound like it.
struct FootstepSet {
    const char* kind;
    std::vector<std::string> files;
    std::vector<std::string> materials;
};
const std::vector<FootstepSet>& FootstepSets();

}  // namespace kelvo::content
