/*
 * Pairs note-ons with releases to turn a read MIDI file into notes with a start and an end. Each
 * track is walked once with its own table of sounding keys, so a release must come in the same
 * track as its strike. Tempos, bar length and latest end are gathered across the tracks, while
 * irregularities become text in `problems` and the walk goes on.
 */
#include "music_analysis.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kelvo::test {

// The first tempo is applied to the whole length: 1920 ticks at 480 per quarter and 600000
// microseconds give 4 * 0.6 = 2.4 seconds.
double MusicSummary::Seconds(int division) const {
    if (tempos.empty() || division <= 0) return 0.0;
    return static_cast<double>(endTick) / division * tempos.front() / 1e6;
}

MusicSummary Summarise(const MidiFileData& file) {
    MusicSummary summary;
    summary.barTicks = static_cast<uint32_t>(4 * file.division);
    for (size_t t = 0; t < file.tracks.size(); ++t) {
        const MidiTrackData& track = file.tracks[t];
        const std::string where = "track " + std::to_string(t);
        summary.endTick = std::max(summary.endTick, track.endTick);
        std::map<std::pair<int, int>, std::pair<uint32_t, int>> sounding;  // (channel, key) -> (start, velocity)
        bool programSet[16] = {};
        for (const MidiEvent& e : track.events) {
            if (e.status == 0xFF) {
                if (e.metaType == 0x51 && e.data.size() == 3) {
                    if (summary.tempos.empty()) summary.firstTempoTick = e.tick;
                    summary.tempos.push_back(static_cast<uint32_t>(e.data[0] << 16 | e.data[1] << 8 | e.data[2]));
                }
                // The second byte is a power of two: 6/8 arrives as 6, 3, so at 480 ticks per
                // quarter a bar is 6 * 4 * 480 / 8 = 1440.
                if (e.metaType == 0x58 && e.data.size() == 4)
                    summary.barTicks = static_cast<uint32_t>(e.data[0] * 4 * file.division / (1 << e.data[1]));
                continue;
            }
            const int kind = e.status & 0xF0, channel = e.status & 0x0F;
            if (kind == 0xC0) programSet[channel] = true;
            if (kind != 0x80 && kind != 0x90) continue;
            const std::pair<int, int> key{channel, e.data[0]};
            const std::string what = where + " channel " + std::to_string(channel) + " key " +
                                     std::to_string(e.data[0]) + " at " + std::to_string(e.tick);
            // A note-on with velocity 0 is a release and takes the other branch. Channel 9 is
            // percussion, which needs no program.
            if (kind == 0x90 && e.data[1] > 0) {
                if (channel != 9 && !programSet[channel]) summary.problems.push_back(what + ": no program chosen");
                if (sounding.count(key)) summary.problems.push_back(what + ": struck again while sounding");
                // A second strike overwrites the first, so the next release ends the newer note
                // and the older one never reaches `notes`.
                sounding[key] = {e.tick, e.data[1]};
            } else {
                const auto on = sounding.find(key);
                if (on == sounding.end()) {
                    summary.problems.push_back(what + ": released without being struck");
                    continue;
                }
                // Notes are added on release, so within a track they stand in order of their ends.
                summary.notes.push_back(
                    {static_cast<int>(t), channel, e.data[0], on->second.second, on->second.first, e.tick});
                sounding.erase(on);
            }
        }
        for (const auto& [key, on] : sounding)
            summary.problems.push_back(where + " channel " + std::to_string(key.first) + " key " +
                                       std::to_string(key.second) + " from " + std::to_string(on.first) +
                                       ": still sounding at the end of track");
    }
    return summary;
}

}  // namespace kelvo::test
