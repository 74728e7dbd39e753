// The QA_ music calls: one MIDI track at a time, synthesised into the same
// mix as the sound slots (music_synth.h).
#include <fstream>
#include <iterator>
#include <vector>

#include "audio_state.h"
#include "qx/qx.h"

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QA_OpenMusic(const char* file) {
    if (!file || !*file) return 0;
    // Read whole at once: the program may reuse the file name for the next file.
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    int track = 0;
    WithAudio([&](Audio& audio) { track = audio.music.Open(std::move(bytes)); });
    return track;
}

QX_EXPORT void QA_CloseMusic(int track) {
    WithAudio([track](Audio& audio) { audio.music.Close(track); });
}

QX_EXPORT int QA_PlayMusic(int track, int fromTick) {
    bool started = false;
    WithAudio([&](Audio& audio) { started = audio.music.Play(track, fromTick); });
    return started ? 1 : 0;
}

QX_EXPORT int QA_MusicLength(int track) {
    int length = 0;
    WithAudio([&](Audio& audio) { length = audio.music.Length(track); });
    return length;
}

QX_EXPORT int QA_MusicPosition(int track) {
    int position = 0;
    WithAudio([&](Audio& audio) { position = audio.music.Position(track); });
    return position;
}

QX_EXPORT void QA_SetMusicVolume(int track, int left, int right) {
    WithAudio([=](Audio& audio) { audio.music.SetVolume(track, left, right); });
}

}  // extern "C"
