/*
 * Parses a MIDI file held in memory into tracks of events, and refuses malformed input with a
 * message. ReadMidi checks the header, then goes from chunk to chunk and hands the byte range of
 * each track chunk to ReadTrack. That reads through a Cursor of its own which ends with the chunk,
 * so an event cannot run on into the next one. Tracks are appended to the caller's file and
 * counted at the end, so it must come in without tracks. After a failure it may hold the tracks
 * read so far.
 */
#include "midi_reader.h"

namespace kelvo::test {

namespace {

// Reads forward through part of a byte vector. It keeps a reference, so the vector must outlive
// it, and end must not exceed the vector's size, since reads are checked against end alone. A read
// of several bytes that fails may already have moved the position.
class Cursor {
public:
    Cursor(const std::vector<uint8_t>& bytes, size_t begin, size_t end) : bytes_(bytes), pos_(begin), end_(end) {}

    bool AtEnd() const { return pos_ >= end_; }
    bool Byte(uint8_t& value) {
        if (pos_ >= end_) return false;
        value = bytes_[pos_++];
        return true;
    }
    // The highest byte comes first: 01 E0 gives 1 * 256 + 224 = 480. More than four bytes would
    // push the first ones out of the value.
    bool BigEndian(int count, uint32_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            uint8_t b;
            if (!Byte(b)) return false;
            value = value << 8 | b;
        }
        return true;
    }
    // At most four bytes, as the file format allows.
    bool VariableLength(uint32_t& value) {
        // Each byte adds seven bits, and a set top bit says that another follows: 81 48 gives 1 *
        // 128 + 72 = 200. A fourth byte with that bit still set is refused.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!Byte(b)) return false;
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Bytes(uint32_t count, std::vector<uint8_t>& out) {
        // Comparing with what is left avoids a sum that could overflow. The position never passes
        // the end, so the unsigned difference cannot wrap.
        if (end_ - pos_ < count) return false;
        out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
        pos_ += count;
        return true;
    }
    // Counted from the start of the whole vector, so ReadMidi can use it as the start of a track's
    // range.
    size_t Position() const { return pos_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t pos_;
    size_t end_;
};

// The low four bits are the channel and are masked off. Program change (C0) and channel pressure
// (D0) carry one data byte.
int DataBytesOf(uint8_t status) {
    const uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool ReadTrack(const std::vector<uint8_t>& bytes, size_t begin, size_t end, MidiTrackData& track, std::string& error) {
    Cursor in(bytes, begin, end);
    uint32_t tick = 0;
    uint8_t running = 0;
    while (!in.AtEnd()) {
        // Tested before each further event, so even one byte after the end mark fails the track.
        // The comma expression sets the message and then returns false.
        if (track.ended) return error = "events after the end of track", false;
        uint32_t delta;
        if (!in.VariableLength(delta)) return error = "bad delta time", false;
        // The file stores the distance from the event before; events keep the sum, counted from
        // the start of the track.
        tick += delta;
        MidiEvent event;
        event.tick = tick;
        uint8_t first;
        if (!in.Byte(first)) return error = "event cut short", false;
        if (first == 0xFF) {
            uint32_t length;
            if (!in.Byte(event.metaType) || !in.VariableLength(length) || !in.Bytes(length, event.data))
                return error = "meta event cut short", false;
            event.status = 0xFF;
            // A meta or sysex event ends running status, so the next channel message must bring
            // its own status byte.
            running = 0;
            if (event.metaType == 0x2F) {
                track.ended = true;
                track.endTick = tick;
                // The end mark is kept as ended and endTick and does not appear among the events.
                continue;
            }
        } else if (first == 0xF0 || first == 0xF7) {
            uint32_t length;
            if (!in.VariableLength(length) || !in.Bytes(length, event.data)) return error = "sysex cut short", false;
            event.status = first;
            running = 0;
        } else {
            uint8_t data0 = 0;
            // A first byte below 80 is already data and reuses the last status: after 90 3C 40, an
            // event 3E 40 is read as 90 3E 40.
            if (first & 0x80) {
                running = first;
                if (!in.Byte(data0)) return error = "channel message cut short", false;
            } else {
                if (!running) return error = "data byte without a status", false;
                data0 = first;
            }
            event.status = running;
            event.data.push_back(data0);
            if (DataBytesOf(running) == 2) {
                uint8_t data1;
                if (!in.Byte(data1)) return error = "channel message cut short", false;
                event.data.push_back(data1);
            }
            // Catches a status byte standing where data belongs, as in 90 3C 80.
            for (uint8_t d : event.data)
                if (d & 0x80) return error = "data byte above 127", false;
        }
        track.events.push_back(std::move(event));
    }
    if (!track.ended) return error = "no end-of-track event", false;
    return true;
}

}  // namespace

bool ReadMidi(const std::vector<uint8_t>& bytes, MidiFileData& file, std::string& error) {
    Cursor in(bytes, 0, bytes.size());
    std::vector<uint8_t> id;
    uint32_t length = 0, format = 0, tracks = 0, division = 0;
    if (!in.Bytes(4, id) || std::string(id.begin(), id.end()) != "MThd" || !in.BigEndian(4, length) || length != 6)
        return error = "no MThd header of 6 bytes", false;
    if (!in.BigEndian(2, format) || !in.BigEndian(2, tracks) || !in.BigEndian(2, division))
        return error = "header cut short", false;
    if (format > 2) return error = "unknown format", false;
    // With the top bit set the division would be in time code frames instead of ticks per quarter
    // note.
    if (division == 0 || (division & 0x8000)) return error = "division is not ticks per quarter", false;
    file.format = static_cast<int>(format);
    file.division = static_cast<int>(division);
    while (!in.AtEnd()) {
        if (!in.Bytes(4, id) || !in.BigEndian(4, length)) return error = "chunk header cut short", false;
        const size_t begin = in.Position();
        // Read only to check the length and move past the chunk; ReadTrack goes back to the
        // original bytes from begin.
        std::vector<uint8_t> skipped;
        if (!in.Bytes(length, skipped)) return error = "chunk longer than the file", false;
        if (std::string(id.begin(), id.end()) != "MTrk") continue;  // unknown chunks are allowed and skipped
        MidiTrackData track;
        if (!ReadTrack(bytes, begin, begin + length, track, error)) {
            // Tracks are numbered from 0, and skipped chunks do not count.
            error = "track " + std::to_string(file.tracks.size()) + ": " + error;
            return false;
        }
        file.tracks.push_back(std::move(track));
    }
    if (file.tracks.size() != tracks) return error = "track count differs from the header", false;
    return true;
}

}  // namespace kelvo::test
