/*
 * Turns lists of timed events into the bytes of a Standard MIDI File. The adding methods of a
 * track store finished set-up messages and note spans, and the const Chunk expands, sorts and
 * encodes them, so a track can be written without being used up. MidiFileBytes puts a header in
 * front and asks each track for its chunk with one shared end tick, which keeps all tracks the
 * same length.
 */
#include "music_midi.h"

#include <algorithm>

namespace kelvo::content {

namespace {

// Sort keys for events on the same tick: Chunk compares them as numbers, so their values matter.
enum Order { kSetUp = 0, kNoteOff = 1, kNoteOn = 2 };

uint8_t Clamp7(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 127));
}

uint8_t Status(int kind, int channel) {
    return static_cast<uint8_t>(kind | (channel & 0x0F));
}

// Seven bits per byte, highest group first, with the top bit set on all but the last byte. 480
// splits into 0x60 and 0x03 and is written as 0x83 0x60. Zero still gives one byte, and five
// groups are enough for 32 bits.
void PutVariableLength(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The length counts the body only, not the eight bytes of id and size; `id` must have at least
// four characters.
void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
    out.insert(out.end(), id, id + 4);
    PutBigEndian(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

void MidiTrack::Name(const std::string& text) {
    std::vector<uint8_t> bytes{0xFF, 0x03};
    PutVariableLength(bytes, static_cast<uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    setUps_.push_back({0, std::move(bytes)});
}

// The value has exactly three bytes in the file, hence the mask: 600000 (100 beats a minute)
// becomes 09 27 C0.
void MidiTrack::Tempo(uint32_t tick, uint32_t microsPerQuarter) {
    std::vector<uint8_t> bytes{0xFF, 0x51, 0x03};
    PutBigEndian(bytes, microsPerQuarter & 0xFFFFFF, 3);
    setUps_.push_back({tick, std::move(bytes)});
}

// The beat unit is stored as a power of two, so 4 and 2 mean 4/4.
void MidiTrack::TimeSignature(uint32_t tick, int beatsPerBar, int beatUnitPower) {
    // 24 clocks per metronome click, 8 thirty-seconds per quarter: the usual values.
    setUps_.push_back({tick, {0xFF, 0x58, 0x04, Clamp7(beatsPerBar), Clamp7(beatUnitPower), 24, 8}});
}

void MidiTrack::Program(uint32_t tick, int channel, int program) {
    setUps_.push_back({tick, {Status(0xC0, channel), Clamp7(program)}});
}

void MidiTrack::Controller(uint32_t tick, int channel, int controller, int value) {
    setUps_.push_back({tick, {Status(0xB0, channel), Clamp7(controller), Clamp7(value)}});
}

void MidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    // Velocity 0 would be read as a note-off.
    notes_.push_back({tick, std::max<uint32_t>(length, 1), static_cast<uint8_t>(channel & 0x0F), Clamp7(key),
                      static_cast<uint8_t>(std::clamp(velocity, 1, 127))});
}

std::vector<uint8_t> MidiTrack::Chunk(uint32_t endTick) const {
    struct Timed {
        uint32_t tick;
        int order;
        std::vector<uint8_t> bytes;
    };
    std::vector<Timed> events;
    for (const SetUp& s : setUps_)
        if (s.tick <= endTick) events.push_back({s.tick, kSetUp, s.bytes});
    for (const NoteSpan& n : notes_) {
        // This check also keeps the subtraction below from wrapping. Comparing with the remaining
        // ticks avoids overflow in tick plus length: with an end of 1920, a note at 1800 lasting
        // 240 has 120 left and is released at 1920.
        if (n.tick >= endTick) continue;
        events.push_back({n.tick, kNoteOn, {Status(0x90, n.channel), n.key, n.velocity}});
        events.push_back({n.length >= endTick - n.tick ? endTick : n.tick + n.length,
                          kNoteOff,
                          {Status(0x80, n.channel), n.key, 64}});
    }
    // At the same tick: set-up first, then note-offs, so that a key struck
    // again right after it ends is not cut by its own earlier note.
    std::stable_sort(events.begin(), events.end(), [](const Timed& a, const Timed& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Timed& e : events) {
        PutVariableLength(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // No event lies after endTick, so this gap cannot wrap; it carries the silence up to the loop
    // point.
    PutVariableLength(body, endTick - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk;
    PutChunk(chunk, "MTrk", body);
    return chunk;
}

std::vector<uint8_t> MidiFileBytes(int ticksPerQuarter, const std::vector<MidiTrack>& tracks, uint32_t endTick) {
    std::vector<uint8_t> header;
    PutBigEndian(header, 1, 2);  // format 1: tracks play together
    PutBigEndian(header, static_cast<uint32_t>(tracks.size()), 2);
    // The top bit must stay clear, since a set bit would select SMPTE time instead of ticks per
    // quarter.
    PutBigEndian(header, static_cast<uint32_t>(ticksPerQuarter) & 0x7FFF, 2);
    std::vector<uint8_t> file;
    PutChunk(file, "MThd", header);
    for (const MidiTrack& track : tracks) {
        const std::vector<uint8_t> chunk = track.Chunk(endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace kelvo::content
