/*
 * Runs the bank code on real files in a scratch folder. A bank is written with BankWrite, or
 * pieced together from raw record bytes when it must be damaged or break BankWrite's rules, and
 * BankOpen then reads its directory into a global Bank. BankFind answers from that directory with
 * 2 for a bank entry, 1 for a loose file and 0 for neither. BankExtract copies an entry to
 * "FB$$$$$$." plus the last three characters of the request, so requests with equal endings share
 * one file; several tests settle when that file may be reused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "bank_fixture.h"
#include "platform/bank.h"

namespace kelvo {
namespace {

using test::BankTest;
using test::Record;
using test::RecordHeader;
namespace fs = std::filesystem;

// ---- Directory ----

TEST_F(BankTest, OpenReadsEveryRecordInFileOrder) {
    WriteBank("kelvo.bnk", {{"shadow.3df", "mesh"}, {"day.mad", ""}, {"Logo.JPG", std::string(1000, 'j')}});
    BankOpen(FirstBank, "kelvo.bnk");

    ASSERT_EQ(FirstBank.EntryCount, 3);
    ASSERT_EQ(FirstBank.Directory.size(), 3u);
    EXPECT_EQ(FirstBank.FileName, "kelvo.bnk");
    EXPECT_STREQ(FirstBank.Directory[0].Name, "shadow.3df");
    EXPECT_EQ(FirstBank.Directory[0].Size, 4u);
    // DataOffset counts from the start of the bank to the data behind the entry's own 76-byte
    // header: 76, then 76 + 4 + 76 = 156, then 156 + 76 = 232, since "day.mad" has no data.
    EXPECT_EQ(FirstBank.Directory[0].DataOffset, 76u);
    EXPECT_STREQ(FirstBank.Directory[1].Name, "day.mad");
    EXPECT_EQ(FirstBank.Directory[1].DataOffset, 76u + 4 + 76);
    EXPECT_STREQ(FirstBank.Directory[2].Name, "Logo.JPG");
    EXPECT_EQ(FirstBank.Directory[2].Size, 1000u);
    EXPECT_EQ(FirstBank.Directory[2].DataOffset, 76u + 4 + 76 + 76);
    EXPECT_EQ(FirstBank.Damage, "");
}

TEST_F(BankTest, MissingOrUnreadableBankIsEmpty) {
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(FirstBank.EntryCount, 0);
    EXPECT_TRUE(FirstBank.Directory.empty());

    // A folder in the bank's place is a path that exists but cannot be read: on Linux fopen can
    // open a directory for reading, and the failure shows at the first read.
    fs::create_directory(dir_.path() / "kelvo2.bnk");
    BankOpen(SecondBank, "kelvo2.bnk");
    EXPECT_EQ(SecondBank.EntryCount, 0);
    EXPECT_EQ(BankFind(SecondBank, "anything"), 0);
}

TEST_F(BankTest, ReopenForgetsTheOldDirectoryAndLastExtraction) {
    WriteBank("kelvo.bnk", {{"a.wav", "A"}});
    BankOpen(FirstBank, "kelvo.bnk");
    BankExtract(FirstBank, "a.wav");
    WriteBank("other.bnk", {{"b.wav", "B"}});
    BankOpen(FirstBank, "other.bnk");
    EXPECT_EQ(FirstBank.EntryCount, 1);
    EXPECT_EQ(FirstBank.LastExtracted, "");
    EXPECT_EQ(BankFind(FirstBank, "a.wav"), 0);
}

TEST_F(BankTest, CutShortLastRecordIsListedAsDamageAndExtractsTheBytesPresent) {
    std::string bytes = Record(0, "one.val", "11111");
    // The first record takes 76 + 5 = 81 bytes, so this one's data starts at 81 + 76 = 157.
    // Dropping 6 of its 86 bytes ends the file at 161.
    std::string cut = Record(bytes.size(), "two.val", "2222222222");
    bytes += cut.substr(0, cut.size() - 6);  // header complete, 4 of 10 data bytes
    dir_.Write("kelvo.bnk", bytes);

    BankOpen(FirstBank, "kelvo.bnk");
    ASSERT_EQ(FirstBank.EntryCount, 2);
    EXPECT_EQ(FirstBank.Directory[1].Size, 10u);
    EXPECT_EQ(FirstBank.Damage, "the record \"two.val\" needs 10 bytes from byte 157, the file ends at byte 161");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "two.val")), "FB$$$$$$.val");
    EXPECT_EQ(dir_.Read("FB$$$$$$.val"), "2222");
}

TEST_F(BankTest, PartialHeaderAtTheEndIsNotCountedAndNamedAsDamage) {
    std::string bytes = Record(0, "one.val", "1");
    // The first record ends at byte 77 and 40 bytes of a header follow. A header becomes an entry
    // once all 76 bytes are there, so this one is reported but not listed.
    bytes += RecordHeader(1, 200, "two.val").substr(0, 40);
    dir_.Write("kelvo.bnk", bytes);
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(FirstBank.EntryCount, 1);
    EXPECT_EQ(FirstBank.Damage, "a record header at byte 77 is cut short after 40 of 76 bytes");
    // Reopening a sound bank forgets the damage.
    dir_.Write("kelvo.bnk", Record(0, "one.val", "1"));
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(FirstBank.Damage, "");
}

TEST_F(BankTest, HugeSizeInTheMiddleEndsTheDirectory) {
    std::string bytes = Record(0, "one.val", "1");
    // The data starts at 77 + 76 = 153. Added to 0xFFFFFFF0 in 32 bits, that wraps to 137, which
    // lies inside the file and would make the record look whole; the sum needs a wider type.
    bytes += RecordHeader(0xFFFFFFF0u, static_cast<std::uint32_t>(bytes.size() + 76), "huge.val") + "hh";
    bytes += Record(bytes.size(), "three.val", "3");
    dir_.Write("kelvo.bnk", bytes);

    BankOpen(FirstBank, "kelvo.bnk");
    // The damaged record stays listed, but "three.val" behind it does not: the claimed size leaves
    // no place to look for the next header.
    ASSERT_EQ(FirstBank.EntryCount, 2);
    EXPECT_STREQ(FirstBank.Directory[1].Name, "huge.val");
    EXPECT_EQ(FirstBank.Damage.rfind("the record \"huge.val\" needs 4294967280 bytes from byte 153,", 0), 0u);
    // The data that exists is copied, nothing more (and no 4 GiB buffer).
    EXPECT_EQ(std::string(BankExtract(FirstBank, "huge.val")), "FB$$$$$$.val");
    EXPECT_EQ(dir_.Read("FB$$$$$$.val").substr(0, 2), "hh");
    EXPECT_EQ(dir_.Read("FB$$$$$$.val").size(), 2u + 76 + 1);
}

// The header is complete, so the entry is listed, but its data would begin beyond the file.
// Extraction has nothing to copy and still creates the file, empty.
TEST_F(BankTest, DataOffsetPastTheEndGivesAnEmptyFile) {
    dir_.Write("kelvo.bnk", RecordHeader(3, 0xFFFFFF00u, "far.mad") + "abc");
    BankOpen(FirstBank, "kelvo.bnk");
    ASSERT_EQ(FirstBank.EntryCount, 1);
    EXPECT_EQ(std::string(BankExtract(FirstBank, "far.mad")), "FB$$$$$$.mad");
    EXPECT_TRUE(dir_.Exists("FB$$$$$$.mad"));
    EXPECT_EQ(dir_.Read("FB$$$$$$.mad"), "");
}

// The name fills all 68 bytes and leaves no zero. The directory's copy has to be ended at index
// 67, or reading it as a C string would run past the field.
TEST_F(BankTest, NameFieldWithoutTerminatorIsCutTo67Characters) {
    const std::string full(68, 'n');
    dir_.Write("kelvo.bnk", RecordHeader(1, 76, full) + "x");
    BankOpen(FirstBank, "kelvo.bnk");
    ASSERT_EQ(FirstBank.EntryCount, 1);
    EXPECT_EQ(std::string(FirstBank.Directory[0].Name), std::string(67, 'n'));
}

// ---- Lookup ----

struct FindCase {
    const char* name;
    int expected;
};

// GoogleTest calls this to show the parameter. Streaming a null char pointer is undefined, hence
// the check.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << "'" << (c.name ? c.name : "(null)") << "'";
}

class BankFindNames : public BankTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(BankFindNames, LooseThenBankIgnoringCase) {
    WriteBank("kelvo.bnk", {{"shadow.3df", "mesh"}, {std::string(67, 'L'), "long"}});
    dir_.Write("day.mad", "loose");
    fs::create_directory(dir_.path() / "folder.mad");
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(BankFind(FirstBank, GetParam().name), GetParam().expected) << GetParam().name;
}

// "kelvo.bnk" gives 1 because the bank is itself a loose file in the folder; "folder.mad" gives 0
// because a directory does not count as one. "shadow.3d" and "shadow.3dfx" rule out a match by
// prefix in either direction.
INSTANTIATE_TEST_SUITE_P(Names, BankFindNames,
                         ::testing::Values(FindCase{"shadow.3df", 2}, FindCase{"Shadow.3DF", 2},
                                           FindCase{"SHADOW.3DF", 2}, FindCase{"day.mad", 1}, FindCase{"kelvo.bnk", 1},
                                           FindCase{"shadow.3d", 0}, FindCase{"shadow.3dfx", 0}, FindCase{"", 0},
                                           FindCase{"folder.mad", 0}, FindCase{nullptr, 0}));

TEST_F(BankTest, NamesLongerThan67NeverMatchAnEntry) {
    const std::string stored(67, 'L');
    WriteBank("kelvo.bnk", {{stored, "long"}});
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(BankFind(FirstBank, stored.c_str()), 2);
    // Cutting the request to 67 characters before comparing would make it equal to the stored name
    // and serve the wrong data. BankExtract answers an unmatched name with the name itself.
    const std::string longer = stored + "X";  // same first 67 characters
    EXPECT_EQ(BankFind(FirstBank, longer.c_str()), 0);
    EXPECT_EQ(std::string(BankExtract(FirstBank, longer.c_str())), longer);
    // Such a name is still served as a loose file.
    dir_.Write(longer, "loose");
    EXPECT_EQ(BankFind(FirstBank, longer.c_str()), 1);
}

// BankWrite refuses names that differ in case alone, so the duplicate is appended as a raw record,
// its offset worked out from the bytes already in the file.
TEST_F(BankTest, FirstOfTwoEqualNamesWins) {
    WriteBank("kelvo.bnk", {{"a.val", "first"}, {"b.val", "b"}});
    std::string bytes = dir_.Read("kelvo.bnk");
    bytes += Record(bytes.size(), "A.VAL", "second");
    dir_.Write("kelvo.bnk", bytes);
    BankOpen(FirstBank, "kelvo.bnk");
    BankExtract(FirstBank, "a.val");
    EXPECT_EQ(dir_.Read("FB$$$$$$.val"), "first");
}

// ---- Temporary names ----

struct TempNameCase {
    const char* requested;
    const char* expected;
};

void PrintTo(const TempNameCase& c, std::ostream* os) {
    if (!c.requested) {
        *os << "(null)";
        return;
    }
    *os << "'";
    for (const char* p = c.requested; *p; ++p) {
        if (static_cast<unsigned char>(*p) < 0x20) {
            *os << "\\x" << std::hex << static_cast<int>(*p) << std::dec;
        } else {
            *os << *p;
        }
    }
    *os << "'";
}

class TempNames : public ::testing::TestWithParam<TempNameCase> {};

TEST_P(TempNames, LastThreeCharactersStayInTheCurrentDirectory) {
    const std::string temp = BankTempName(GetParam().requested);
    EXPECT_EQ(temp, GetParam().expected);
    EXPECT_EQ(temp.find('/'), std::string::npos);
    EXPECT_EQ(fs::path(temp).filename().string(), temp);
}

// "rooms/a/b" ends in "a/b", which becomes "a_b"; "../.." ends in "/..", which becomes "_..".
// Slash, backslash and tab turn into underscores, dots stay, and null counts as an empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, TempNames,
    ::testing::Values(TempNameCase{"Shadow.3DF", "FB$$$$$$.3DF"}, TempNameCase{"day.mad", "FB$$$$$$.mad"},
                      TempNameCase{"x.c", "FB$$$$$$.x.c"},  // last three, dot included
                      TempNameCase{"ab", "FB$$$$$$. ab"},   // "%3s" pads on the left
                      TempNameCase{"", "FB$$$$$$.   "}, TempNameCase{nullptr, "FB$$$$$$.   "},
                      TempNameCase{"x/../../etc", "FB$$$$$$.etc"}, TempNameCase{"rooms/a/b", "FB$$$$$$.a_b"},
                      TempNameCase{"../..", "FB$$$$$$._.."}, TempNameCase{"..", "FB$$$$$$. .."},
                      TempNameCase{"a\\b", "FB$$$$$$.a_b"}, TempNameCase{"ta\tb", "FB$$$$$$.a_b"}));

// ---- Extraction ----

TEST_F(BankTest, ExtractCopiesTheEntryIgnoringCase) {
    // The explicit length 9 keeps the zero byte and the text behind it; taken as a plain C string,
    // the data would end after "mesh".
    WriteBank("kelvo.bnk", {{"logo.jpg", "J"}, {"shadow.3df", std::string("mesh\0data", 9)}});
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "Shadow.3DF")), "FB$$$$$$.3DF");
    EXPECT_EQ(dir_.Read("FB$$$$$$.3DF"), std::string("mesh\0data", 9));
    EXPECT_EQ(FirstBank.LastExtracted, "Shadow.3DF");
}

TEST_F(BankTest, ExtractReturnsTheNameItselfForLooseOrUnknownNames) {
    WriteBank("kelvo.bnk", {{"day.mad", "banked"}});
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "nothing.mad")), "nothing.mad");
    dir_.Write("day.mad", "loose");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "day.mad")), "day.mad");
    EXPECT_FALSE(dir_.Exists("FB$$$$$$.mad"));
}

TEST_F(BankTest, SeparatorsInTheRequestedNameNeverLeaveTheCurrentDirectory) {
    fs::create_directory(dir_.path() / "inner");
    dir_.Write("inner/victim", "untouched");
    WriteBank("inner/kelvo.bnk", {{"x/../victim", "payload"}, {"dir/a/b", "ab"}});
    // The bank is opened after the move because its relative name is looked up in the current
    // directory, where the temporary files go too. dir_ still counts from the scratch folder.
    fs::current_path(dir_.path() / "inner");
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "dir/a/b")), "FB$$$$$$.a_b");
    EXPECT_EQ(dir_.Read("inner/FB$$$$$$.a_b"), "ab");
    BankExtract(FirstBank, "x/../victim");
    EXPECT_EQ(dir_.Read("inner/victim"), "untouched");
    EXPECT_EQ(dir_.Read("inner/FB$$$$$$.tim"), "payload");
    fs::current_path(dir_.path());
}

// Both requests end in "wav", so the two banks share one temporary file. A bank that went by its
// own LastExtracted alone would hand out "BB" on the third request.
TEST_F(BankTest, ReextractsWhenAnotherBankRewroteTheTemporaryFile) {
    WriteBank("kelvo.bnk", {{"a.wav", "AAAA"}});
    WriteBank("kelvo2.bnk", {{"b.wav", "BB"}});
    BankOpen(FirstBank, "kelvo.bnk");
    BankOpen(SecondBank, "kelvo2.bnk");

    EXPECT_EQ(std::string(BankExtract(FirstBank, "a.wav")), "FB$$$$$$.wav");
    EXPECT_EQ(dir_.Read("FB$$$$$$.wav"), "AAAA");
    EXPECT_EQ(std::string(BankExtract(SecondBank, "b.wav")), "FB$$$$$$.wav");
    EXPECT_EQ(dir_.Read("FB$$$$$$.wav"), "BB");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "a.wav")), "FB$$$$$$.wav");
    EXPECT_EQ(dir_.Read("FB$$$$$$.wav"), "AAAA");
}

TEST_F(BankTest, ReextractsWhenTheSameBankWroteAnotherFileOfThatExtension) {
    WriteBank("kelvo.bnk", {{"a.wav", "AAAA"}, {"b.wav", "BB"}});
    BankOpen(FirstBank, "kelvo.bnk");
    BankExtract(FirstBank, "a.wav");
    BankExtract(FirstBank, "b.wav");
    BankExtract(FirstBank, "a.wav");
    EXPECT_EQ(dir_.Read("FB$$$$$$.wav"), "AAAA");
}

TEST_F(BankTest, RepeatedRequestReusesTheTemporaryFile) {
    WriteBank("kelvo.bnk", {{"a.wav", "AAAA"}, {"c.mid", "music"}});
    BankOpen(FirstBank, "kelvo.bnk");
    BankExtract(FirstBank, "a.wav");
    // Mark the file: a second copy out of the bank would overwrite the mark.
    dir_.Write("FB$$$$$$.wav", "marked");
    // Reuse does not look at the file's content or size: the mark has 6 bytes where the entry has
    // 4, and it survives.
    EXPECT_EQ(std::string(BankExtract(FirstBank, "a.wav")), "FB$$$$$$.wav");
    EXPECT_EQ(dir_.Read("FB$$$$$$.wav"), "marked");
    // Another extension in between does not touch the ".wav" file.
    BankExtract(FirstBank, "c.mid");
    BankExtract(FirstBank, "c.mid");
    EXPECT_EQ(dir_.Read("FB$$$$$$.mid"), "music");
}

TEST_F(BankTest, ReuseHandsOutTheFileThatWasWrittenWhateverTheCase) {
    WriteBank("kelvo.bnk", {{"shadow.3df", "mesh"}});
    BankOpen(FirstBank, "kelvo.bnk");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "Shadow.3DF")), "FB$$$$$$.3DF");
    // Same content under another spelling: the file on disk is "FB$$$$$$.3DF",
    // and "FB$$$$$$.3df" does not exist on a case-sensitive file system.
    const std::string again = BankExtract(FirstBank, "shadow.3df");
    // The check follows the returned name instead of expecting a fixed spelling, since what
    // matters is that the caller can open it.
    EXPECT_TRUE(dir_.Exists(again)) << again;
    EXPECT_EQ(dir_.Read(again), "mesh");
}

TEST_F(BankTest, DeletedTemporaryFileIsExtractedAgain) {
    WriteBank("kelvo.bnk", {{"a.wav", "AAAA"}});
    BankOpen(FirstBank, "kelvo.bnk");
    BankExtract(FirstBank, "a.wav");
    // LastExtracted outlives the file, so reuse also has to check that the file is still there.
    fs::remove(dir_.path() / "FB$$$$$$.wav");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "a.wav")), "FB$$$$$$.wav");
    EXPECT_EQ(dir_.Read("FB$$$$$$.wav"), "AAAA");
}

TEST_F(BankTest, NeverWritesThroughALinkPlantedAtTheTemporaryName) {
    WriteBank("kelvo.bnk", {{"a.wav", "AAAA"}, {"b.mid", "MIDI"}});
    BankOpen(FirstBank, "kelvo.bnk");
    dir_.Write("victim", "precious");
    dir_.Write("victim2", "precious too");
    fs::create_symlink(dir_.path() / "victim", dir_.path() / "FB$$$$$$.wav");
    // A hard link is a regular file sharing its content with "victim2", so a test for symbolic
    // links would miss it. Both victims survive if the old name is removed and a new file created;
    // truncating in place would empty them.
    ASSERT_EQ(::link((dir_.path() / "victim2").c_str(), (dir_.path() / "FB$$$$$$.mid").c_str()), 0);

    EXPECT_EQ(std::string(BankExtract(FirstBank, "a.wav")), "FB$$$$$$.wav");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "b.mid")), "FB$$$$$$.mid");

    EXPECT_EQ(dir_.Read("victim"), "precious");
    EXPECT_EQ(dir_.Read("victim2"), "precious too");
    EXPECT_FALSE(fs::is_symlink(dir_.path() / "FB$$$$$$.wav"));
    EXPECT_EQ(dir_.Read("FB$$$$$$.wav"), "AAAA");
    EXPECT_EQ(dir_.Read("FB$$$$$$.mid"), "MIDI");
}

// A directory cannot give way to the copy. The temporary name comes back all the same, and
// LastExtracted stays empty so that no later request reuses a copy that was never made.
TEST_F(BankTest, TemporaryFileThatCannotBeCreatedFailsQuietly) {
    WriteBank("kelvo.bnk", {{"a.wav", "AAAA"}});
    BankOpen(FirstBank, "kelvo.bnk");
    fs::create_directory(dir_.path() / "FB$$$$$$.wav");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "a.wav")), "FB$$$$$$.wav");
    EXPECT_TRUE(fs::is_directory(dir_.path() / "FB$$$$$$.wav"));
    EXPECT_EQ(FirstBank.LastExtracted, "");
}

// The directory in memory still lists "a.wav", but its data is gone. The old temporary file must
// go too, or the returned name would open "stale" as if it were the entry.
TEST_F(BankTest, BankFileRemovedAfterOpeningLeavesNoStaleTemporaryFile) {
    WriteBank("kelvo.bnk", {{"a.wav", "AAAA"}});
    BankOpen(FirstBank, "kelvo.bnk");
    dir_.Write("FB$$$$$$.wav", "stale");
    fs::remove(dir_.path() / "kelvo.bnk");
    EXPECT_EQ(std::string(BankExtract(FirstBank, "a.wav")), "FB$$$$$$.wav");
    EXPECT_FALSE(dir_.Exists("FB$$$$$$.wav"));
}

// ---- Writing ----

TEST_F(BankTest, WriteProducesTheExactRecordLayout) {
    WriteBank("out.bnk", {{"ab.val", "xyz"}, {"c", ""}});
    // The second header follows the data without padding, at 76 + 3 = 79, and its data offset is
    // 79 + 76 = 155. That is the end of the file: an empty entry still gets an offset.
    const std::string expected = RecordHeader(3, 76, "ab.val") + "xyz" + RecordHeader(0, 76 + 3 + 76, "c");
    EXPECT_EQ(dir_.Read("out.bnk"), expected);
}

struct WriteRefusal {
    const char* label;
    std::vector<BankEntry> entries;
    BankWriteResult expected;
};

void PrintTo(const WriteRefusal& c, std::ostream* os) {
    *os << c.label;
}

class BankWriteRefuses : public BankTest, public ::testing::WithParamInterface<WriteRefusal> {};

TEST_P(BankWriteRefuses, BadNamesLeaveNoFile) {
    EXPECT_EQ(BankWrite("out.bnk", GetParam().entries), GetParam().expected);
    EXPECT_FALSE(dir_.Exists("out.bnk"));
}

// A name of 68 characters would fill the field and leave no room for the terminator. The explicit
// length 3 keeps the zero byte inside the name, which is refused as EmptyName too.
INSTANTIATE_TEST_SUITE_P(
    Names, BankWriteRefuses,
    ::testing::Values(
        WriteRefusal{"68 characters", {{"ok.val", "1"}, {std::string(68, 'n'), "2"}}, BankWriteResult::NameTooLong},
        WriteRefusal{"empty", {{"", "1"}}, BankWriteResult::EmptyName},
        WriteRefusal{"zero byte", {{std::string("a\0b", 3), "1"}}, BankWriteResult::EmptyName},
        WriteRefusal{"same name in other case", {{"day.mad", "1"}, {"DAY.MAD", "2"}}, BankWriteResult::DuplicateName}));

TEST_F(BankTest, WriteAcceptsA67CharacterName) {
    const std::string name(67, 'n');
    WriteBank("out.bnk", {{name, "1"}});
    BankOpen(FirstBank, "out.bnk");
    EXPECT_EQ(BankFind(FirstBank, name.c_str()), 2);
}

TEST_F(BankTest, WriteToAnUnwritablePathFails) {
    EXPECT_EQ(BankWrite("no-such-folder/out.bnk", {{"a", "1"}}), BankWriteResult::CannotWrite);
}

}  // namespace
}  // namespace kelvo
