/*
 * Synthesises sounds as float samples and packs them as WAV bytes. A file name is looked up in the
 * map from Makers(); the maker found there starts from a silent buffer, adds decaying tones and
 * filtered noise sample by sample, fades the ends and scales the result to its peak. The fades
 * come before the scaling, since a fade can lower the loudest sample. Noise and filters are local
 * to one run of a maker, so a name gives the same samples each time. FootstepSets() feeds
 * Sounds(), so the files named there must also be keys in the map.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>

#include "glb_writer.h"

namespace kelvo::content {

namespace {

constexpr float kRate = static_cast<float>(kSoundRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;

using Samples = std::vector<float>;

// A small repeatable noise source.
class Noise {
public:
    explicit Noise(uint32_t seed = 22222u) : state_(seed) {}
    // Steps a linear congruential generator that relies on unsigned wrap-around. The lowest 8 bits
    // are dropped; the 24 kept fit a float exactly, and dividing by 2^23 and taking 1 away gives
    // -1 up to just under 1.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    // 0..1
    float Unit() { return 0.5f * (Next() + 1.0f); }

private:
    uint32_t state_;
};

// One-pole low-pass filter.
struct LowPass {
    float amount;
    float value = 0.0f;
    // Each call moves `value` the fraction `amount` of the way to the input, so the filter
    // remembers earlier samples and needs them in order. With 0.08 and a steady input of 1 it
    // returns 0.08, then 0.1536. A smaller amount gives a duller sound.
    float operator()(float in) { return value += (in - value) * amount; }
};

// A two-pole band-pass filter (peak gain 1 at its centre).
class BandPass {
public:
    // `centre` is in Hz and has to stay below half the sample rate; `q` must be above 0, and a
    // higher one narrows the band. Dividing by a0 here saves doing it for each sample.
    BandPass(float centre, float q) {
        const float w = kTwoPi * centre / kRate, alpha = std::sin(w) / (2.0f * q), a0 = 1.0f + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0f * std::cos(w) / a0;
        a2_ = (1.0f - alpha) / a0;
    }
    float operator()(float in) {
        // The input before last is subtracted with the same weight as the newest is added, so one
        // coefficient, b0_, serves both and a constant input dies away.
        const float out = b0_ * (in - x2_) - a1_ * y1_ - a2_ * y2_;
        // The older values move on before the newer ones overwrite them; swapping these lines
        // would lose a sample of history.
        x2_ = x1_;
        x1_ = in;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    float b0_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Samples Silence(float seconds) {
    // The length is cut to whole samples: 0.35 s is 7717.5 samples, so 7717.
    return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

float Time(size_t i) {
    return static_cast<float>(i) / kRate;
}

// Scales to the peak asked for.
void Normalise(Samples& s, float peak) {
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::fabs(v));
    // An all-zero buffer is left as it is, which avoids dividing by zero.
    if (top > 0.0f)
        for (float& v : s) v *= peak / top;
}

// Short linear edges for a one-shot: it starts and stops at silence.
void OneShotEdges(Samples& s, float in = 0.002f, float out = 0.012f) {
    // The defaults give 44 samples in and 264 out. Both are capped at the buffer's length, and
    // with a length of 0 the loops below don't run, so nothing is divided by zero.
    const size_t a = std::min(s.size(), static_cast<size_t>(in * kRate));
    const size_t b = std::min(s.size(), static_cast<size_t>(out * kRate));
    for (size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (size_t i = 0; i < b; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

// Quarter-sine edges for a loop that is played again before it ends: two
// copies overlapping by `edge` keep the same loudness through the overlap.
void LoopEdges(Samples& s, float edge) {
    // Capped at half the buffer so that the two fades never cover the same sample.
    const size_t n = std::min(s.size() / 2, static_cast<size_t>(edge * kRate));
    for (size_t i = 0; i < n; ++i) {
        // In the overlap one copy follows a sine while the other follows, within a sample, the
        // matching cosine. Their squares add up to 1, which keeps the power of unrelated noise
        // level, where linear fades would dip in the middle.
        const float g = std::sin(0.5f * kPi * static_cast<float>(i) / static_cast<float>(n));
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// ---------------------------------------------------------------- footsteps

// What a foot meeting a floor sounds like: a low thud, ringing modes of the
// floor (boards), and a band of noise for the surface, either as one burst
// or as a few grains (grass, sand, grit).
struct Surface {
    // Surfaces() fills these fields by position, so a change in their order must be made there
    // too. Decays are rates per second: at 35 a part falls to about 37 % after 1/35 s, or 29 ms.
    float duration;
    float thudHz, thudDecay, thudLevel;
    std::vector<std::array<float, 3>> modes;  // Hz, decay per second, level
    float noiseHz, noiseQ, noiseDecay, noiseLevel;
    // 0 means a single burst at the start, and grainSpread is then not used.
    int grains;
    float grainSpread;  // seconds over which the grains fall
    float peak;
};

Samples Footstep(const Surface& f, int variant) {
    Samples s = Silence(f.duration);
    // Each variant has its own seed. Grain times are drawn first and then two values per sample,
    // all from this one source, so an added or moved draw changes everything after it.
    Noise n(1000u + static_cast<uint32_t>(variant) * 7919u);
    // Each alternative a little higher or lower, louder or softer.
    const float pitch = 1.0f + 0.07f * static_cast<float>(variant - 1);
    // The band moves with the pitch factor, which is 1.0, 1.07 and 1.14 for variants 1, 2 and 3.
    BandPass band(f.noiseHz * pitch, f.noiseQ);
    LowPass thudBody{0.08f};
    std::vector<float> grainAt;
    for (int g = 0; g < f.grains; ++g) grainAt.push_back(f.grainSpread * n.Unit());
    std::sort(grainAt.begin(), grainAt.end());
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        float v = f.thudLevel * std::exp(-t * f.thudDecay) *
                  (std::sin(kTwoPi * f.thudHz * pitch * t) + 0.6f * thudBody(n.Next()));
        for (const auto& [hz, decay, level] : f.modes)
            v += level * std::exp(-t * decay) * std::sin(kTwoPi * hz * pitch * t);
        float envelope = 0.0f;
        if (f.grains == 0) {
            envelope = std::exp(-t * f.noiseDecay);
        } else {
            // Grains that have begun add up. Each one's strength, 0.2 to 1.0, is worked out from
            // its own start time, so it stays the same from sample to sample without being stored.
            for (float at : grainAt)
                if (t >= at) envelope += std::exp(-(t - at) * f.noiseDecay) * (0.6f + 0.4f * std::sin(at * 977.0f));
        }
        v += f.noiseLevel * envelope * band(n.Next()) * 3.0f;
        s[i] = v;
    }
    OneShotEdges(s);
    // Higher variants are also softer: wood peaks at 0.42, then about 0.395 and 0.37.
    Normalise(s, f.peak * (1.0f - 0.06f * static_cast<float>(variant - 1)));
    return s;
}

// The keys are file name stems: Makers() appends the variant and ".wav", so "wood" becomes
// "wood1.wav". Renaming a key means renaming the files in FootstepSets() as well.
const std::map<std::string, Surface>& Surfaces() {
    static const std::map<std::string, Surface> surfaces = {
        {"wood", {0.22f, 110, 35, 0.45f, {{240, 30, 0.3f}, {560, 45, 0.2f}}, 1800, 1.2f, 70, 0.35f, 0, 0, 0.42f}},
        {"plank", {0.34f, 85, 18, 0.6f, {{160, 14, 0.5f}, {330, 22, 0.25f}}, 900, 1.0f, 40, 0.2f, 0, 0, 0.45f}},
        {"tile", {0.14f, 140, 60, 0.35f, {{1900, 120, 0.12f}}, 3000, 2.0f, 160, 0.7f, 0, 0, 0.36f}},
        {"carpet", {0.16f, 90, 40, 0.5f, {}, 400, 0.7f, 45, 0.3f, 0, 0, 0.22f}},
        {"grass", {0.26f, 70, 45, 0.15f, {}, 4000, 0.8f, 80, 0.5f, 6, 0.12f, 0.26f}},
        {"sand", {0.26f, 70, 40, 0.2f, {}, 1800, 1.0f, 120, 0.5f, 12, 0.15f, 0.3f}},
        {"stone", {0.18f, 120, 55, 0.4f, {}, 2200, 1.5f, 90, 0.5f, 4, 0.04f, 0.38f}},
    };
    return surfaces;
}

// Wading through shallow water: a slosh that swells and bubbles away.
Samples Wade(int variant) {
    Samples s = Silence(0.45f);
    Noise n(5000u + static_cast<uint32_t>(variant) * 131u);
    BandPass body(700.0f * (1.0f + 0.08f * static_cast<float>(variant - 1)), 0.8f), spray(2500.0f, 1.2f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // Rises over 20 ms, then decays. The wobble below moves between 0.4 and 1.0, at 26 Hz for
        // variant 1 and 30 Hz for variant 2, while the brighter spray dies away about twice as
        // fast as the body.
        const float swell = std::min(1.0f, t / 0.02f) * std::exp(-t * 9.0f);
        const float bubbles = 0.7f + 0.3f * std::sin(kTwoPi * (22.0f + 4.0f * static_cast<float>(variant)) * t);
        s[i] = body(n.Next()) * swell * bubbles * 3.0f + spray(n.Next()) * std::exp(-t * 20.0f) * 1.5f;
    }
    OneShotEdges(s, 0.002f, 0.03f);
    Normalise(s, 0.32f);
    return s;
}

// ---------------------------------------------------------------- things

Samples BookClose() {
    Samples s = Silence(0.35f);
    Noise n;
    LowPass lp{0.08f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        s[i] = lp(n.Next()) * 3.0f * std::exp(-t * 25.0f) + 0.5f * std::sin(kTwoPi * 90.0f * t) * std::exp(-t * 30.0f);
    }
    OneShotEdges(s);
    Normalise(s, 0.45f);
    return s;
}

Samples Door() {
    Samples s = Silence(0.9f);
    Noise n;
    LowPass lp{0.05f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // A creak that rises in pitch, then the thud of the door closing.
        const float creak = t < 0.6f ? 0.25f * std::sin(kTwoPi * (300.0f + 250.0f * t) * t) *
                                           (0.5f + 0.5f * std::sin(kTwoPi * 23.0f * t)) * std::sin(t / 0.6f * kPi)
                                     : 0.0f;
        // The filter is fed zeros until 0.62 s, so it is still at rest when the thud begins, 20 ms
        // after the creak's end. The creak's phase is (300 + 250t)t cycles, so the pitch heard is
        // its slope, 300 + 500t: from 300 to 600 Hz.
        const float thud = t > 0.62f ? lp(n.Next()) * 4.0f * std::exp(-(t - 0.62f) * 18.0f) : lp(0.0f);
        s[i] = creak + thud;
    }
    OneShotEdges(s, 0.002f, 0.05f);
    Normalise(s, 0.45f);
    return s;
}

Samples Splash() {
    Samples s = Silence(0.6f);
    Noise n;
    LowPass lp{0.4f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // The last factor lifts the sound from zero over 5 ms, and the decay leaves about 1.5 % of
        // the level at the end.
        s[i] = lp(n.Next()) * 0.8f * std::exp(-t * 7.0f) * std::min(1.0f, t * 200.0f);
    }
    OneShotEdges(s, 0.002f, 0.04f);
    Normalise(s, 0.4f);
    return s;
}

// A page turning: a soft swish of filtered noise that swells and fades.
Samples PageTurn() {
    Samples s = Silence(0.35f);
    Noise n;
    LowPass soft{0.25f};
    for (size_t i = 0; i < s.size(); ++i) {
        // A fraction of the whole length here, not seconds. The half sine below is zero at the
        // start and almost zero at the end, so no separate edges are needed; the last factor leans
        // the swish towards its beginning.
        const float t = static_cast<float>(i) / static_cast<float>(s.size());
        s[i] = soft(n.Next()) * 0.9f * std::sin(t * kPi) * (1.0f - 0.5f * t);
    }
    Normalise(s, 0.3f);
    return s;
}

// The computer's chime: two notes, rising when it starts and falling when it
// shuts down.
Samples Chime(bool rising) {
    Samples s = Silence(0.5f);
    const float first = rising ? 660.0f : 990.0f, second = rising ? 990.0f : 495.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // Time since the current note began, so that the second note gets its own attack and
        // decay. The first is cut close to a zero crossing: by 0.15 s, 660 Hz has made 99 cycles
        // and 990 Hz 148.5. Other pitches or another split could click there.
        const float local = t < 0.15f ? t : t - 0.15f;
        const float pitch = t < 0.15f ? first : second;
        const float attack = std::min(1.0f, local * 200.0f);
        s[i] = 0.35f * attack * std::exp(-local * 9.0f) *
               (std::sin(kTwoPi * pitch * t) + 0.3f * std::sin(kTwoPi * 2.0f * pitch * t));
    }
    OneShotEdges(s);
    Normalise(s, 0.35f);
    return s;
}

// The fridge door: the seal lets go with a soft pop, then the compressor hums.
Samples Fridge() {
    Samples s = Silence(1.6f);
    Noise n(77u);
    LowPass pop{0.12f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        const float hum =
            std::min(1.0f, t / 0.3f) * (0.5f * std::sin(kTwoPi * 100.0f * t) + 0.35f * std::sin(kTwoPi * 200.0f * t) +
                                        0.15f * std::sin(kTwoPi * 300.0f * t));
        // The pop has faded to almost nothing by the time the hum is at full level, at 0.3 s. The
        // long closing edge below then takes the hum down over the last 0.4 s.
        s[i] = 1.6f * pop(n.Next()) * std::exp(-t * 30.0f) + 0.3f * hum;
    }
    OneShotEdges(s, 0.002f, 0.4f);
    Normalise(s, 0.22f);
    return s;
}

// The drone's motor spinning up: a buzzing tone that rises and settles, with
// a thin servo whine over it.
Samples Motor() {
    Samples s = Silence(1.4f);
    float phase = 0.0f, whine = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        const float hz = 110.0f + 40.0f * std::min(1.0f, t / 0.3f) + 3.0f * std::sin(kTwoPi * 5.0f * t);
        // The pitch changes all the time, so the phase is summed step by step; multiplying the
        // current pitch by t would bend it wrongly. It is left unwrapped, and its multiples give
        // the five harmonics below, each weaker in proportion to its number.
        phase += kTwoPi * hz / kRate;
        whine += kTwoPi * (880.0f + 60.0f * std::min(1.0f, t / 0.3f)) / kRate;
        float buzz = 0.0f;
        for (int h = 1; h <= 5; ++h) buzz += std::sin(phase * static_cast<float>(h)) / static_cast<float>(h);
        s[i] = std::min(1.0f, t / 0.1f) * (0.6f * buzz + 0.08f * std::sin(whine));
    }
    OneShotEdges(s, 0.002f, 0.3f);
    Normalise(s, 0.15f);
    return s;
}

// The plodderhorn: a low, slow grunt that falls in pitch, voiced through two
// vowel-like resonances.
Samples Plodder() {
    Samples s = Silence(1.2f);
    BandPass low(320.0f, 3.0f), high(720.0f, 4.0f);
    Noise n(311u);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // Counted in cycles, not radians, so the fractional part is the place within one cycle.
        // The pitch falls from 95 to 75 Hz.
        phase += (95.0f - 20.0f * t / 1.2f) / kRate;
        // On for the first 12 % of each cycle, about 28 of 232 samples at 95 Hz. Such a short
        // pulse is rich in harmonics for the two band-pass filters to pick from.
        const float pulse = phase - std::floor(phase) < 0.12f ? 1.0f : 0.0f;  // the throat's puffs
        const float voice = pulse + 0.05f * n.Next();
        const float envelope = std::min(1.0f, t / 0.15f) * std::exp(-std::max(0.0f, t - 0.5f) * 4.0f);
        s[i] = envelope * (low(voice) * 1.2f + high(voice) * 0.6f);
    }
    OneShotEdges(s, 0.002f, 0.1f);
    Normalise(s, 0.35f);
    return s;
}

// Typing: key clicks at an uneven pace.
Samples Typing() {
    Samples s = Silence(1.4f);
    Noise n(4242u);
    float at = 0.05f;
    // The last key starts before 1.25 s and lasts 0.05 s, so it ends inside the buffer. Keys are
    // 0.09 to 0.21 s apart and therefore don't overlap.
    while (at < 1.25f) {
        // A new filter for each key, so nothing rings over from the one before; its centre lies
        // between 2900 and 4100 Hz.
        BandPass click(3500.0f + 600.0f * n.Next(), 2.0f);
        const float level = 0.7f + 0.3f * n.Unit();
        for (size_t i = static_cast<size_t>(at * kRate); i < s.size(); ++i) {
            // Can be slightly below zero at the first sample, as the start was rounded down, but
            // by less than about one sample.
            const float local = Time(i) - at;
            if (local > 0.05f) break;
            s[i] += level * (click(n.Next()) * std::exp(-local * 300.0f) * 3.0f +
                             0.3f * std::sin(kTwoPi * 200.0f * local) * std::exp(-local * 150.0f));
        }
        at += 0.09f + 0.12f * n.Unit();
    }
    OneShotEdges(s);
    Normalise(s, 0.3f);
    return s;
}

// ---------------------------------------------------------------- ambience

Samples Sea() {
    Samples s = Silence(8.0f);
    Noise n;
    LowPass lp{0.03f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(s.size());
        // Two whole swells in the 8 s, between 0.35 and 0.65. Both ends of the loop lie at the low
        // point, so the level matches where the copies overlap.
        const float swell = 0.35f + 0.3f * (0.5f - 0.5f * std::cos(kTwoPi * t * 2.0f));
        s[i] = lp(n.Next()) * 4.0f * swell;
    }
    LoopEdges(s, 0.8f);
    Normalise(s, 0.2f);
    return s;
}

Samples Birds() {
    Samples s = Silence(5.0f);
    // Start in seconds, starting pitch in Hz, length in seconds. The chirps lie between 0.5 and
    // 4.17 s, so the 0.3 s loop edges fall on silence and cut none of them.
    const float chirps[][3] = {{0.5f, 2600, 0.12f}, {0.7f, 3100, 0.08f}, {1.8f, 2800, 0.15f}, {2.0f, 3300, 0.1f},
                               {3.1f, 2400, 0.12f}, {3.3f, 2900, 0.09f}, {4.1f, 3400, 0.07f}};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        float v = 0.0f;
        for (const auto& c : chirps) {
            const float local = t - c[0];
            if (local < 0.0f || local > c[2]) continue;
            const float envelope = std::sin(local / c[2] * kPi);
            // The term that grows with `local` counts twice in the pitch heard, so a chirp climbs
            // 3000 Hz: the first goes from 2600 to 5600 Hz.
            v += 0.3f * envelope * std::sin(kTwoPi * (c[1] + 1500.0f * local / c[2]) * local);
        }
        s[i] = v;
    }
    LoopEdges(s, 0.3f);
    Normalise(s, 0.22f);
    return s;
}

Samples Fire() {
    Samples s = Silence(6.0f);
    Noise n;
    LowPass rumble{0.02f};
    for (size_t i = 0; i < s.size(); ++i) {
        const float pop = n.Next();
        // About one draw in 2000 passes the threshold, which makes some 11 pops a second.
        s[i] = rumble(n.Next()) * 1.5f + (std::fabs(pop) > 0.9995f ? pop * 0.8f : 0.0f);
    }
    LowPass soft{0.5f};  // the pops lose their very top, so they crackle rather than tick
    // Spreads a one-sample pop over several: 0.8 becomes 0.4, 0.2, 0.1 and so on.
    for (float& v : s) v = soft(v);
    LoopEdges(s, 0.8f);
    Normalise(s, 0.25f);
    return s;
}

// Writes the bytes low end first by shifting, so the result doesn't depend on the machine's byte
// order.
std::vector<uint8_t> EncodeWav(const Samples& samples) {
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
    // The size leaves out the first 8 bytes: the header is 44 bytes, so 36 of them count, plus the
    // samples.
    put32(36 + bytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kSoundRate);
    put32(kSoundRate * 2);
    put16(2);
    put16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(bytes);
    // Clamped before the conversion, so a sample out of range becomes full scale instead of
    // wrapping round to the other sign. 0.5 becomes 16384, written as the bytes 0x00 0x40.
    for (float v : samples)
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

// Each sound's maker, by file name.
const std::map<std::string, std::function<Samples()>>& Makers() {
    static const std::map<std::string, std::function<Samples()>> makers = [] {
        std::map<std::string, std::function<Samples()>> m = {
            {"bookclose.wav", BookClose},
            {"door.wav", Door},
            {"splash.wav", Splash},
            {"sea.wav", Sea},
            {"birds.wav", Birds},
            {"fire.wav", Fire},
            {"bookpage.wav", PageTurn},
            {"compon.wav", [] { return Chime(true); }},
            {"compoff.wav", [] { return Chime(false); }},
            {"fridge.wav", Fridge},
            {"motor.wav", Motor},
            {"plodder.wav", Plodder},
            {"typing.wav", Typing},
        };
        // Each maker keeps its own copies of the surface and the variant, as it runs long after
        // this loop has ended.
        for (const auto& [kind, surface] : Surfaces())
            for (int v = 1; v <= 3; ++v)
                m[kind + std::to_string(v) + ".wav"] = [f = surface, v] { return Footstep(f, v); };
        for (int v = 1; v <= 2; ++v) m["wade" + std::to_string(v) + ".wav"] = [v] { return Wade(v); };
        return m;
    }();
    return makers;
}

}  // namespace

// A material stands in one set only. A file name that Makers() lacks would give no samples, and
// WriteSound() would return false for it.
const std::vector<FootstepSet>& FootstepSets() {
    static const std::vector<FootstepSet> sets = {
        {"wood", {"wood1.wav", "wood2.wav", "wood3.wav"}, {"floor_wood"}},
        {"tiles", {"tile1.wav", "tile2.wav", "tile3.wav"}, {"floor_tiles", "floor_utility"}},
        {"carpet", {"carpet1.wav", "carpet2.wav"}, {"floor_carpet"}},
        {"jetty planks", {"plank1.wav", "plank2.wav", "plank3.wav"}, {"plank_01"}},
        {"grass", {"grass1.wav", "grass2.wav", "grass3.wav"}, {"grass_01", "meadow_01", "soil_01"}},
        {"sand", {"sand1.wav", "sand2.wav", "sand3.wav"}, {"sand_01"}},
        {"stone", {"stone1.wav", "stone2.wav"}, {"path_01", "rock_01", "stone_01", "concrete_01", "white_01"}},
        {"shallow water", {"wade1.wav", "wade2.wav"}, {"water_01"}},
    };
    return sets;
}

const std::vector<SoundSpec>& Sounds() {
    static const std::vector<SoundSpec> sounds = [] {
        std::vector<SoundSpec> all = {
            {"bookclose.wav", "the book shuts"},
            {"door.wav", "a door creaks and shuts"},
            {"splash.wav", "a splash of water"},
            {"sea.wav", "surf (loop)"},
            {"birds.wav", "birdsong (loop)"},
            {"fire.wav", "a crackling fire (loop)"},
            {"bookpage.wav", "a page turns"},
            {"compon.wav", "the computer starts"},
            {"compoff.wav", "the computer shuts down"},
            {"fridge.wav", "the fridge opens and hums"},
            {"motor.wav", "the drone's motor"},
            {"plodder.wav", "the plodderhorn grunts"},
            {"typing.wav", "typing on the computer's keys"},
        };
        // The specs keep bare pointers into the strings of FootstepSets(). That works because the
        // sets are static and are walked by reference; a copy of a set would leave the pointers
        // dangling.
        for (const FootstepSet& set : FootstepSets())
            for (const std::string& file : set.files) all.push_back({file.c_str(), set.kind});
        return all;
    }();
    return sounds;
}

std::vector<float> SoundSamples(const std::string& file) {
    const auto& makers = Makers();
    const auto maker = makers.find(file);
    return maker == makers.end() ? Samples{} : maker->second();
}

bool WriteSound(const std::string& file, const std::string& path) {
    const Samples samples = SoundSamples(file);
    // Checked before writing, so an unknown name creates no file.
    if (samples.empty()) return false;
    return WriteFileBytes(path, EncodeWav(samples));
}

}  // namespace kelvo::content
