#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine_fixture.h"
#include "sound_mixer.h"
#include "sound_position.h"
#include "sound_slots.h"
#include "support/scratch_dir.h"
#include "wav_writer.h"

namespace kelvo::qx {
namespace {

SampleBuffer Constant(size_t frames, float value) {
    return std::make_shared<const std::vector<float>>(frames * kMixChannels, value);
}

std::vector<float> MixFrames(SoundMixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * kMixChannels, 42.0f);  // stale data must go
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(SoundMixer, OverlappingSoundsAddUpUntilEachEnds) {
    SoundMixer mixer;
    mixer.Play(1, Constant(4, 0.25f), 1.0f);
    mixer.Play(2, Constant(2, 0.5f), 0.5f);
    const std::vector<float> out = MixFrames(mixer, 6);
    const std::vector<float> expected = {0.5f, 0.5f, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 0, 0, 0, 0};
    EXPECT_EQ(out, expected);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(SoundMixer, TheSameSoundPlaysOverItselfAndContinuesAcrossBuffers) {
    SoundMixer mixer;
    const SampleBuffer step = Constant(3, 0.1f);
    mixer.Play(4, step, 1.0f);
    EXPECT_EQ(MixFrames(mixer, 2), std::vector<float>(4, 0.1f));
    mixer.Play(4, step, 1.0f);
    const std::vector<float> out = MixFrames(mixer, 3);
    EXPECT_NEAR(out[0], 0.2f, 1e-6f) << "the first play's last frame under the second's first";
    EXPECT_NEAR(out[2], 0.1f, 1e-6f);
    EXPECT_NEAR(out[4], 0.1f, 1e-6f);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(SoundMixer, StoppingASlotSilencesOnlyItAndLoudSumsAreClipped) {
    SoundMixer mixer;
    mixer.Play(1, Constant(8, 0.7f), 1.0f);
    mixer.Play(1, Constant(8, 0.7f), 1.0f);
    mixer.Play(2, Constant(8, -0.2f), 1.0f);
    std::vector<float> out = MixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.7 + 0.7 - 0.2 clipped";
    mixer.StopSlot(1);
    out = MixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], -0.2f);
}

TEST(SoundMixer, TheOldestVoiceMakesWayWhenAllArePlaying) {
    SoundMixer mixer;
    mixer.Play(0, Constant(10, 0.001f), 1.0f);
    for (size_t i = 1; i < kMaxVoices; ++i) mixer.Play(1, Constant(10, 0.0f), 1.0f);
    mixer.Play(2, Constant(10, 0.0f), 1.0f);
    EXPECT_EQ(mixer.PlayingCount(), kMaxVoices);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.0f) << "the first voice was dropped";
}

TEST(SoundMixer, EachChannelOfAVoiceHasItsOwnGain) {
    SoundMixer mixer;
    mixer.Play(1, Constant(2, 0.5f), 1.0f, 0.2f);
    EXPECT_EQ(MixFrames(mixer, 1), (std::vector<float>{0.5f, 0.1f}));
}

// The camera is the listener: a sound ahead is centred, one to the right
// leans right, one behind the listener's back is centred again, and beyond
// a few metres sounds fade with their distance.
TEST(PositionedSound, PanAndFadeFollowWhereTheSoundIsFromTheCamera) {
    Camera camera;  // at the origin, heading 0: looking along +z, +x to the right
    struct Case {
        const char* where;
        float x, y, z;
        float left, right;
    } const cases[] = {
        {"ahead", 0, 0, 200, 1.0f, 1.0f},
        {"to the right", 200, 0, 0, 1.0f - kPanWidth, 1.0f},
        {"to the left", -200, 0, 0, 1.0f, 1.0f - kPanWidth},
        {"ahead and right", 200, 0, 200, 1.0f - kPanWidth * 0.70710678f, 1.0f},
        {"behind", 0, 0, -200, 1.0f, 1.0f},
        {"above, at the listener", 0, -1, 0, 1.0f, 1.0f},
        {"far ahead", 0, 0, 1600, 0.25f, 0.25f},
        {"far to the right", 800, 0, 0, 0.5f * (1.0f - kPanWidth), 0.5f},
    };
    for (const Case& c : cases) {
        const StereoGain gain = PlaceSound(camera, c.x, c.y, c.z);
        EXPECT_NEAR(gain.left, c.left, 1e-4f) << c.where;
        EXPECT_NEAR(gain.right, c.right, 1e-4f) << c.where;
    }
    // Turned a quarter to the right (looking along +x), a sound at +x is ahead
    // and one at +z lies on the left.
    camera.heading = 1.5707963f;
    const StereoGain ahead = PlaceSound(camera, 300, 0, 0);
    EXPECT_NEAR(ahead.left, ahead.right, 1e-4f);
    const StereoGain left = PlaceSound(camera, 0, 0, 300);
    EXPECT_GT(left.left, left.right + 0.5f);
}

TEST(WavDecoding, MonoAtHalfRateBecomesStereoAtTheMixRate) {
    test::ScratchDir dir;
    dir.Write("half.wav", test::MakeWav(kMixRate / 2, 1, std::vector<std::int16_t>(1000, 16384)));
    std::vector<float> samples;
    ASSERT_TRUE(DecodeWav(SDL_RWFromFile("half.wav", "rb"), samples));
    const size_t frames = samples.size() / kMixChannels;
    EXPECT_NEAR(static_cast<double>(frames), 2000.0, 16.0);
    EXPECT_NEAR(samples[frames], 0.5f, 0.01f) << "left channel, mid-sound";
    EXPECT_NEAR(samples[frames + 1], 0.5f, 0.01f) << "right channel, mid-sound";
    EXPECT_FALSE(DecodeWav(nullptr, samples));
}

using SoundCalls = test::HeadlessEngine;

TEST_F(SoundCalls, SoundsLoadIntoEverySlotTheProgramUsesAndPlayWithoutADevice) {
    test::ScratchDir dir;
    dir.Write("beep.wav", test::MakeWav(22050, 1, std::vector<std::int16_t>(200, 3000)));
    // The test environment selects SDL's dummy driver; a machine without sound gets it as a fallback.
    ASSERT_NE(QA_Init(nullptr, 0), 0);
    for (int slot : {0, 99, 100, 104}) {
        EXPECT_NE(QA_LoadSound(slot, "beep.wav", "beep", slot % 2), 0) << slot;
        QA_SetSoundVolume(slot, 150);
        QA_PlaySound(slot, 0);
        QA_PlaySound(slot, 0);
    }
    QA_FreeSound(99);
    QA_PlaySound(99, 0);
    QA_SetSoundVolume(-3, 10);
    QA_PlaySound(500, 0);
    QA_Exit();
    // Everything is gone with the device: a later init starts empty.
    ASSERT_NE(QA_Init(nullptr, 0), 0);
    QA_PlaySound(0, 0);
    QA_Exit();
}

}  // namespace
}  // namespace kelvo::qx
