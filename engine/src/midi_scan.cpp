/*
 * Walks the chunks of a MIDI file held in memory and notes where it ends and which instruments it
 * selects, without playing it. ScanMidi checks the header, then gives each track's bytes to
 * ScanTrack through a bounded Reader, and ScanTrack records program changes with Note. One bank
 * table serves all the tracks, so a bank selected in one still holds in the next. A failure
 * returns early with valid still false, though programs found before it stay in the summary.
 */
#include "midi_scan.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kelvo::qx {

namespace {

constexpr int kPercussionChannel = 9;
constexpr int kPercussionBank = 128;

// Keeps a reference, so the vector must outlive it; at_ never passes end_.
class Reader {
public:
    Reader(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t end) : b_(bytes), at_(at), end_(end) {}
    bool More() const { return at_ < end_; }
    bool Byte(int& out) {
        if (at_ >= end_) return false;
        out = b_[at_++];
        return true;
    }
    bool Skip(std::size_t n) {
        // Compares with what is left, since at_ + n could wrap.
        if (end_ - at_ < n) return false;
        at_ += n;
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    bool Quantity(std::uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int c = 0;
            if (!Byte(c)) return false;
            // The bytes 0x81 0x48 give (1 << 7) | 72 = 200.
            out = (out << 7) | static_cast<std::uint32_t>(c & 0x7F);
            if (!(c & 0x80)) return true;
        }
        return false;
    }

private:
    const std::vector<std::uint8_t>& b_;
    std::size_t at_, end_;
};

std::uint32_t Big32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

// Keeps first-seen order: MusicSynth::Open hands out its spare channels in that order until they
// run out.
void Note(MidiSummary& summary, const ProgramChoice& choice) {
    const auto same = [&](const ProgramChoice& c) {
        return c.channel == choice.channel && c.bank == choice.bank && c.program == choice.program;
    };
    if (std::none_of(summary.programs.begin(), summary.programs.end(), same)) summary.programs.push_back(choice);
}

// One track chunk; false when it is cut short or malformed.
bool ScanTrack(Reader r, MidiSummary& summary, std::array<int, 16>& banks) {
    std::uint32_t tick = 0;
    int status = 0;
    while (r.More()) {
        std::uint32_t delta = 0;
        if (!r.Quantity(delta)) return false;
        tick += delta;
        int first = 0;
        if (!r.Byte(first)) return false;
        // Below 0x80 the byte is already data and the previous status applies again. Either way,
        // first holds the first data byte of a channel message from here on.
        if (first >= 0x80) {
            status = first;
            if (status < 0xF0 && !r.Byte(first)) return false;
        } else if (status == 0 || status >= 0xF0) {
            return false;  // running status needs a channel message before it
        }
        if (status == 0xFF) {
            int type = 0;
            std::uint32_t length = 0;
            if (!r.Byte(type) || !r.Quantity(length) || !r.Skip(length)) return false;
            status = 0;
            if (type == 0x2F) break;  // end of track
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            std::uint32_t length = 0;
            if (!r.Quantity(length) || !r.Skip(length)) return false;
            status = 0;
            continue;
        }
        const int kind = status & 0xF0, channel = status & 0x0F;
        // These two kinds carry one data byte; reading a second would swallow the next delta time.
        if (kind == 0xC0 || kind == 0xD0) {
            if (kind == 0xC0) {
                const int bank = channel == kPercussionChannel ? kPercussionBank : banks[static_cast<size_t>(channel)];
                Note(summary, {channel, bank, first & 0x7F});
            }
            continue;
        }
        int second = 0;
        if (!r.Byte(second)) return false;
        if (kind == 0xB0 && first == 0) banks[static_cast<size_t>(channel)] = second;  // bank select
    }
    // Tracks play side by side, so the longest one sets the end.
    summary.endTick = std::max(summary.endTick, static_cast<int>(std::min<std::uint32_t>(tick, 0x7FFFFFFF)));
    return true;
}

}  // namespace

MidiSummary ScanMidi(const std::vector<std::uint8_t>& bytes) {
    MidiSummary summary;
    if (bytes.size() < 14 || bytes[0] != 'M' || bytes[1] != 'T' || bytes[2] != 'h' || bytes[3] != 'd') return summary;
    const std::uint32_t headerLength = Big32(bytes, 4);
    if (headerLength < 6 || headerLength > bytes.size() - 8) return summary;
    const int tracks = (bytes[10] << 8) | bytes[11];
    std::size_t at = 8 + headerLength;
    std::array<int, 16> banks{};
    int found = 0;
    // at never passes the size, so the subtraction cannot wrap.
    while (found < tracks && bytes.size() - at >= 8) {
        const std::uint32_t length = Big32(bytes, at + 4);
        if (length > bytes.size() - at - 8) return summary;
        const bool track = bytes[at] == 'M' && bytes[at + 1] == 'T' && bytes[at + 2] == 'r' && bytes[at + 3] == 'k';
        // Other chunks are stepped over and not counted as tracks.
        if (track) {
            if (!ScanTrack(Reader(bytes, at + 8, at + 8 + length), summary, banks)) return summary;
            ++found;
        }
        at += 8 + length;
    }
    summary.valid = found == tracks && tracks > 0;
    return summary;
}

}  // namespace kelvo::qx
