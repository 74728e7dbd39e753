// Reading animation definition files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "anim_text.h"
#include "runtime/engine_fixture.h"
#include "scratch_dir.h"
#include "world/anim_defs.h"

namespace kelvo {
namespace {

using test::AnimFromText;

// Entries count from 1, so the copy takes Entry[1] up to Entry[EntryMax] and leaves slot 0 out.
// Callers can then compare against plain lists without an offset. The early return answers an
// animation without entries before any iterator arithmetic.
std::vector<AnimFrameEntry> EntriesOf(const Animation& anim) {
    if (anim.EntryMax == 0) return {};
    return std::vector<AnimFrameEntry>(anim.Entry.begin() + 1, anim.Entry.begin() + 1 + anim.EntryMax);
}

// Compares all three fields of an entry at once. A Last of 0 stands for a single frame, so
// Frames(12, 0, 1) is what the token "12" gives, while "1-10" gives Frames(1, 10, 1).
MATCHER_P3(Frames, first, last, delay, "") {
    return arg.First == first && arg.Last == last && arg.Delay == delay;
}

TEST(ReadAnimDef, CompleteFileFillsTheSet) {
    const AnimSet set = AnimFromText(
        "fps 25\r\n"
        "mesh hero.3dx\r\n"
        "skeleton hero_skel.3dx\r\n"
        "vat hero.vat\r\n"
        "\r\n"
        "anim idle\r\n"
        "cycle ping pong\r\n"
        "1-10 12\r\n"
        "name wave\r\n"
        "cycle stop\r\n"
        "speed 2\r\n"
        "20-25,4 30\r\n");
    EXPECT_EQ(set.Fps, 25);
    EXPECT_EQ(set.Mesh, "hero.3dx");
    EXPECT_EQ(set.Skeleton, "hero_skel.3dx");
    EXPECT_EQ(set.Vat, "hero.vat");
    // An ASSERT, because the checks below index Anim[1] and Anim[2]; animations count from 1.
    ASSERT_EQ(set.AnimCount, 2);
    EXPECT_EQ(set.CurrentAnim, 0) << "reading selects nothing";
    EXPECT_EQ(set.Anim[1].Name, "idle");
    EXPECT_EQ(set.Anim[1].Mode, ANIM_PINGPONG);
    EXPECT_THAT(EntriesOf(set.Anim[1]), ::testing::ElementsAre(Frames(1, 10, 1), Frames(12, 0, 1)));
    EXPECT_EQ(set.Anim[2].Name, "wave");
    EXPECT_EQ(set.Anim[2].Mode, ANIM_STOP);
    // "speed 2" supplies a delay only where the token has none: "20-25,4" keeps its 4 and "30"
    // gets 2. The animation before the speed line still has delay 1.
    EXPECT_THAT(EntriesOf(set.Anim[2]), ::testing::ElementsAre(Frames(20, 25, 4), Frames(30, 0, 2)));
}

// Pairs one frame list line with the entries it must produce, in token order and each as First,
// Last and Delay.
struct TokenCase {
    const char* line;
    std::vector<AnimFrameEntry> entries;
};

TEST(ReadAnimDef, FrameListTokens) {
    // Blanks, tabs and semicolons separate tokens, and each token gives at most one entry. A
    // descending range keeps its order, so "12-9,3" is stored as 12, 9, 3. A dash without an end
    // number, as in "5-,3", leaves Last at 0. A number too large is held at 1000000000 instead of
    // wrapping round.
    const TokenCase cases[] = {
        {"7", {{7, 0, 1}}},
        {"3-9", {{3, 9, 1}}},
        {"12-9,3", {{12, 9, 3}}},
        {"5,6", {{5, 0, 6}}},
        {"1 2\t3;4", {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}}},
        {"1-4,0", {{1, 4, 1}}},             // a zero delay takes the default
        {"1 - 5", {{1, 0, 1}, {5, 0, 1}}},  // a lone "-" is no token of its own
        {"1 x-3 ,4", {{1, 0, 1}}},          // tokens starting with '-' or ',' name no frame
        {"5-,3", {{5, 0, 3}}},
        {"2,3-8", {{2, 0, 3}}},  // nothing after the delay counts
        {"0-4", {{0, 4, 1}}},
        {"99999999999", {{1000000000, 0, 1}}},
    };
    for (const TokenCase& c : cases) {
        const AnimSet set = AnimFromText(std::string("anim a\n") + c.line + "\n");
        const std::vector<AnimFrameEntry> got = EntriesOf(set.Anim[1]);
        // The size must match before the loop indexes both lists with the same i. A mismatch
        // leaves the whole test, so the cases after it are not run.
        ASSERT_EQ(got.size(), c.entries.size()) << c.line;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].First, c.entries[i].First) << c.line << " entry " << i;
            EXPECT_EQ(got[i].Last, c.entries[i].Last) << c.line << " entry " << i;
            EXPECT_EQ(got[i].Delay, c.entries[i].Delay) << c.line << " entry " << i;
        }
    }
}

TEST(ReadAnimDef, CycleValues) {
    struct Case {
        const char* value;
        int mode;
    };
    // Matching goes by the start of the value after leading blanks, which is why "stopped" counts
    // as stop. It is case-sensitive, and a value it does not know, such as "bounce" or "STOP",
    // gives ANIM_LOOP rather than an error.
    const Case cases[] = {
        {"stop", ANIM_STOP},
        {"stopped", ANIM_STOP},
        {"loop", ANIM_LOOP},
        {"ping pong", ANIM_PINGPONG},
        {"pingpong", ANIM_PINGPONG},
        {"ping-pong", ANIM_PINGPONG},
        {"rebound", ANIM_PINGPONG},
        {"   rebound", ANIM_PINGPONG},
        {"bounce", ANIM_LOOP},
        {"STOP", ANIM_LOOP},
        {"", ANIM_LOOP},
    };
    for (const Case& c : cases) {
        // Animation a is set to stop first, which differs from the loop and ping-pong results. In
        // those rows a cycle line that reached beyond the current animation b would show up in
        // Anim[1].
        const AnimSet set = AnimFromText(std::string("anim a\ncycle stop\nanim b\ncycle ") + c.value + "\n");
        EXPECT_EQ(set.Anim[2].Mode, c.mode) << "'" << c.value << "'";
        EXPECT_EQ(set.Anim[1].Mode, ANIM_STOP) << "only the current animation changes";
    }
}

// The default delay belongs to the reading pass, not to an animation. It starts at 1, becomes 4 at
// the speed line and carries over into animation b. An explicit ",7" holds for its own token only:
// frame 3 after it gets 4, not 7.
TEST(ReadAnimDef, SpeedSetsTheDefaultForLaterFrameListsOnly) {
    const AnimSet set = AnimFromText(
        "anim a\n"
        "1 2,7\n"
        "speed = 4\n"
        "3 4,7\n"
        "anim b\n"
        "5\n"
        "speed\n"  // no digits: the default stays
        "6\n");
    EXPECT_THAT(EntriesOf(set.Anim[1]),
                ::testing::ElementsAre(Frames(1, 0, 1), Frames(2, 0, 7), Frames(3, 0, 4), Frames(4, 0, 7)));
    EXPECT_THAT(EntriesOf(set.Anim[2]), ::testing::ElementsAre(Frames(5, 0, 4), Frames(6, 0, 4)));

    // The copy comes from a pass that ended with a default of 4, so the delay of 1 for frame 8
    // shows that the next pass starts over.
    AnimSet next = set;
    test::ReadAnimText(next, "anim c\n8\n");
    EXPECT_THAT(EntriesOf(next.Anim[1]), ::testing::ElementsAre(Frames(8, 0, 1))) << "every file starts at 1";
}

TEST(ReadAnimDef, OtherLinesAreNotStatements) {
    // A frame list has to begin with a digit in the first column. " 1-8" and "-3" are therefore
    // passed over, and walk ends up with the single entry from "2-3".
    const AnimSet set = AnimFromText(
        "# a comment\n"
        "// another one\n"
        "\n"
        "   anim indented\n"  // statements start the line
        "Anim upper\n"        // keywords are case-sensitive
        "anim walk\n"
        " 1-8\n"
        "-3\n"
        "unknown 5\n"
        "2-3\n");
    ASSERT_EQ(set.AnimCount, 1);
    EXPECT_EQ(set.Anim[1].Name, "walk");
    EXPECT_THAT(EntriesOf(set.Anim[1]), ::testing::ElementsAre(Frames(2, 3, 1)));
}

TEST(ReadAnimDef, NamesAreCutTo31CharactersAndLineEndsRemoved) {
    const std::string longName(40, 'n');
    // The first two lines end in CR LF and are longer than a name may be, while the third has no
    // line end at all. Cutting to length and removing line ends must work in each of these cases.
    const AnimSet set = AnimFromText("mesh " + longName + "\r\nanim " + longName + "\r\nanim last");
    EXPECT_EQ(set.Mesh, longName.substr(0, 31));
    EXPECT_EQ(set.Anim[1].Name, longName.substr(0, 31));
    EXPECT_EQ(set.Anim[2].Name, "last") << "a last line without line end keeps all its characters";
}

TEST(ReadAnimDef, FiftiethAnimationGoesToTheFortyNinth) {
    std::string text;
    // Each animation gets its own number as its only frame. The fiftieth name finds no room, so
    // animation 49 stays current and receives frame 50 after its own 49.
    for (int n = 1; n <= 50; ++n) text += "anim a" + std::to_string(n) + "\n" + std::to_string(n) + "\n";
    const AnimSet set = AnimFromText(text);
    EXPECT_EQ(set.AnimCount, C_ANIMMAX);
    EXPECT_EQ(set.Anim[49].Name, "a49");
    EXPECT_THAT(EntriesOf(set.Anim[49]), ::testing::ElementsAre(Frames(49, 0, 1), Frames(50, 0, 1)));
}

TEST(ReadAnimDef, ReadingAgainReplacesTheSet) {
    // The first text fills every header field and two animations. The second has no header lines,
    // so what it leaves behind are the defaults, such as 30 for Fps, and not values kept from
    // before.
    AnimSet set = AnimFromText("fps 12\nmesh a.3dx\nskeleton s\nvat v\nanim one\n1\nanim two\n2\n");
    test::ReadAnimText(set, "anim three\n3-4\n");
    EXPECT_EQ(set.Fps, 30);
    EXPECT_EQ(set.Mesh, "");
    EXPECT_EQ(set.Skeleton, "");
    EXPECT_EQ(set.Vat, "");
    ASSERT_EQ(set.AnimCount, 1);
    EXPECT_EQ(set.Anim[1].Name, "three");
    EXPECT_THAT(EntriesOf(set.Anim[1]), ::testing::ElementsAre(Frames(3, 4, 1)));
}

// Warnings go to "debug.txt" in the working directory.
class AnimDefWarningTest : public ::testing::Test {
protected:
    // gtest creates a new fixture object for each test, so the directory exists before the test
    // body reads anything and no test sees another's debug.txt.
    test::ScratchDir dir;
};

TEST_F(AnimDefWarningTest, FramesBeforeAnyAnimationAreDroppedWithAWarning) {
    // "1-5" comes before any anim line and is dropped, not kept for the animation that follows: a
    // holds frame 6 alone.
    const AnimSet set = AnimFromText("mesh m\n1-5\nanim a\n6\n");
    EXPECT_THAT(EntriesOf(set.Anim[1]), ::testing::ElementsAre(Frames(6, 0, 1)));
    EXPECT_NE(dir.Read("debug.txt").find("WARNING: Can't assign anim frames with no anim name created\n"),
              std::string::npos);
}

TEST_F(AnimDefWarningTest, EntriesBeyondFramemaxAreDroppedWithAWarning) {
    std::string text = "anim a\n";
    for (int n = 1; n <= FRAMEMAX; ++n) text += std::to_string(n) + "\n";
    // The loop has filled the entries exactly to FRAMEMAX, so both tokens of this line are one too
    // many and each must give its own warning.
    text += "900 901\n";
    const AnimSet set = AnimFromText(text);
    EXPECT_EQ(set.Anim[1].EntryMax, FRAMEMAX);
    EXPECT_EQ(set.Anim[1].Entry[FRAMEMAX].First, FRAMEMAX);
    const std::string debug = dir.Read("debug.txt");
    // The second search starts one character past the first hit, so it can only succeed on another
    // warning line.
    const std::size_t first = debug.find("WARNING: exceeded FRAMEMAX\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(debug.find("WARNING: exceeded FRAMEMAX\n", first + 1), std::string::npos) << "one line per dropped entry";
}

TEST_F(AnimDefWarningTest, CleanFileWritesNoWarning) {
    AnimFromText("anim a\n1-3\n");
    EXPECT_FALSE(dir.Exists("debug.txt"));
}

class LoadAnimDefTest : public ::testing::Test {
protected:
    // The scratch directory is a member and so is built before SetUp runs; it is destroyed only
    // after TearDown.
    void SetUp() override { test::BindHeadlessEngine(); }
    // The callback is engine-wide state and would otherwise stay in place for tests that run
    // later.
    void TearDown() override { QX_SetFileCallback(nullptr); }
    test::ScratchDir dir;
};

TEST_F(LoadAnimDefTest, ReadsTheFileTheEngineResolvesTheNameTo) {
    dir.Write("FB$$$$$$.txt", "anim from_bank\n4\n");
    // The callback ignores the requested name and writes another one into the buffer, with
    // snprintf keeping within size. "hero.txt" is not written to the directory, so the animation
    // can only come from the resolved file.
    QX_SetFileCallback([](const char*, char* result, int size) { std::snprintf(result, size, "%s", "FB$$$$$$.txt"); });
    AnimSet set;
    LoadAnimDef(set, "hero.txt");
    ASSERT_EQ(set.AnimCount, 1);
    EXPECT_EQ(set.Anim[1].Name, "from_bank");
}

TEST_F(LoadAnimDefTest, MissingFileChangesNothing) {
    AnimSet set = AnimFromText("fps 12\nmesh a.3dx\nanim one\n1\n");
    // Reading leaves CurrentAnim at 0, so a 1 set by hand makes an unwanted reset visible. The Fps
    // of 12 does the same against the default of 30.
    set.CurrentAnim = 1;
    LoadAnimDef(set, "missing.txt");
    EXPECT_EQ(set.Fps, 12);
    EXPECT_EQ(set.Mesh, "a.3dx");
    EXPECT_EQ(set.AnimCount, 1);
    EXPECT_EQ(set.CurrentAnim, 1);
}

TEST(FindAnim, MatchesTheWholeNameIgnoringCaseFirstWins) {
    const AnimSet set = AnimFromText("anim Idle\n1\nanim walk\n2\nanim IDLE\n3\nanim idle2\n4\n");
    struct Case {
        const char* name;
        int n;
    };
    // "IDLE" gives 1 although animation 3 has exactly that spelling, because the search stops at
    // the first match in file order. A mere prefix or a trailing blank does not match, and 0 means
    // not found.
    const Case cases[] = {{"idle", 1}, {"IDLE", 1}, {"Walk", 2}, {"idle2", 4}, {"idl", 0}, {"idle ", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(FindAnim(set, c.name), c.n) << "'" << c.name << "'";
}

TEST(AnimNameOf, NamesExistingAnimationsAndReportsOthers) {
    const AnimSet set = AnimFromText("anim a\nanim b\nanim c\nanim d\nanim e\n");
    ASSERT_EQ(set.AnimCount, 5);
    EXPECT_EQ(AnimNameOf(set, 5), "e");
    // Numbers above AnimCount or below 0 come back as an error text in place of a name. Number 0,
    // the value for no selection, gets no error text.
    EXPECT_EQ(AnimNameOf(set, 7), "ERROR: animnr 7 does not exist");
    EXPECT_EQ(AnimNameOf(set, -2), "ERROR: animnr -2 does not exist");
    EXPECT_EQ(AnimNameOf(set, 0), "");
}

}  // namespace
}  // namespace kelvo
