#include "music_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine_log.h"

namespace kelvo::qx {

namespace {

// The synthesiser's own gain: the island's tunes peak around -12 dBFS with it,
// leaving room for the sound effects above them.
constexpr double kSynthGain = 0.5;
// MIDI channels 16..31 are never played: the instruments a track chooses are
// selected on them when it opens, which loads their samples ahead of time
// and keeps them loaded while the track plays.
constexpr int kChannels = 32;
constexpr int kFirstSpareChannel = 16;
// A closed track fades out over this many frames (about 20 ms).
constexpr int kFadeFrames = kMixRate / 50;
constexpr int kBlockFrames = 512;
constexpr int kResetControllers = 121;  // MIDI controller number
// After a fade the reverb of the closed track runs down unheard until it is
// below this level (about -80 dBFS), for at most two seconds.
constexpr float kSilence = 1.0e-4f;
constexpr int kMaxDrainFrames = 2 * kMixRate;

void LogToEngine(int level, const char* message, void*) {
    if (level <= FLUID_WARN && message) ReportOnce(std::string("music: ") + message);
}

}  // namespace

std::string FindSoundFont() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (const char* chosen = std::getenv("QX_SOUNDFONT"); chosen && *chosen && fs::is_regular_file(chosen, error))
        return chosen;
    for (const char* path : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"})
        if (fs::is_regular_file(path, error)) return path;
    return {};
}

MusicSynth::~MusicSynth() {
    Shutdown();
}

bool MusicSynth::Start() {
    if (synth_) return true;
    if (failed_) return false;
    failed_ = true;  // until it works: a missing font is looked for once
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, LogToEngine, nullptr);
    const std::string font = FindSoundFont();
    if (font.empty()) {
        ReportOnce("music: no General MIDI sound font found");
        return false;
    }
    settings_ = new_fluid_settings();
    if (!settings_) return false;
    fluid_settings_setnum(settings_, "synth.sample-rate", kMixRate);
    fluid_settings_setnum(settings_, "synth.gain", kSynthGain);
    fluid_settings_setint(settings_, "synth.midi-channels", kChannels);
    // Samples are loaded per instrument when chosen: a fifth of the time and
    // memory of loading the whole font.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    // A track that starts again keeps its reverb tail instead of cutting it.
    fluid_settings_setint(settings_, "player.reset-synth", 0);
    synth_ = new_fluid_synth(settings_);
    if (synth_) font_ = fluid_synth_sfload(synth_, font.c_str(), 1);
    if (!synth_ || font_ == FLUID_FAILED) {
        Shutdown();
        failed_ = true;
        return false;
    }
    left_.resize(kBlockFrames);
    right_.resize(kBlockFrames);
    failed_ = false;
    return true;
}

int MusicSynth::Open(std::vector<std::uint8_t> bytes) {
    MidiSummary summary = ScanMidi(bytes);
    if (!summary.valid || !Start()) return 0;
    if (track_) Close(track_->number);
    Track track;
    track.number = nextNumber_++;
    track.bytes = std::move(bytes);
    track.summary = std::move(summary);
    int spare = kFirstSpareChannel;
    for (const ProgramChoice& choice : track.summary.programs) {
        if (spare >= kChannels) break;
        fluid_synth_program_select(synth_, spare++, font_, choice.bank, choice.program);
    }
    track_ = std::move(track);
    return track_->number;
}

void MusicSynth::DropPlayer(Track& track) {
    if (!track.player) return;
    delete_fluid_player(track.player);
    track.player = nullptr;
}

void MusicSynth::StartPlayer(Track& track) {
    track.startPending = false;
    DropPlayer(track);
    track.player = new_fluid_player(synth_);
    if (!track.player) return;
    if (fluid_player_add_mem(track.player, track.bytes.data(), track.bytes.size()) != FLUID_OK) {
        DropPlayer(track);
        return;
    }
    if (track.from > 0) fluid_player_seek(track.player, track.from);
    fluid_player_play(track.player);
}

void MusicSynth::Close(int number) {
    if (!track_ || track_->number != number) return;
    if (track_->player || fadeLeft_ > 0) {
        // Notes go into their release at once; the fade covers the rest.
        for (int channel = 0; channel < kFirstSpareChannel; ++channel) fluid_synth_all_notes_off(synth_, channel);
        if (fadeLeft_ == 0) {
            fadeLeftGain_ = track_->left;
            fadeRightGain_ = track_->right;
        }
        fadeLeft_ = kFadeFrames;
    }
    DropPlayer(*track_);
    track_.reset();
}

bool MusicSynth::Play(int number, int fromTick) {
    if (!track_ || track_->number != number) return false;
    Track& track = *track_;
    // Notes still held by a track played again are released, never left hanging.
    if (track.player && fluid_player_get_status(track.player) == FLUID_PLAYER_PLAYING)
        for (int channel = 0; channel < kFirstSpareChannel; ++channel) fluid_synth_all_notes_off(synth_, channel);
    DropPlayer(track);
    track.from = std::clamp(fromTick, 0, track.summary.endTick);
    track.startPending = true;  // the audio thread starts it, after any fade
    return true;
}

int MusicSynth::Length(int number) const {
    return track_ && track_->number == number ? track_->summary.endTick : 0;
}

int MusicSynth::Position(int number) const {
    if (!track_ || track_->number != number) return 0;
    const Track& track = *track_;
    if (!track.player) return track.from;
    if (fluid_player_get_status(track.player) == FLUID_PLAYER_DONE) return track.summary.endTick;
    return std::clamp(fluid_player_get_current_tick(track.player), 0, track.summary.endTick);
}

void MusicSynth::SetVolume(int number, int left, int right) {
    if (!track_ || track_->number != number) return;
    track_->left = static_cast<float>(std::clamp(left, 0, 100)) / 100.0f;
    track_->right = static_cast<float>(std::clamp(right, 0, 100)) / 100.0f;
}

void MusicSynth::Shutdown() {
    if (track_) DropPlayer(*track_);
    track_.reset();
    fadeLeft_ = 0;
    drainLeft_ = 0;
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
    font_ = -1;
    failed_ = false;
}

float MusicSynth::Render(float* out, int frames, float leftGain, float rightGain, float fadeFrom, float fadeTo) {
    fluid_synth_write_float(synth_, frames, left_.data(), 0, 1, right_.data(), 0, 1);
    const float step = (fadeTo - fadeFrom) / static_cast<float>(frames);
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float l = left_[static_cast<size_t>(i)], r = right_[static_cast<size_t>(i)];
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
        if (!out) continue;
        const float fade = fadeFrom + step * static_cast<float>(i);
        out[2 * i] += l * leftGain * fade;
        out[2 * i + 1] += r * rightGain * fade;
    }
    return peak;
}

void MusicSynth::AddTo(float* out, int frames) {
    if (!synth_) return;
    while (frames > 0) {
        int block = std::min(frames, kBlockFrames);
        if (fadeLeft_ > 0) {
            block = std::min(block, fadeLeft_);
            const float from = static_cast<float>(fadeLeft_) / kFadeFrames;
            fadeLeft_ -= block;
            const float to = static_cast<float>(fadeLeft_) / kFadeFrames;
            Render(out, block, fadeLeftGain_, fadeRightGain_, from, to);
            if (fadeLeft_ == 0) {
                // Faded out: the notes are cut, and the reverb still ringing
                // is run down unheard before anything new starts.
                for (int channel = 0; channel < kFirstSpareChannel; ++channel)
                    fluid_synth_all_sounds_off(synth_, channel);
                drainLeft_ = kMaxDrainFrames;
            }
        } else if (drainLeft_ > 0) {
            const float peak = Render(nullptr, block, 0.0f, 0.0f, 0.0f, 0.0f);
            drainLeft_ = peak < kSilence ? 0 : std::max(drainLeft_ - block, 0);
            if (drainLeft_ == 0)
                for (int channel = 0; channel < kFirstSpareChannel; ++channel)
                    fluid_synth_cc(synth_, channel, kResetControllers, 0);
        } else if (track_) {
            if (track_->startPending) StartPlayer(*track_);
            Render(out, block, track_->left, track_->right, 1.0f, 1.0f);
        }
        out += 2 * block;
        frames -= block;
    }
}

}  // namespace kelvo::qx
