// What SDL's "disk" audio driver wrote during a run: the device's stream of
// 32-bit float stereo frames at 44 100 Hz, read back and measured.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <vector>

namespace kelvo::test {

class RecordedAudio {
public:
    static constexpr int kRate = 44100;

    explicit RecordedAudio(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        samples_.resize(bytes.size() / sizeof(float) / 2 * 2);
        std::copy_n(bytes.data(), samples_.size() * sizeof(float), reinterpret_cast<char*>(samples_.data()));
    }

    double Seconds() const { return static_cast<double>(Frames()) / kRate; }
    size_t Frames() const { return samples_.size() / 2; }
    float Peak() const {
        float peak = 0.0f;
        for (float v : samples_) peak = std::max(peak, std::fabs(v));
        return peak;
    }
    // Samples at full scale: a mix that clipped.
    size_t Clipped() const {
        return static_cast<size_t>(
            std::count_if(samples_.begin(), samples_.end(), [](float v) { return std::fabs(v) >= 0.999f; }));
    }
    // The RMS level (dBFS, both channels) of each window of `ms` milliseconds;
    // -200 for digital silence.
    std::vector<double> Levels(int ms) const {
        const size_t window = static_cast<size_t>(kRate) * static_cast<size_t>(ms) / 1000;
        std::vector<double> levels;
        for (size_t at = 0; at + window <= Frames(); at += window) {
            double energy = 0.0;
            for (size_t i = 2 * at; i < 2 * (at + window); ++i) energy += samples_[i] * samples_[i];
            energy /= static_cast<double>(2 * window);
            levels.push_back(energy > 0.0 ? 10.0 * std::log10(energy) : -200.0);
        }
        return levels;
    }
    // Sounds that start abruptly (a footstep, a knock): 10 ms windows that
    // reach `loudest` dBFS and lie at least `rise` dB above the quietest of
    // the 30 ms before them; one count per 50 ms at most.
    int Onsets(double loudest, double rise) const {
        const std::vector<double> levels = Levels(10);
        int onsets = 0;
        size_t last = 0;
        for (size_t i = 3; i < levels.size(); ++i) {
            const double before = std::min({levels[i - 3], levels[i - 2], levels[i - 1]});
            if (levels[i] < loudest || levels[i] - before < rise || (onsets > 0 && i - last < 5)) continue;
            ++onsets;
            last = i;
        }
        return onsets;
    }

private:
    std::vector<float> samples_;
};

}  // namespace kelvo::test
