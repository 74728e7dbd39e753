#include "music.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "music_midi.h"

namespace kelvo::content {

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr uint32_t kEighth = kTicksPerQuarter / 2;
constexpr uint32_t kBar = 8 * kEighth;  // every tune is in 4/4
constexpr int kPercussion = 9;          // General MIDI channel 10

// General MIDI programs (numbered from 0) and percussion keys.
enum Program {
    kCelesta = 8,
    kMarimba = 12,
    kNylonGuitar = 24,
    kAcousticBass = 32,
    kHarp = 46,
    kFlute = 73,
    kWarmPad = 89,
    kSteelDrums = 114,
};
enum Drum { kMuteHighConga = 62, kOpenHighConga = 63, kLowConga = 64, kMaracas = 70, kClaves = 75 };

// A small repeatable generator for the players' touch: velocities wander a
// little so that repeated figures do not sound stamped.
class Touch {
public:
    explicit Touch(uint32_t seed) : state_(seed) {}
    int Vary(int velocity, int spread) {
        state_ = state_ * 1664525u + 1013904223u;
        const int step = static_cast<int>((state_ >> 16) % static_cast<uint32_t>(2 * spread + 1)) - spread;
        return std::clamp(velocity + step, 1, 127);
    }

private:
    uint32_t state_;
};

// A chord symbol: root letter, an optional 'b' or '#', an optional 'm'.
struct Chord {
    int root = 0;  // pitch class, C = 0
    bool minor = false;
    int Third() const { return minor ? 3 : 4; }  // above the root, in semitones
};

int PitchClass(char letter) {
    static const int kClasses[7] = {9, 11, 0, 2, 4, 5, 7};  // a..g
    return kClasses[(letter - 'a') % 7];
}

Chord ParseChord(const std::string& symbol) {
    Chord chord;
    size_t i = 0;
    chord.root = PitchClass(static_cast<char>(symbol[i++] - 'A' + 'a'));
    if (i < symbol.size() && (symbol[i] == 'b' || symbol[i] == '#')) chord.root += symbol[i++] == 'b' ? -1 : 1;
    chord.root = (chord.root + 12) % 12;
    chord.minor = i < symbol.size() && symbol[i] == 'm';
    return chord;
}

// MIDI key of a pitch class in an octave (C4 = 60).
int Key(int pitchClass, int octave) {
    return 12 * (octave + 1) + pitchClass;
}

// A melody line: "e5/2 g5/2 r/4 bb4/3 f#5/1", each note a pitch and octave
// (or "r" for a rest) and its length in eighths.
struct MelodyNote {
    int key;  // 0 for a rest
    uint32_t eighths;
};

std::vector<MelodyNote> ParseMelody(const std::string& text) {
    std::vector<MelodyNote> notes;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const size_t slash = word.find('/');
        const std::string pitch = word.substr(0, slash);
        const uint32_t eighths = static_cast<uint32_t>(std::stoi(word.substr(slash + 1)));
        if (pitch == "r") {
            notes.push_back({0, eighths});
            continue;
        }
        int pc = PitchClass(pitch[0]);
        size_t i = 1;
        if (pitch[i] == 'b' || pitch[i] == '#') pc += pitch[i++] == 'b' ? -1 : 1;
        const int octave = pitch[i] - '0';
        notes.push_back({Key(0, octave) + pc, eighths});
    }
    return notes;
}

struct Voice {
    int channel;
    int program;
    int volume;  // controller 7
    int pan;     // controller 10, 64 = centre
    int reverb;  // controller 91
};

MidiTrack VoiceTrack(const char* name, const Voice& v) {
    MidiTrack track;
    track.Name(name);
    if (v.channel != kPercussion) track.Program(0, v.channel, v.program);
    track.Controller(0, v.channel, 7, v.volume);
    track.Controller(0, v.channel, 10, v.pan);
    track.Controller(0, v.channel, 91, v.reverb);
    return track;
}

MidiTrack Conductor(const char* title, int beatsPerMinute) {
    MidiTrack track;
    track.Name(title);
    track.Tempo(0, static_cast<uint32_t>(60000000 / beatsPerMinute));
    track.TimeSignature(0, 4, 2);
    return track;
}

// Plays a melody from the start of `bar`; notes on a beat are a little
// stronger. `gap` ticks of air are left before the next note.
void PlayMelody(MidiTrack& track, int channel, int bar, const std::string& text, int velocity, Touch& touch,
                uint32_t gap = 20) {
    uint32_t tick = static_cast<uint32_t>(bar) * kBar;
    for (const MelodyNote& n : ParseMelody(text)) {
        const uint32_t length = n.eighths * kEighth;
        if (n.key != 0) {
            const bool onBeat = (tick % (2 * kEighth)) == 0;
            track.Note(tick, length - std::min(gap, length / 2), channel, n.key,
                       touch.Vary(velocity + (onBeat ? 6 : 0), 3));
        }
        tick += length;
    }
}

// The chord's root position triad from the root in `octave`.
std::vector<int> Triad(const Chord& c, int octave) {
    const int root = Key(c.root, octave);
    return {root, root + c.Third(), root + 7};
}

// A bass note for the chord: the root between E2 and D#3.
int BassRoot(const Chord& c) {
    return Key(c.root, 2) + (c.root < 4 ? 12 : 0);
}

std::vector<Chord> Chords(const std::vector<std::string>& symbols) {
    std::vector<Chord> chords;
    for (const std::string& s : symbols) chords.push_back(ParseChord(s));
    return chords;
}

// ---- The daytime tune: marimba and steel drums over a soft calypso bass. ----

// Bars 1-8, the tune; also the closing section with the steel drums.
const char* const kIslandA =
    "e5/2 g5/2 c6/3 g5/1  a5/2 c6/2 a5/2 f5/2  g5/3 e5/1 g5/2 e5/2  d5/2 b4/2 d5/2 g5/2 "
    "e5/2 g5/2 c6/3 d6/1  c6/2 a5/2 f5/2 a5/2  g5/2 f5/2 d5/2 b4/2  c5/6 r/2";
// Bars 9-16, the middle: it climbs and settles on G to lead back home.
const char* const kIslandB =
    "a5/3 g5/1 e5/2 c5/2  b4/2 e5/2 g5/4  a5/2 c6/2 a5/1 g5/1 f5/2  e5/2 g5/2 e5/2 c5/2 "
    "d5/2 f5/2 a5/3 f5/1  g5/2 b5/2 d6/4  c6/2 a5/2 f5/2 a5/2  g5/4 d5/2 b4/2";

std::vector<uint8_t> IslandTune() {
    const std::vector<Chord> chords = Chords({"C",  "F",  "C", "G", "C",  "F", "G", "C",    // A
                                              "Am", "Em", "F", "C", "Dm", "G", "F", "G",    // B
                                              "C",  "F",  "C", "G", "C",  "F", "G", "C"});  // A again
    const int bars = static_cast<int>(chords.size());
    Touch touch(1u);

    const Voice marimba{0, kMarimba, 100, 50, 40};
    const Voice steel{1, kSteelDrums, 90, 80, 50};
    const Voice comp{2, kMarimba, 80, 72, 40};
    const Voice bass{3, kAcousticBass, 100, 64, 20};
    const Voice drums{kPercussion, 0, 85, 64, 30};

    MidiTrack lead = VoiceTrack("Marimba", marimba);
    PlayMelody(lead, marimba.channel, 0, kIslandA, 80, touch);
    PlayMelody(lead, marimba.channel, 16, kIslandA, 66, touch);

    MidiTrack answer = VoiceTrack("Steel drums", steel);
    PlayMelody(answer, steel.channel, 8, kIslandB, 80, touch);
    PlayMelody(answer, steel.channel, 16, kIslandA, 78, touch);

    // Off-beat chords, short and soft, like a strummed ukulele.
    MidiTrack chordsTrack = VoiceTrack("Marimba chords", comp);
    MidiTrack bassTrack = VoiceTrack("Bass", bass);
    MidiTrack drumTrack = VoiceTrack("Percussion", drums);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[static_cast<size_t>(bar)];
        const uint32_t start = static_cast<uint32_t>(bar) * kBar;
        for (uint32_t e = 1; e < 8; e += 2)
            for (int key : Triad(c, 4))
                chordsTrack.Note(start + e * kEighth, kEighth - 60, comp.channel, key, touch.Vary(60, 3));
        // Three, three and two eighths: root, fifth, root.
        const int root = BassRoot(c);
        bassTrack.Note(start, 3 * kEighth - 30, bass.channel, root, touch.Vary(84, 3));
        bassTrack.Note(start + 3 * kEighth, 3 * kEighth - 30, bass.channel, root + 7, touch.Vary(74, 3));
        bassTrack.Note(start + 6 * kEighth, 2 * kEighth - 30, bass.channel, root, touch.Vary(76, 3));
        for (uint32_t e = 0; e < 8; ++e)
            drumTrack.Note(start + e * kEighth, kEighth / 2, kPercussion, kMaracas, touch.Vary(e % 2 ? 50 : 62, 3));
        drumTrack.Note(start, kEighth, kPercussion, kLowConga, touch.Vary(72, 3));
        drumTrack.Note(start + 3 * kEighth, kEighth, kPercussion, kMuteHighConga, touch.Vary(60, 3));
        drumTrack.Note(start + 4 * kEighth, kEighth, kPercussion, kOpenHighConga, touch.Vary(66, 3));
        drumTrack.Note(start + 6 * kEighth, kEighth, kPercussion, kLowConga, touch.Vary(64, 3));
        if (bar >= 8)
            for (uint32_t e : {0u, 3u, 6u})
                drumTrack.Note(start + e * kEighth, kEighth / 2, kPercussion, kClaves, touch.Vary(54, 3));
    }

    const std::vector<MidiTrack> tracks = {
        Conductor("Island morning", 100), lead, answer, chordsTrack, bassTrack, drumTrack};
    return MidiFileBytes(kTicksPerQuarter, tracks, static_cast<uint32_t>(bars) * kBar);
}

// ---- The evening tune: a guitar by the fire, a flute and a warm pad. ----

const char* const kFiresideA =
    "c5/4 f5/2 a5/2  a5/4 g5/2 f5/2  f5/3 d5/1 f5/2 g5/2  a5/4 g5/4 "
    "c5/4 f5/2 a5/2  c6/4 a5/2 e5/2  f5/2 d5/2 f5/2 g5/2  e5/6 r/2";
const char* const kFiresideB =
    "d6/4 c6/2 a5/2  c6/4 a5/2 e5/2  d5/2 f5/2 bb5/4  a5/6 r/2 "
    "g5/4 bb5/2 d6/2  d6/4 c6/2 bb5/2  g5/4 e5/2 c5/2  f5/6 r/2";

std::vector<uint8_t> FiresideTune() {
    const std::vector<Chord> chords = Chords({"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C",     // A
                                              "Dm", "Am", "Bb", "F", "Gm", "Bb", "C", "F"});  // B
    const int bars = static_cast<int>(chords.size());
    Touch touch(2u);

    const Voice guitar{0, kNylonGuitar, 100, 48, 50};
    const Voice pad{1, kWarmPad, 60, 64, 70};
    const Voice flute{2, kFlute, 82, 76, 60};
    const Voice bass{3, kAcousticBass, 85, 64, 30};

    MidiTrack melody = VoiceTrack("Flute", flute);
    PlayMelody(melody, flute.channel, 0, kFiresideA, 72, touch, 30);
    PlayMelody(melody, flute.channel, 8, kFiresideB, 74, touch, 30);

    MidiTrack guitarTrack = VoiceTrack("Guitar", guitar);
    MidiTrack padTrack = VoiceTrack("Pad", pad);
    MidiTrack bassTrack = VoiceTrack("Bass", bass);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[static_cast<size_t>(bar)];
        const uint32_t start = static_cast<uint32_t>(bar) * kBar;
        // Root, fifth, octave, third, fifth, third, octave, fifth: a slow
        // picked pattern; the bass string rings through the bar, the others
        // until the next but one is picked.
        const int low = BassRoot(c);
        const int third = low + 12 + c.Third();
        const int pattern[8] = {low, low + 7, low + 12, third, low + 19, third, low + 12, low + 19};
        for (uint32_t e = 0; e < 8; ++e)
            guitarTrack.Note(start + e * kEighth, e == 0 ? kBar - 10 : 2 * kEighth - 10, guitar.channel, pattern[e],
                             touch.Vary(e == 0 ? 70 : 60, 3));
        for (int key : Triad(c, 4)) padTrack.Note(start, kBar - 20, pad.channel, key, touch.Vary(60, 2));
        const int root = BassRoot(c) - 12;  // under the guitar's bass string
        bassTrack.Note(start, 4 * kEighth - 40, bass.channel, root, touch.Vary(70, 3));
        bassTrack.Note(start + 4 * kEighth, 4 * kEighth - 40, bass.channel, root + 7, touch.Vary(62, 3));
    }

    const std::vector<MidiTrack> tracks = {Conductor("By the fire", 66), melody, guitarTrack, padTrack, bassTrack};
    return MidiFileBytes(kTicksPerQuarter, tracks, static_cast<uint32_t>(bars) * kBar);
}

// ---- The night tune: a few celesta notes over a harp and a quiet pad. ----

const char* const kNightMelody =
    "g5/4 e5/4  c6/6 r/2  a5/4 f5/4  d5/2 g5/2 b5/4 "
    "c6/4 g5/4  b5/6 r/2  a5/2 c6/2 f6/4  e6/6 r/2 "
    "e6/4 c6/2 a5/2  c6/4 a5/4  b5/4 d6/2 b5/2  c6/6 r/2";

std::vector<uint8_t> NightTune() {
    const std::vector<Chord> chords = Chords({"C", "Am", "F", "G", "C", "Em", "F", "C", "Am", "F", "G", "C"});
    const int bars = static_cast<int>(chords.size());
    Touch touch(3u);

    const Voice celesta{0, kCelesta, 80, 70, 80};
    const Voice harp{1, kHarp, 80, 54, 70};
    const Voice pad{2, kWarmPad, 50, 64, 80};

    MidiTrack melody = VoiceTrack("Celesta", celesta);
    PlayMelody(melody, celesta.channel, 0, kNightMelody, 64, touch, 40);

    MidiTrack harpTrack = VoiceTrack("Harp", harp);
    MidiTrack padTrack = VoiceTrack("Pad", pad);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[static_cast<size_t>(bar)];
        const uint32_t start = static_cast<uint32_t>(bar) * kBar;
        const int low = Key(c.root, 3);
        const int pattern[4] = {low, low + 7, low + 12 + c.Third(), low + 19};
        for (uint32_t q = 0; q < 4; ++q)
            harpTrack.Note(start + q * 2 * kEighth, (4 - q) * 2 * kEighth - 20, harp.channel, pattern[q],
                           touch.Vary(q == 0 ? 62 : 56, 3));
        for (int key : Triad(c, 4)) padTrack.Note(start, kBar - 20, pad.channel, key, touch.Vary(56, 2));
    }

    const std::vector<MidiTrack> tracks = {Conductor("Night", 56), melody, harpTrack, padTrack};
    return MidiFileBytes(kTicksPerQuarter, tracks, static_cast<uint32_t>(bars) * kBar);
}

}  // namespace

const std::vector<MusicTrack>& MusicTracks() {
    static const std::vector<MusicTrack> tracks = {
        {"island.mid", "daytime: marimba and steel drums, calypso bass, light percussion"},
        {"fireside.mid", "evening by the fire: picked guitar, flute, warm pad"},
        {"night.mid", "night: celesta, harp and a quiet pad"},
    };
    return tracks;
}

std::vector<uint8_t> MusicFileBytes(const std::string& file) {
    if (file == "island.mid") return IslandTune();
    if (file == "fireside.mid") return FiresideTune();
    if (file == "night.mid") return NightTune();
    return {};
}

bool WriteMusic(const std::string& file, const std::string& path) {
    const std::vector<uint8_t> bytes = MusicFileBytes(file);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace kelvo::content
