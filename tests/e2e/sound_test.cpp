// The real program's sound on the demo island. Most runs are recorded by the
// engine in step with the virtual clock (KELVO_AUDIO_CAPTURE), so that what
// is heard when does not depend on how fast the machine runs the passes; the
// others go through a sound device, SDL's "disk" driver, which writes what
// it is fed in real time. The music holds from start to end with the effects over it,
// footsteps are heard while the hero walks near the camera, and with effects
// and music off the device gets nothing but silence. The island runs on the
// virtual clock with a fixed seed; the hero is sent to things by clicks.
//
// Set KELVO_E2E_AUDIO to a folder to keep the recordings (raw 32-bit float
// stereo at 44 100 Hz).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "e2e/recorded_audio.h"
#include "program/run_program.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const std::string kBin = KELVO_BINARY_DIR "/bin/";
const fs::path kGame = KELVO_BINARY_DIR "/game";

// The title picture waits for a key; then the hero is sent across the house
// by clicks on whatever lies under the pointer, one every 2.5 seconds.
std::string WalkAbout() {
    std::string lines = "100 move 320 240\n200 key BACK\n";
    const int points[][2] = {{80, 420}, {560, 420}, {200, 340}, {440, 340}, {80, 260}, {560, 260}};
    int at = 1000;
    for (int i = 0; at < 28000; ++i, at += 2500) {
        const std::string point = std::to_string(points[i % 6][0]) + " " + std::to_string(points[i % 6][1]);
        lines += std::to_string(at) + " move " + point + "\n" + std::to_string(at + 100) + " click " + point + "\n";
    }
    return lines;
}

class ProgramSound : public testing::Test {
protected:
    void SetUp() override { fs::copy_file(kGame / "kelvo.bnk", dir.path() / "kelvo.bnk"); }

    void TearDown() override {
        const char* keep = std::getenv("KELVO_E2E_AUDIO");
        if (!keep || !*keep || !dir.Exists("out.raw")) return;
        std::error_code ignored;
        fs::create_directories(keep, ignored);
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::copy_file(dir.path() / "out.raw", fs::path(keep) / (name + ".raw"), fs::copy_options::overwrite_existing,
                      ignored);
    }

    enum class Output { Recording, DiskDevice };

    // A run of 900 passes (30 seconds of island time) with these settings
    // besides a small window; the sound it left. Through the device a third
    // of that is enough: only whether it sounds at all is judged there.
    test::RecordedAudio Run(const std::string& settings, Output output = Output::Recording) {
        dir.Write("config.ini", "MD = 0\r\nVW = 640\r\nVH = 480\r\nWINDOWED\r\n" + settings);
        dir.Write("input.txt", WalkAbout());
        std::map<std::string, std::string> env = {
            {"DISPLAY", "<unset>"},
            {"WAYLAND_DISPLAY", "<unset>"},
            {"KELVO_CLOCK", "virtual"},
            {"KELVO_STEP_MS", "33"},
            {"KELVO_START", "2026-06-01 08:00"},
            {"KELVO_SEED", "7"},
            {"KELVO_INPUT", "input.txt"},
            {"KELVO_FRAMES", output == Output::Recording ? "900" : "300"},
        };
        if (output == Output::Recording) {
            env["SDL_AUDIODRIVER"] = "dummy";
            env["KELVO_AUDIO_CAPTURE"] = "out.raw";
        } else {
            env["SDL_AUDIODRIVER"] = "disk";
            env["SDL_DISKAUDIOFILE"] = "out.raw";
        }
        const test::ProgramResult r = test::RunProgram(kBin + "kelvo", {}, env, dir.path());
        EXPECT_EQ(r.signal, 0) << r.errors;
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        return test::RecordedAudio(dir.path() / "out.raw");
    }

    test::ScratchDir dir;
};

TEST_F(ProgramSound, TheMusicHoldsThroughTheRunWithTheEffectsOverItAndNothingClips) {
    const test::RecordedAudio audio = Run("SFX\r\nMUSIC\r\n");
    // Every pass of the virtual clock is mixed: 900 passes of 33 ms.
    ASSERT_NEAR(audio.Seconds(), 29.7, 0.05);
    EXPECT_GT(audio.Peak(), 0.05f) << "silent";
    EXPECT_EQ(audio.Clipped(), 0u);
    // From the first sound on, hardly a tenth of a second without music.
    const std::vector<double> levels = audio.Levels(100);
    const auto first = std::find_if(levels.begin(), levels.end(), [](double db) { return db > -60.0; });
    ASSERT_NE(first, levels.end());
    const auto sounding = std::count_if(first, levels.end(), [](double db) { return db > -50.0; });
    EXPECT_GT(static_cast<double>(sounding), 0.95 * static_cast<double>(levels.end() - first))
        << "the music does not hold";
}

TEST_F(ProgramSound, FootstepsAreHeardWhileTheHeroWalks) {
    // Effects alone, placed by where they sound from the camera.
    const test::RecordedAudio audio = Run("SFX\r\n3DSOUND\r\n");
    ASSERT_GT(audio.Seconds(), 5.0);
    EXPECT_EQ(audio.Clipped(), 0u);
    // Every step starts abruptly; the hero crosses from the kitchen to the
    // living room (the other sounds of the house, the fridge and a door,
    // start once each).
    EXPECT_GE(audio.Onsets(-45.0, 12.0), 10);
    // And between them the house is quiet: what holds in the other run is the music.
    const std::vector<double> levels = audio.Levels(100);
    const auto sounding = std::count_if(levels.begin(), levels.end(), [](double db) { return db > -50.0; });
    EXPECT_LT(static_cast<double>(sounding), 0.5 * static_cast<double>(levels.size()));
}

TEST_F(ProgramSound, ASoundDeviceIsFedTheEffectsAndTheMusic) {
    // How much sound a real-time device gets depends on the machine's speed:
    // only that it sounds and does not clip is judged here.
    const test::RecordedAudio audio = Run("SFX\r\nMUSIC\r\n", Output::DiskDevice);
    ASSERT_GT(audio.Seconds(), 1.0) << "the device was not fed";
    EXPECT_GT(audio.Peak(), 0.05f) << "silent";
    EXPECT_EQ(audio.Clipped(), 0u);
}

TEST_F(ProgramSound, WithEffectsAndMusicOffTheDeviceGetsSilence) {
    const test::RecordedAudio audio = Run("", Output::DiskDevice);
    ASSERT_GT(audio.Seconds(), 1.0) << "the device was not fed at all";
    EXPECT_EQ(audio.Peak(), 0.0f);
}

}  // namespace
}  // namespace kelvo
