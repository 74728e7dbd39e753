// The two save files as one pair on the disk: what a stop at each point of a
// save leaves for the next start, the lone-file rules, and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/save_files.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// What a file of the pair holds in a case: nothing, the old pair's bytes, the
// new pair's bytes, or the first part of the new bytes.
enum class Holds { Nothing, Old, New, CutNew };

const std::string kOld1 = "old first file";
const std::string kOld2 = "old second file, longer";
const std::string kNew1 = "new first file";
const std::string kNew2 = "new second file, longer";

void Put(const test::ScratchDir& dir, const std::string& name, Holds holds, const std::string& oldBytes,
         const std::string& newBytes) {
    switch (holds) {
        case Holds::Nothing:
            break;
        case Holds::Old:
            dir.Write(name, oldBytes);
            break;
        case Holds::New:
            dir.Write(name, newBytes);
            break;
        case Holds::CutNew:
            dir.Write(name, newBytes.substr(0, newBytes.size() / 2));
            break;
    }
}

struct StopCase {
    const char* when;
    Holds first, second, temp1, temp2;
    SavePairFound found;
    Holds readFirst, readSecond;  // what start-up reads then
};

// Writing goes: first temporary file, second temporary file, rename of the
// first, rename of the second. Each row is what the disk holds when the
// program stops at one point of that (with and without an earlier pair).
TEST(SavePair, AStopAtAnyPointLeavesAWholePairToRead) {
    using enum Holds;
    const StopCase cases[] = {
        {"writing the first temporary file", Old, Old, CutNew, Nothing, SavePairFound::Both, Old, Old},
        {"writing the second temporary file", Old, Old, New, CutNew, SavePairFound::Both, Old, Old},
        {"both temporary files written", Old, Old, New, New, SavePairFound::Both, Old, Old},
        {"between the renames", New, Old, Nothing, New, SavePairFound::Both, New, New},
        {"after the renames", New, New, Nothing, Nothing, SavePairFound::Both, New, New},
        {"first save, writing", Nothing, Nothing, New, CutNew, SavePairFound::None, Nothing, Nothing},
        {"first save, between the renames", New, Nothing, Nothing, New, SavePairFound::Both, New, New},
    };
    for (const StopCase& c : cases) {
        test::ScratchDir dir;
        Put(dir, "save.001", c.first, kOld1, kNew1);
        Put(dir, "save.002", c.second, kOld2, kNew2);
        Put(dir, "save.001.tmp", c.temp1, kOld1, kNew1);
        Put(dir, "save.002.tmp", c.temp2, kOld2, kNew2);
        std::string notes;
        EXPECT_EQ(SettleSavePair({}, notes), c.found) << c.when;
        EXPECT_FALSE(dir.Exists("save.001.tmp")) << c.when;
        EXPECT_FALSE(dir.Exists("save.002.tmp")) << c.when;
        if (c.found == SavePairFound::Both) {
            EXPECT_EQ(dir.Read("save.001"), c.readFirst == Old ? kOld1 : kNew1) << c.when;
            EXPECT_EQ(dir.Read("save.002"), c.readSecond == Old ? kOld2 : kNew2) << c.when;
        } else {
            EXPECT_FALSE(dir.Exists("save.001")) << c.when;
        }
        EXPECT_EQ(notes.empty(), c.temp1 == Nothing && c.temp2 == Nothing) << c.when;
    }
}

struct LoneCase {
    const char* what;
    bool first, second;
    SavePairFound found;
    bool firstAfter, secondAfter;
};

TEST(SavePair, ALoneFirstFileIsDeletedAndALoneSecondFileIgnored) {
    const LoneCase cases[] = {
        {"both", true, true, SavePairFound::Both, true, true},
        {"only save.001", true, false, SavePairFound::None, false, false},
        {"only save.002", false, true, SavePairFound::None, false, true},
        {"neither", false, false, SavePairFound::None, false, false},
    };
    for (const LoneCase& c : cases) {
        test::ScratchDir dir;
        if (c.first) dir.Write("save.001", kOld1);
        if (c.second) dir.Write("save.002", kOld2);
        std::string notes;
        EXPECT_EQ(SettleSavePair({}, notes), c.found) << c.what;
        EXPECT_EQ(dir.Exists("save.001"), c.firstAfter) << c.what;
        EXPECT_EQ(dir.Exists("save.002"), c.secondAfter) << c.what;
    }
}

TEST(SavePair, AWrittenPairReplacesTheOldOneAndLeavesNoTemporaryFile) {
    test::ScratchDir dir;
    dir.Write("save.002", kOld2);  // a lone second file is replaced at the next end
    std::string error;
    ASSERT_TRUE(WriteSavePair({}, kNew1, kNew2, error)) << error;
    EXPECT_EQ(dir.Read("save.001"), kNew1);
    EXPECT_EQ(dir.Read("save.002"), kNew2);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(SavePair, ASecondFileThatCannotBeWrittenKeepsTheOldPair) {
    test::ScratchDir dir;
    dir.Write("save.001", kOld1);
    dir.Write("save.002", kOld2);
    fs::create_directories(dir.path() / "save.002.tmp" / "in the way");
    std::string error;
    EXPECT_FALSE(WriteSavePair({}, kNew1, kNew2, error));
    EXPECT_NE(error.find("save.002.tmp"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("save.001"), kOld1);
    EXPECT_EQ(dir.Read("save.002"), kOld2);
    EXPECT_FALSE(dir.Exists("save.001.tmp"));
}

// The second rename fails, and fails again at the next start: the new first
// file must not be read with the old second one.
TEST(SavePair, APairThatCannotBeCompletedIsNotRead) {
    test::ScratchDir dir;
    dir.Write("save.001", kOld1);
    fs::create_directories(dir.path() / "save.002" / "in the way");
    std::string error;
    EXPECT_FALSE(WriteSavePair({}, kNew1, kNew2, error));
    EXPECT_EQ(dir.Read("save.001"), kNew1);
    EXPECT_EQ(dir.Read("save.002.tmp"), kNew2);

    std::string notes;
    EXPECT_EQ(SettleSavePair({}, notes), SavePairFound::None);
    EXPECT_FALSE(dir.Exists("save.001"));
    EXPECT_NE(notes.find("could not be completed"), std::string::npos) << notes;
}

}  // namespace
}  // namespace kelvo
