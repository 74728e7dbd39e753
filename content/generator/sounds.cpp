#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "glb_writer.h"

namespace kelvo::content {

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A small repeatable noise source.
class Noise {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    uint32_t state_ = 22222u;
};

// One-pole low-pass filter.
struct LowPass {
    float amount;
    float value = 0.0f;
    float operator()(float in) { return value += (in - value) * amount; }
};

std::vector<float> BookClose() {
    std::vector<float> s(static_cast<size_t>(kRate * 0.35f));
    Noise n;
    LowPass lp{0.08f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] = lp(n.Next()) * 3.0f * std::exp(-t * 25.0f) + 0.5f * std::sin(kTwoPi * 90.0f * t) * std::exp(-t * 30.0f);
    }
    return s;
}

std::vector<float> Step() {
    std::vector<float> s(static_cast<size_t>(kRate * 0.18f));
    Noise n;
    LowPass lp{0.15f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] = lp(n.Next()) * 2.0f * std::exp(-t * 40.0f);
    }
    return s;
}

std::vector<float> Door() {
    std::vector<float> s(static_cast<size_t>(kRate * 0.9f));
    Noise n;
    LowPass lp{0.05f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // A creak that rises in pitch, then the thud of the door closing.
        const float creak = t < 0.6f ? 0.25f * std::sin(kTwoPi * (300.0f + 250.0f * t) * t) *
                                           (0.5f + 0.5f * std::sin(kTwoPi * 23.0f * t)) * std::sin(t / 0.6f * 3.14159f)
                                     : 0.0f;
        const float thud = t > 0.62f ? lp(n.Next()) * 4.0f * std::exp(-(t - 0.62f) * 18.0f) : lp(0.0f);
        s[i] = creak + thud;
    }
    return s;
}

std::vector<float> Splash() {
    std::vector<float> s(static_cast<size_t>(kRate * 0.6f));
    Noise n;
    LowPass lp{0.4f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] = lp(n.Next()) * 0.8f * std::exp(-t * 7.0f) * std::min(1.0f, t * 200.0f);
    }
    return s;
}

// Loops: their ends meet their beginnings without a click.
std::vector<float> Sea() {
    std::vector<float> s(static_cast<size_t>(kRate * 4));
    Noise n;
    LowPass lp{0.03f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(s.size());
        const float swell = 0.35f + 0.3f * (0.5f - 0.5f * std::cos(kTwoPi * t * 2.0f));
        s[i] = lp(n.Next()) * 4.0f * swell;
    }
    return s;
}

std::vector<float> Birds() {
    std::vector<float> s(static_cast<size_t>(kRate * 4));
    const float chirps[][3] = {{0.3f, 2600, 0.12f}, {0.5f, 3100, 0.08f}, {1.6f, 2800, 0.15f},
                               {1.8f, 3300, 0.1f},  {2.9f, 2400, 0.12f}, {3.1f, 2900, 0.09f}};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0.0f;
        for (const auto& c : chirps) {
            const float local = t - c[0];
            if (local < 0.0f || local > c[2]) continue;
            const float envelope = std::sin(local / c[2] * 3.14159f);
            v += 0.3f * envelope * std::sin(kTwoPi * (c[1] + 1500.0f * local / c[2]) * local);
        }
        s[i] = v;
    }
    return s;
}

std::vector<float> Fire() {
    std::vector<float> s(static_cast<size_t>(kRate * 3));
    Noise n;
    LowPass rumble{0.02f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float pop = n.Next();
        s[i] = rumble(n.Next()) * 1.5f + (std::fabs(pop) > 0.9995f ? pop * 0.8f : 0.0f);
    }
    return s;
}

// A page turning: a soft swish of filtered noise that swells and fades.
std::vector<float> PageTurn() {
    std::vector<float> s(static_cast<size_t>(kRate * 0.35f));
    Noise n;
    LowPass soft{0.25f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(s.size());
        s[i] = soft(n.Next()) * 0.9f * std::sin(t * 3.14159f) * (1.0f - 0.5f * t);
    }
    return s;
}

// The computer's chime: two notes, rising when it starts and falling when it
// shuts down.
std::vector<float> Chime(bool rising) {
    std::vector<float> s(static_cast<size_t>(kRate * 0.5f));
    const float first = rising ? 660.0f : 990.0f, second = rising ? 990.0f : 495.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float local = t < 0.15f ? t : t - 0.15f;
        const float pitch = t < 0.15f ? first : second;
        const float attack = std::min(1.0f, local * 200.0f);
        s[i] = 0.35f * attack * std::exp(-local * 9.0f) *
               (std::sin(kTwoPi * pitch * t) + 0.3f * std::sin(kTwoPi * 2.0f * pitch * t));
    }
    return s;
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples) {
    std::vector<uint8_t> out;
    auto put32 = [&out](uint32_t v) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    auto put16 = [&out](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(36 + bytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(bytes);
    for (float v : samples)
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000.0f))));
    return out;
}

}  // namespace

const std::vector<SoundSpec>& Sounds() {
    static const std::vector<SoundSpec> sounds = {
        {"bookclose.wav", "the book shuts"},
        {"step.wav", "a footstep"},
        {"door.wav", "a door creaks and shuts"},
        {"splash.wav", "a splash of water"},
        {"sea.wav", "surf (loop)"},
        {"birds.wav", "birdsong (loop)"},
        {"fire.wav", "a crackling fire (loop)"},
        {"bookpage.wav", "a page turns"},
        {"compon.wav", "the computer starts"},
        {"compoff.wav", "the computer shuts down"},
    };
    return sounds;
}

bool WriteSound(const std::string& file, const std::string& path) {
    std::vector<float> samples;
    if (file == "bookclose.wav")
        samples = BookClose();
    else if (file == "step.wav")
        samples = Step();
    else if (file == "door.wav")
        samples = Door();
    else if (file == "splash.wav")
        samples = Splash();
    else if (file == "sea.wav")
        samples = Sea();
    else if (file == "birds.wav")
        samples = Birds();
    else if (file == "fire.wav")
        samples = Fire();
    else if (file == "bookpage.wav")
        samples = PageTurn();
    else if (file == "compon.wav" || file == "compoff.wav")
        samples = Chime(file == "compon.wav");
    else
        return false;
    return WriteFileBytes(path, EncodeWav(samples));
}

}  // namespace kelvo::content
