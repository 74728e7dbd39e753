// The generated tunes as a sequencer sees them: well-formed files with one
// tempo, every note ended before the loop point, a length that suits a
// background loop, a gentle touch, the same harmony at both ends of the loop,
// and the same bytes on every run. The writer's own edge cases come first.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "midi_reader.h"
#include "music.h"
#include "music_analysis.h"
#include "music_midi.h"
#include "scratch_dir.h"

namespace kelvo::test {
namespace {

MusicSummary ReadAndSummarise(const std::vector<uint8_t>& bytes, MidiFileData& file) {
    std::string error;
    EXPECT_TRUE(ReadMidi(bytes, file, error)) << error;
    return Summarise(file);
}

// ---- the writer ----

struct NoteCase {
    const char* what;
    uint32_t start, length;
    bool kept;
    uint32_t end;  // where the note should end when kept
};

TEST(MidiWriter, NotesAreCutOrDroppedAtTheEndOfTrack) {
    const NoteCase cases[] = {
        {"inside", 0, 480, true, 480},
        {"ending exactly at the end", 1440, 480, true, 1920},
        {"running past the end", 1800, 500, true, 1920},
        {"starting at the end", 1920, 100, false, 0},
        {"starting after the end", 4000, 100, false, 0},
        {"zero length", 960, 0, true, 961},
        {"as long as a tick count goes", 1000, 0xFFFFFFFFu, true, 1920},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        content::MidiTrack track;
        track.Program(0, 0, 12);
        track.Note(c.start, c.length, 0, 60, 80);
        MidiFileData file;
        const MusicSummary summary = ReadAndSummarise(content::MidiFileBytes(480, {track}, 1920), file);
        EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
        ASSERT_EQ(file.tracks.size(), 1u);
        EXPECT_EQ(file.tracks[0].endTick, 1920u);
        ASSERT_EQ(summary.notes.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(summary.notes[0].start, c.start);
            EXPECT_EQ(summary.notes[0].end, c.end);
        }
    }
}

// A key struck again the moment it ends must not lose the new note to the old
// note's release, whatever order the notes were added in.
TEST(MidiWriter, AKeyStruckAgainAsItEndsIsReleasedFirst) {
    content::MidiTrack track;
    track.Program(0, 3, 32);
    track.Note(480, 480, 3, 40, 70);
    track.Note(0, 480, 3, 40, 70);
    MidiFileData file;
    const MusicSummary summary = ReadAndSummarise(content::MidiFileBytes(480, {track}, 960), file);
    EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
    ASSERT_EQ(summary.notes.size(), 2u);
    EXPECT_EQ(summary.notes[0].end, 480u);
    EXPECT_EQ(summary.notes[1].start, 480u);
}

TEST(MidiWriter, LongGapsAndTheHeaderSurviveAReadBack) {
    content::MidiTrack conductor;
    conductor.Name("test");
    conductor.Tempo(0, 600000);
    content::MidiTrack notes;
    notes.Program(0, 1, 114);
    notes.Controller(0, 1, 7, 200);       // clamped to 127
    notes.Note(300000, 20000, 1, 72, 0);  // velocity 0 would be a note-off
    MidiFileData file;
    const MusicSummary summary = ReadAndSummarise(content::MidiFileBytes(96, {conductor, notes}, 400000), file);
    EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.division, 96);
    ASSERT_EQ(file.tracks.size(), 2u);
    EXPECT_EQ(file.tracks[0].endTick, 400000u);
    EXPECT_EQ(summary.tempos, std::vector<uint32_t>{600000});
    ASSERT_EQ(summary.notes.size(), 1u);
    EXPECT_EQ(summary.notes[0].start, 300000u);
    EXPECT_EQ(summary.notes[0].end, 320000u);
    EXPECT_EQ(summary.notes[0].velocity, 1);
    EXPECT_EQ(file.tracks[1].events[1].data[1], 127);
}

// ---- the tunes ----

class Tunes : public ::testing::Test {
protected:
    struct Tune {
        std::string name;
        MidiFileData file;
        MusicSummary summary;
    };

    void SetUp() override {
        ASSERT_GE(content::MusicTracks().size(), 2u);
        for (const content::MusicTrack& track : content::MusicTracks()) {
            Tune tune{track.file, {}, {}};
            std::string error;
            ASSERT_TRUE(ReadMidi(content::MusicFileBytes(track.file), tune.file, error)) << track.file << ": " << error;
            tune.summary = Summarise(tune.file);
            tunes_.push_back(std::move(tune));
        }
    }

    std::vector<Tune> tunes_;
};

TEST_F(Tunes, AreFormatOneFilesWithOneTempoAndShortNames) {
    for (const Tune& t : tunes_) {
        SCOPED_TRACE(t.name);
        EXPECT_LE(t.name.size(), 19u) << "too long for a file name slot";
        EXPECT_EQ(t.name.substr(t.name.size() - 4), ".mid");
        EXPECT_EQ(t.file.format, 1);
        EXPECT_GE(t.file.tracks.size(), 3u);
        ASSERT_EQ(t.summary.tempos.size(), 1u);
        EXPECT_EQ(t.summary.firstTempoTick, 0u);
        // Every track ends at the loop point, so none is cut short or runs on.
        for (const MidiTrackData& track : t.file.tracks) EXPECT_EQ(track.endTick, t.summary.endTick);
        EXPECT_EQ(t.summary.endTick % t.summary.barTicks, 0u) << "the loop is not a whole number of bars";
    }
}

TEST_F(Tunes, EveryNoteEndsBeforeTheLoopPoint) {
    for (const Tune& t : tunes_) {
        SCOPED_TRACE(t.name);
        EXPECT_GT(t.summary.notes.size(), 100u);
        for (const std::string& problem : t.summary.problems) ADD_FAILURE() << problem;
    }
}

TEST_F(Tunes, LastLongEnoughToLoopQuietly) {
    for (const Tune& t : tunes_) {
        SCOPED_TRACE(t.name);
        const double seconds = t.summary.Seconds(t.file.division);
        EXPECT_GE(seconds, 40.0);
        EXPECT_LE(seconds, 90.0);
        // Sound up to the last bar: no silent tail before the loop restarts.
        uint32_t lastEnd = 0;
        for (const PlayedNote& n : t.summary.notes) lastEnd = std::max(lastEnd, n.end);
        EXPECT_GT(lastEnd + t.summary.barTicks, t.summary.endTick);
    }
}

TEST_F(Tunes, PlayGently) {
    for (const Tune& t : tunes_) {
        SCOPED_TRACE(t.name);
        for (const PlayedNote& n : t.summary.notes) {
            EXPECT_GE(n.velocity, 40) << "channel " << n.channel << " at " << n.start;
            EXPECT_LE(n.velocity, 95) << "channel " << n.channel << " at " << n.start;
        }
    }
}

// The loop joins without a jolt: the last bar rests on the chord the first
// bar starts from.
TEST_F(Tunes, StartAndEndOnTheSameHarmony) {
    for (const Tune& t : tunes_) {
        SCOPED_TRACE(t.name);
        std::set<int> first, last;
        for (const PlayedNote& n : t.summary.notes) {
            if (n.channel == 9) continue;
            if (n.start < t.summary.barTicks) first.insert(n.key % 12);
            if (n.start >= t.summary.endTick - t.summary.barTicks) last.insert(n.key % 12);
        }
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, last);
    }
}

TEST(TuneFiles, AreTheSameBytesOnEveryRun) {
    ScratchDir scratch;
    for (const content::MusicTrack& tune : content::MusicTracks()) {
        SCOPED_TRACE(tune.file);
        const std::vector<uint8_t> bytes = content::MusicFileBytes(tune.file);
        EXPECT_EQ(content::MusicFileBytes(tune.file), bytes);
        ASSERT_TRUE(content::WriteMusic(tune.file, tune.file));
        std::ifstream in(tune.file, std::ios::binary);
        EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), bytes);
    }
    EXPECT_TRUE(content::MusicFileBytes("nothing.mid").empty());
    EXPECT_FALSE(content::WriteMusic("nothing.mid", "nothing.mid"));
    EXPECT_FALSE(std::filesystem::exists("nothing.mid"));
}

}  // namespace
}  // namespace kelvo::test
