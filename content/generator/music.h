// The island's background music: short tunes written as code and data and
// saved as Standard MIDI Files, each one loop of a piece that starts and ends
// on its home chord so the sequencer can play it round and round.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::content {

struct MusicTrack {
    const char* file;
    const char* what;
};

// The tunes this generator writes, daytime first.
const std::vector<MusicTrack>& MusicTracks();

// The `Music` record (content/world/life/music.kws) that plays at start-up:
// the daytime tune.
constexpr int kStartMusicRecord = 1;

// The bytes of one tune, or nothing for an unknown name. Always the same bytes.
std::vector<uint8_t> MusicFileBytes(const std::string& file);

// Writes one of them into `path`; false for an unknown name or a write error.
bool WriteMusic(const std::string& file, const std::string& path);

}  // namespace kelvo::content
