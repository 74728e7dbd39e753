/*
 * Checks which copy of a file is served when its name may exist loose, in either global bank, or
 * nowhere. OpenNamedFile, FileExists and FileCallback run against the same set-ups, and the copies
 * are told apart by content, because both banks extract to the same temporary name. Setting
 * UseBank to false takes the banks out of play. The last tests cover DeleteTempFiles, which clears
 * the extracted copies from the current directory, and an extraction after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "bank_fixture.h"
#include "core/run_state.h"
#include "platform/bank.h"
#include "platform/file_access.h"

namespace kelvo {
namespace {

using test::BankTest;
namespace fs = std::filesystem;

// Takes over the file and closes it. Null gives a marker text, so that a file that could not be
// opened is not mistaken for an empty one.
std::string ReadAll(std::FILE* file) {
    std::string bytes;
    if (!file) return "<not opened>";
    char chunk[256];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
    std::fclose(file);
    return bytes;
}

std::string CallbackResult(const char* requested, int resultSize = 260) {
    // The '#' filling exposes a missing terminator: the returned text would then run on into '#'
    // characters. resultSize must not be negative.
    std::string result(static_cast<std::size_t>(resultSize), '#');
    FileCallback(requested, result.data(), resultSize);
    return std::string(result.c_str());
}

// Which copy of "day.mad" a lookup serves, for every combination of where it
// is present: the loose file beats the second bank, which beats the first.
// The banks store the name in other letter cases.
struct OrderCase {
    bool loose;
    bool second;
    bool first;
    const char* served;  // content, or nullptr when nothing can be opened
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << "loose=" << c.loose << " second=" << c.second << " first=" << c.first;
}

class LookupOrder : public BankTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    void SetUp() override {
        // The base set-up empties both global banks, so it has to run before they are opened.
        // Where "day.mad" should be absent, the record is kept under another name.
        BankTest::SetUp();
        const OrderCase& c = GetParam();
        WriteBank("kelvo.bnk", {{"other.val", "o"}, {c.first ? "DAY.MAD" : "x.mad", "first"}});
        WriteBank("kelvo2.bnk", {{c.second ? "Day.Mad" : "y.mad", "second"}});
        if (c.loose) dir_.Write("day.mad", "loose");
        BankOpen(FirstBank, "kelvo.bnk");
        BankOpen(SecondBank, "kelvo2.bnk");
    }
};

TEST_P(LookupOrder, OpenNamedFile) {
    const char* served = GetParam().served;
    EXPECT_EQ(ReadAll(OpenNamedFile("day.mad", "rb")), served ? served : "<not opened>");
}

TEST_P(LookupOrder, FileCallbackAndFileExists) {
    const char* served = GetParam().served;
    EXPECT_EQ(FileExists("day.mad"), served != nullptr);
    const std::string name = CallbackResult("day.mad");
    EXPECT_EQ(ReadAll(std::fopen(name.c_str(), "rb")), served ? served : "<not opened>") << name;
}

INSTANTIATE_TEST_SUITE_P(Presence, LookupOrder,
                         ::testing::Values(OrderCase{true, true, true, "loose"}, OrderCase{true, false, false, "loose"},
                                           OrderCase{false, true, true, "second"},
                                           OrderCase{false, true, false, "second"},
                                           OrderCase{false, false, true, "first"},
                                           OrderCase{false, false, false, nullptr}));

TEST_F(BankTest, WithoutBanksNamesAreUsedAsTheyAre) {
    WriteBank("kelvo.bnk", {{"day.mad", "banked"}});
    BankOpen(FirstBank, "kelvo.bnk");
    // The bank stays open with "day.mad" in its directory; the flag alone must keep it out of use.
    UseBank = false;
    EXPECT_FALSE(FileExists("day.mad"));
    EXPECT_EQ(CallbackResult("day.mad"), "day.mad");
    EXPECT_EQ(OpenNamedFile("day.mad", "rb"), nullptr);
    dir_.Write("day.mad", "loose");
    EXPECT_TRUE(FileExists("day.mad"));
    EXPECT_EQ(ReadAll(OpenNamedFile("day.mad", "rb")), "loose");
    EXPECT_FALSE(dir_.Exists("FB$$$$$$.mad"));
}

TEST_F(BankTest, NullNamesAreHarmless) {
    EXPECT_FALSE(FileExists(nullptr));
    EXPECT_EQ(OpenNamedFile(nullptr, "rb"), nullptr);
    // An empty result proves that a terminator was written; a callback that did nothing would
    // leave the filling.
    EXPECT_EQ(CallbackResult(nullptr), "");
}

TEST_F(BankTest, FileCallbackCutsTheResultToTheEngineBuffer) {
    WriteBank("kelvo.bnk", {{"shadow.3df", "mesh"}});
    BankOpen(FirstBank, "kelvo.bnk");
    // Size 6 holds 5 characters and the terminator, size 1 the terminator alone. Size 0 has no
    // room even for that, so nothing may be written.
    EXPECT_EQ(CallbackResult("shadow.3df", 6), "FB$$$");
    EXPECT_EQ(CallbackResult("shadow.3df", 1), "");
    std::string untouched = "keep";
    FileCallback("shadow.3df", untouched.data(), 0);
    EXPECT_EQ(untouched, "keep");
}

// ---- End of session ----

TEST_F(BankTest, DeleteTempFilesRemovesOnlyOurTemporaryFilesInAnyCase) {
    for (const char* name : {"FB$$$$$$.3DF", "fb$$$$$$.3df", "FB$$$$$$.wav", "Fb$$$$$$.Dog", "FB$$$$$$.001",
                             "FB$$$$$$.txt", "FB$$$$$$.wa", "FB$$$$$$.wavx", "XB$$$$$$.wav", "victim"}) {
        dir_.Write(name, "x");
    }
    // Both names fit the pattern, but one is a directory and the other a symbolic link, so both
    // must stay.
    fs::create_directory(dir_.path() / "FB$$$$$$.mid");
    fs::create_symlink(dir_.path() / "victim", dir_.path() / "fb$$$$$$.jpg");

    DeleteTempFiles();

    for (const char* gone : {"FB$$$$$$.3DF", "fb$$$$$$.3df", "FB$$$$$$.wav", "Fb$$$$$$.Dog", "FB$$$$$$.001"}) {
        EXPECT_FALSE(dir_.Exists(gone)) << gone;
    }
    for (const char* kept : {"FB$$$$$$.txt", "FB$$$$$$.wa", "FB$$$$$$.wavx", "XB$$$$$$.wav", "victim"}) {
        EXPECT_TRUE(dir_.Exists(kept)) << kept;
    }
    EXPECT_TRUE(fs::is_directory(dir_.path() / "FB$$$$$$.mid"));
    EXPECT_TRUE(fs::is_symlink(dir_.path() / "fb$$$$$$.jpg"));
    EXPECT_EQ(dir_.Read("victim"), "x");
}

TEST_F(BankTest, DeleteTempFilesWithNothingToDeleteIsNoError) {
    DeleteTempFiles();
    dir_.Write("FB$$$$$$.dog", "x");
    DeleteTempFiles();
    EXPECT_FALSE(dir_.Exists("FB$$$$$$.dog"));
}

TEST_F(BankTest, DeleteTempFilesLeavesTheDataFolderAlone) {
    UseBank = false;
    dir_.Write("FB$$$$$$.wav", "x");
    // With the banks off no temporary files are made, so a file of that name belongs to the data
    // folder.
    DeleteTempFiles();
    EXPECT_TRUE(dir_.Exists("FB$$$$$$.wav"));
}

TEST_F(BankTest, ExtractAfterDeleteTempFilesWritesTheFileAgain) {
    WriteBank("kelvo.bnk", {{"a.wav", "AAAA"}});
    BankOpen(FirstBank, "kelvo.bnk");
    BankExtract(FirstBank, "a.wav");
    // The bank was not told to forget "a.wav", so the next open must notice that the copy is gone.
    DeleteTempFiles();
    EXPECT_EQ(ReadAll(OpenNamedFile("a.wav", "rb")), "AAAA");
}

}  // namespace
}  // namespace kelvo
