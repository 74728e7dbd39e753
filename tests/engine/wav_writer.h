// Minimal PCM WAV files for the sound tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::test {

// Appends the low `bytes` bytes of the value, lowest first, whatever the host's byte order: 0x1234
// in two bytes goes out as 0x34, 0x12. `bytes` must not exceed 4, as a shift by 32 is undefined.
inline void AppendLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV with the given interleaved samples.
inline std::string MakeWav(int rate, int channels, const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wav = "RIFF";
    // The size counts what follows this field: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data chunk's header, then the samples.
    AppendLe(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    AppendLe(wav, 16, 4);
    AppendLe(wav, 1, 2);  // PCM
    AppendLe(wav, static_cast<std::uint32_t>(channels), 2);
    AppendLe(wav, static_cast<std::uint32_t>(rate), 4);
    AppendLe(wav, static_cast<std::uint32_t>(rate * channels * 2), 4);
    AppendLe(wav, static_cast<std::uint32_t>(channels * 2), 2);
    AppendLe(wav, 16, 2);
    wav += "data";
    AppendLe(wav, dataBytes, 4);
    for (std::int16_t s : samples) AppendLe(wav, static_cast<std::uint16_t>(s), 2);
    return wav;
}

}  // namespace kelvo::test
