// The byte layout of "save.001" and "save.002": every value at its place,
// little-endian, and everything a cut, damaged or foreign file holds refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/saved_state.h"

namespace kelvo {
namespace {

// Little-endian pieces, written out byte by byte.
std::string I(uint32_t v) {
    // Lowest byte first: I(300) gives 2C 01 00 00. The last shift needs no mask, as only eight
    // bits are left.
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>(v >> 24)};
}
std::string F(float f) {
    uint32_t bits = 0;
    // Copies the bit pattern; a cast would convert the value instead. F(1.0f) gives 00 00 80 3F.
    std::memcpy(&bits, &f, sizeof bits);
    return I(bits);
}
std::string B(int byte) {
    return std::string(1, static_cast<char>(byte));
}
std::string Zeros(std::size_t n) {
    return std::string(n, '\0');
}
std::string Field(const std::string& text, std::size_t size) {
    // The text must not be longer than size: the subtraction is unsigned and would wrap to a huge
    // count. A text of size - 1 still leaves one zero as terminator.
    return text + Zeros(size - text.size());
}

// One object, one model, two game variables, two events.
SaveFile1 SmallSave() {
    SaveFile1 save;
    save.OverlayScale = 9.7150f;
    save.MusicTrack = 3;
    save.LightSetup = 2;
    SavedObject object;
    object.FileRef = 7;
    object.NameIndex = 8;
    object.Room = 1;
    object.Active = true;
    object.WalkY = -2.5f;
    // The corners all differ, so two written in the wrong order would show in the comparison.
    object.Quad = {1, 2, 3, 4, 5, 6, 7, 8.5f};
    object.ColorIndex = 5;
    object.ColorStamp = 1780000000;
    save.Objects = {object};
    save.Models = {{4, 9}};
    save.GameVars = {-1, 42};
    save.MusicLeft = 70;
    save.MusicRight = 30;
    save.Drone = {60, 1.25f, 2, 40};
    save.EventDone = {true, false};
    return save;
}
// In the order objects, models, game variables, events; it has to match the list lengths in
// SmallSave.
constexpr SaveCounts kSmallCounts{1, 1, 2, 2};

// Spells the file out by hand, without EncodeSave1. A round trip alone would miss a mistake that
// the encoder and the decoder share. Change it together with SmallSave, value for value.
std::string SmallSaveBytes() {
    std::string quad;
    for (float corner : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.5f}) quad += F(corner);
    // Nothing in SmallSave accounts for the first 64 bytes, which are expected as zeros; the
    // overlay scale therefore begins at offset 64.
    return Zeros(64) + F(9.7150f) + I(3) + I(2)                                  // globals
           + I(7) + I(8) + I(1) + B(1) + F(-2.5f) + quad + I(5) + I(1780000000)  // object 1
           + I(4) + I(9)                                                         // model 1
           + I(2) + I(static_cast<uint32_t>(-1)) + I(42)                         // game variables
           + I(70) + I(30)                                                       // music volume
           + Zeros(24) + I(60) + F(1.25f) + I(2) + I(40)                         // drone
           + B(1) + B(0);                                                        // event flags
}

TEST(SaveLayout, TheFirstFileHoldsEachValueAtItsPlace) {
    const std::string expected = SmallSaveBytes();
    // Globals 64 + 12, object 57 (three integers, a flag, a float, eight corners, two integers),
    // model 8, variable count 4, variables 8, volumes 8, drone 24 + 16, flags 2: 203 bytes in all.
    ASSERT_EQ(expected.size(), 76u + 57 + 8 + 4 + 8 + 8 + 40 + 2);
    EXPECT_EQ(Save1Size(kSmallCounts), expected.size());
    EXPECT_EQ(EncodeSave1(SmallSave()), expected);

    std::string problem;
    const auto decoded = DecodeSave1(expected, kSmallCounts, problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(*decoded, SmallSave());
}

TEST(SaveLayout, TheSecondFileHoldsThirtyFiveWholeVariableRecords) {
    SaveFile2 save;
    save.FirstRunTime = 1780000000;
    save.LastQuitTime = 1780172800;
    for (int k = 0; k < C_SAVEDVARIABLES; ++k) save.Variables[k] = {"_V" + std::to_string(k + 1), "", false, true};
    save.Variables[3] = {"_YOURNAME", "Zorba", true, true};
    // The longest texts that fit: 29 of 30 and 255 of 256 bytes, with the last byte left for the
    // terminator. It is also the last record, so its place proves the stride over all 35.
    save.Variables[34] = {std::string(29, 'N'), std::string(255, 't'), true, false};

    const std::string bytes = EncodeSave2(save);
    // Two 4-byte times, then records of 30 + 256 + 1 + 1 = 288 bytes: 10088 in all.
    ASSERT_EQ(bytes.size(), 8u + 35 * 288);
    EXPECT_EQ(bytes.substr(0, 8), I(1780000000) + I(1780172800));
    EXPECT_EQ(bytes.substr(8 + 3 * 288, 288), Field("_YOURNAME", 30) + Field("Zorba", 256) + B(1) + B(1));
    EXPECT_EQ(bytes.substr(8 + 34 * 288, 288),
              Field(std::string(29, 'N'), 30) + Field(std::string(255, 't'), 256) + B(1) + B(0));

    std::string problem;
    const auto decoded = DecodeSave2(bytes, problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(*decoded, save);
}

TEST(SaveLayout, TextsLongerThanTheirFieldAreCutAndStillTerminated) {
    SaveFile2 save;
    save.Variables[0] = {std::string(40, 'n'), std::string(300, 'x'), false, false};
    std::string problem;
    const auto decoded = DecodeSave2(EncodeSave2(save), problem);
    ASSERT_TRUE(decoded) << problem;
    // 40 characters are cut to 29 and 300 to 255, one less than each field, because the decoder
    // refuses a field without a terminator.
    EXPECT_EQ(decoded->Variables[0].VarName, std::string(29, 'n'));
    EXPECT_EQ(decoded->Variables[0].ReplaceText, std::string(255, 'x'));
}

// A save of game data with other record counts: its size does not add up for
// the counts loaded now.
TEST(SaveLayout, ASaveOfOtherGameDataIsRefused) {
    const std::string bytes = SmallSaveBytes();
    // Each row differs from kSmallCounts in one count only, so every count is shown to affect the
    // expected size.
    const SaveCounts others[] = {{2, 1, 2, 2}, {0, 1, 2, 2}, {1, 2, 2, 2}, {1, 1, 3, 2}, {1, 1, 2, 1}, {1, 1, 2, 3}};
    for (const SaveCounts& counts : others) {
        std::string problem;
        EXPECT_FALSE(DecodeSave1(bytes, counts, problem));
        EXPECT_NE(problem.find("bytes where"), std::string::npos) << problem;
    }
    // Sizes that happen to add up: one game variable more and four events
    // fewer. The count stored before the variables tells them apart.
    SaveFile1 sixEvents = SmallSave();
    // Four more flags make 203 + 4 = 207 bytes. Three variables and two events also need 203 + 4 =
    // 207, so the size check passes and only the stored count of 2 against 3 can refuse the file.
    sixEvents.EventDone = {true, false, false, false, false, false};
    const SaveCounts oneVarMoreFourEventsFewer{1, 1, 3, 2};
    const std::string outOfStep = EncodeSave1(sixEvents);
    ASSERT_EQ(outOfStep.size(), Save1Size(oneVarMoreFourEventsFewer));
    std::string problem;
    EXPECT_FALSE(DecodeSave1(outOfStep, oneVarMoreFourEventsFewer, problem));
    EXPECT_NE(problem.find("holds 2 game variables"), std::string::npos) << problem;
}

TEST(SaveLayout, AFileCutAtAnyByteIsRefused) {
    const std::string first = SmallSaveBytes();
    // Starts at 0, the empty file, and stops one byte short of the whole file.
    for (std::size_t cut = 0; cut < first.size(); ++cut) {
        std::string problem;
        EXPECT_FALSE(DecodeSave1(first.substr(0, cut), kSmallCounts, problem)) << cut;
    }
    const std::string second = EncodeSave2(SaveFile2{});
    for (std::size_t cut = 0; cut < second.size(); ++cut) {
        std::string problem;
        // Ends the test at the first failure, where the loop above goes on; this one makes 10088
        // cuts.
        ASSERT_FALSE(DecodeSave2(second.substr(0, cut), problem)) << cut;
    }
}

struct Damage {
    const char* what;
    // Counted from the start of the file; the bytes there are overwritten, not inserted.
    std::size_t offset;
    std::string bytes;
};

TEST(SaveLayout, ValuesNoSaveHoldsAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Worked out from the layout in SmallSaveBytes: object 76, model 133, variables 141, music
    // 153, drone 161, events 201. The 12 for the variables is the count and two values. A change
    // to the layout or to the counts in SmallSave moves these.
    const std::size_t object = 76, model = object + 57, vars = model + 8, music = vars + 12, drone = music + 8,
                      events = drone + 40;
    const Damage first[] = {
        {"presence 2", object + 12, B(2)},
        {"overlay scale not a number", 64, F(nan)},
        {"height infinite", object + 13, F(inf)},
        {"outline corner not a number", object + 17 + 4 * 7, F(nan)},
        {"left volume 101", music, I(101)},
        {"right volume -1", music + 4, I(static_cast<uint32_t>(-1))},
        {"drone version not a number", drone + 28, F(nan)},
        {"event flag 7", events + 1, B(7)},
    };
    for (const Damage& d : first) {
        std::string bytes = SmallSaveBytes();
        // Replaces as many bytes as it writes, so the size stays right and the refusal must come
        // from the value itself.
        bytes.replace(d.offset, d.bytes.size(), d.bytes);
        std::string problem;
        EXPECT_FALSE(DecodeSave1(bytes, kSmallCounts, problem)) << d.what;
        // A refusal has to give its reason as well, though the wording is left open here.
        EXPECT_FALSE(problem.empty()) << d.what;
    }

    SaveFile2 save;
    save.Variables[0] = {"_NAME", "Kelvo", false, true};
    // Offsets inside a record after the 8 bytes of times: name 0, text 30, the two flags 286 and
    // 287. The last row hits record 34, at 8 + 287 + 9792 = 10087, the final byte of the file, so
    // the check must reach the end.
    const Damage second[] = {
        {"name without terminator", 8, std::string(30, 'N')},
        {"text without terminator", 8 + 30, std::string(256, 't')},
        {"user flag 2", 8 + 286, B(2)},
        {"recognition flag 255", 8 + 287 + 288 * 34, B(255)},
    };
    for (const Damage& d : second) {
        std::string bytes = EncodeSave2(save);
        bytes.replace(d.offset, d.bytes.size(), d.bytes);
        std::string problem;
        EXPECT_FALSE(DecodeSave2(bytes, problem)) << d.what;
        EXPECT_FALSE(problem.empty()) << d.what;
    }
}

}  // namespace
}  // namespace kelvo
