// A real General MIDI synthesiser accepts every tune: FluidSynth recognises
// the files, reads them to the same length as our reader, and renders sound
// that is neither silent nor clipped. Audio is pulled from the synthesiser
// directly; no sound device is opened.
#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "midi_reader.h"
#include "music.h"
#include "scratch_dir.h"

namespace kelvo::test {
namespace {

std::string SoundFont() {
    for (const char* path : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"})
        if (std::filesystem::exists(path)) return path;
    return {};
}

class Synthesiser : public ::testing::Test {
protected:
    void SetUp() override {
        soundFont_ = SoundFont();
        if (soundFont_.empty()) GTEST_SKIP() << "no General MIDI sound font installed";
        settings_ = new_fluid_settings();
        ASSERT_NE(settings_, nullptr);
        fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
        // Unit gain, so that the levels below are the tune's own rather than
        // the synthesiser's default headroom of 0.2.
        fluid_settings_setnum(settings_, "synth.gain", 1.0);
        synth_ = new_fluid_synth(settings_);
        ASSERT_NE(synth_, nullptr);
        ASSERT_NE(fluid_synth_sfload(synth_, soundFont_.c_str(), 1), FLUID_FAILED);
    }
    void TearDown() override {
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }

    static constexpr int kRate = 44100;
    ScratchDir scratch_;
    std::string soundFont_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

TEST_F(Synthesiser, PlaysEveryTuneAudiblyWithoutClipping) {
    for (const content::MusicTrack& tune : content::MusicTracks()) {
        SCOPED_TRACE(tune.file);
        ASSERT_TRUE(content::WriteMusic(tune.file, tune.file));
        EXPECT_TRUE(fluid_is_midifile(tune.file));
        const std::vector<uint8_t> bytes = content::MusicFileBytes(tune.file);
        MidiFileData ours;
        std::string error;
        ASSERT_TRUE(ReadMidi(bytes, ours, error)) << error;

        fluid_synth_system_reset(synth_);
        fluid_player_t* player = new_fluid_player(synth_);
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(fluid_player_add_mem(player, bytes.data(), bytes.size()), FLUID_OK);
        ASSERT_EQ(fluid_player_play(player), FLUID_OK);

        // Six seconds of sound, pulled block by block as an audio driver would.
        std::vector<float> left(512), right(512);
        float peak = 0.0f;
        double energy = 0.0;
        size_t frames = 0;
        for (int block = 0; block < 6 * kRate / 512; ++block) {
            ASSERT_EQ(fluid_synth_write_float(synth_, 512, left.data(), 0, 1, right.data(), 0, 1), FLUID_OK);
            for (size_t i = 0; i < left.size(); ++i) {
                peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
                energy += left[i] * left[i] + right[i] * right[i];
            }
            frames += left.size();
        }
        EXPECT_EQ(fluid_player_get_status(player), FLUID_PLAYER_PLAYING);
        EXPECT_EQ(fluid_player_get_total_ticks(player), static_cast<int>(ours.tracks.front().endTick));
        const double rms = std::sqrt(energy / (2.0 * static_cast<double>(frames)));
        EXPECT_GT(peak, 0.05f) << "next to silent";
        EXPECT_LT(peak, 0.9f) << "close to clipping";
        EXPECT_GT(rms, 0.01);
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
}

}  // namespace
}  // namespace kelvo::test
