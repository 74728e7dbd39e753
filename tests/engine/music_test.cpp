// The music: MIDI files read for their length and instruments, played by the
// synthesiser into the mix, one track at a time, restarted at their end,
// faded out without a click when replaced, at the volume of each channel.
// Rendering is pulled directly, as the audio thread would; no device is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "midi_scan.h"
#include "music_synth.h"
#include "sound_mixer.h"

namespace kelvo::qx {
namespace {

// A one-track Standard MIDI File at 480 ticks a quarter and the default
// tempo (120 a minute), so 960 ticks last one second.
class TinyMidi {
public:
    TinyMidi& Event(std::uint32_t delta, std::initializer_list<std::uint8_t> bytes) {
        std::vector<std::uint8_t> quantity{static_cast<std::uint8_t>(delta & 0x7F)};
        while (delta >>= 7) quantity.insert(quantity.begin(), static_cast<std::uint8_t>(0x80 | (delta & 0x7F)));
        track_.insert(track_.end(), quantity.begin(), quantity.end());
        track_.insert(track_.end(), bytes);
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
        const auto n = static_cast<std::uint32_t>(track_.size() + 4);
        for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(n >> shift));
        out.insert(out.end(), track_.begin(), track_.end());
        out.insert(out.end(), {0x00, 0xFF, 0x2F, 0x00});  // end of track
        return out;
    }

private:
    std::vector<std::uint8_t> track_;
};

// A piano note from the start for one second.
std::vector<std::uint8_t> OneSecondNote() {
    return TinyMidi().Event(0, {0xC0, 0}).Event(0, {0x90, 60, 100}).Event(960, {0x80, 60, 0}).Bytes();
}

TEST(MidiScan, ReadsTheLengthAndTheInstrumentsOfEveryTrack) {
    // Running status, a bank select, a controller and the percussion channel.
    const std::vector<std::uint8_t> bytes = TinyMidi()
                                                .Event(0, {0xB1, 0, 1})
                                                .Event(0, {0xC1, 24})
                                                .Event(0, {0xC9, 0})
                                                .Event(0, {0x91, 64, 90})
                                                .Event(240, {64, 0})  // running status: note off as velocity 0
                                                .Event(0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20})
                                                .Event(720, {0xC1, 24})
                                                .Bytes();
    const MidiSummary summary = ScanMidi(bytes);
    ASSERT_TRUE(summary.valid);
    EXPECT_EQ(summary.endTick, 960);
    ASSERT_EQ(summary.programs.size(), 2u) << "each choice once";
    EXPECT_EQ(summary.programs[0].channel, 1);
    EXPECT_EQ(summary.programs[0].bank, 1);
    EXPECT_EQ(summary.programs[0].program, 24);
    EXPECT_EQ(summary.programs[1].channel, 9);
    EXPECT_EQ(summary.programs[1].bank, 128) << "the percussion channel plays the drum kits";

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } const broken[] = {
        {"empty", {}},
        {"a WAV file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}},
        {"cut inside the track", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 9)},
        {"running status with nothing to run", TinyMidi().Event(0, {60, 0}).Bytes()},
    };
    for (const Case& c : broken) EXPECT_FALSE(ScanMidi(c.bytes).valid) << c.what;
}

class Music : public ::testing::Test {
protected:
    void SetUp() override {
        if (FindSoundFont().empty()) GTEST_SKIP() << "no General MIDI sound font installed";
        ASSERT_TRUE(synth.Start());
    }

    // Renders `seconds` of sound in device-sized blocks; returns it interleaved.
    std::vector<float> Render(double seconds) {
        std::vector<float> out(static_cast<size_t>(seconds * kMixRate) * kMixChannels, 0.0f);
        const int frames = static_cast<int>(out.size() / kMixChannels);
        for (int at = 0; at < frames; at += 1024)
            synth.AddTo(out.data() + static_cast<size_t>(at) * kMixChannels, std::min(1024, frames - at));
        return out;
    }
    static float Peak(const std::vector<float>& s, size_t from, size_t to, int channel = -1) {
        float peak = 0.0f;
        for (size_t i = from * kMixChannels; i < std::min(to * kMixChannels, s.size()); ++i)
            if (channel < 0 || static_cast<int>(i % kMixChannels) == channel) peak = std::max(peak, std::fabs(s[i]));
        return peak;
    }

    MusicSynth synth;
};

TEST_F(Music, ATrackPlaysToItsEndAndStartsAgainWhenPlayedAgain) {
    const int track = synth.Open(OneSecondNote());
    ASSERT_NE(track, 0);
    EXPECT_EQ(synth.Length(track), 960);
    EXPECT_EQ(synth.Position(track), 0);
    Render(0.1);
    EXPECT_EQ(synth.Position(track), 0) << "nothing plays before Play";
    ASSERT_TRUE(synth.Play(track, 0));
    const std::vector<float> first = Render(0.5);
    EXPECT_GT(Peak(first, 0, kMixRate / 2), 0.01f);
    const int halfway = synth.Position(track);
    EXPECT_GT(halfway, 300);
    EXPECT_LT(halfway, 960);
    Render(1.0);
    EXPECT_EQ(synth.Position(track), synth.Length(track)) << "at its end";
    // Played again from the start, it sounds in the very next block.
    ASSERT_TRUE(synth.Play(track, 0));
    const std::vector<float> again = Render(1024.0 / kMixRate);
    EXPECT_LT(synth.Position(track), 100);
    EXPECT_GT(Peak(again, 0, 1024), 0.001f);
}

TEST_F(Music, AReplacedTrackFadesOutAndNeverSoundsWithTheNext) {
    const int first =
        synth.Open(TinyMidi().Event(0, {0xC0, 19}).Event(0, {0x90, 60, 110}).Event(3840, {0x80, 60, 0}).Bytes());
    ASSERT_TRUE(synth.Play(first, 0));
    Render(0.5);  // the organ holds its note
    // The next track keeps silent for its first second.
    const int second =
        synth.Open(TinyMidi().Event(0, {0xC0, 0}).Event(960, {0x90, 72, 100}).Event(480, {0x80, 72, 0}).Bytes());
    ASSERT_NE(second, 0);
    EXPECT_EQ(synth.Position(first), 0) << "the first track is gone";
    ASSERT_TRUE(synth.Play(second, 0));
    const std::vector<float> out = Render(0.9);
    const size_t fade = kMixRate / 50;
    EXPECT_GT(Peak(out, 0, 64), 0.01f) << "the old note fades rather than stops";
    EXPECT_LT(Peak(out, fade - 64, fade), Peak(out, 0, 64) * 0.1f) << "down to nearly nothing at the fade's end";
    EXPECT_LT(Peak(out, fade, out.size() / kMixChannels), 0.001f)
        << "after the fade nothing of the old track is heard, its reverb included (below -60 dBFS)";
    // Then the new track plays from its start: its note a second after the
    // old track went quiet.
    const std::vector<float> later = Render(3.0);
    size_t firstSound = 0;
    while (firstSound < later.size() && std::fabs(later[firstSound]) < 0.001f) ++firstSound;
    ASSERT_LT(firstSound, later.size()) << "the new track never sounded";
    EXPECT_GT(0.9 + static_cast<double>(firstSound / kMixChannels) / kMixRate, 1.0);
}

TEST_F(Music, EachChannelHasItsOwnVolume) {
    const int track = synth.Open(OneSecondNote());
    ASSERT_TRUE(synth.Play(track, 0));
    synth.SetVolume(track, 100, 0);
    const std::vector<float> out = Render(0.3);
    EXPECT_GT(Peak(out, 0, out.size() / 2, 0), 0.01f);
    EXPECT_EQ(Peak(out, 0, out.size() / 2, 1), 0.0f);
}

TEST(MusicWithoutASynthesiser, NoMidiFileGivesNoTrack) {
    MusicSynth synth;
    EXPECT_EQ(synth.Open({'n', 'o', 't'}), 0);
    EXPECT_FALSE(synth.Play(1, 0));
    EXPECT_EQ(synth.Position(1), 0);
    std::vector<float> out(64, 0.0f);
    synth.AddTo(out.data(), 32);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
}

}  // namespace
}  // namespace kelvo::qx
