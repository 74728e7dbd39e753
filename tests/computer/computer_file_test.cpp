// Reading the computer database "cfile.val" into `ComputerEntries`.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/run_state.h"
#include "platform/bank.h"
#include "scratch_dir.h"
#include "activities/computer_file.h"

namespace kelvo {
namespace {

// A copy of one ComputerEntry with strings in place of its character arrays, so that whole lists
// can be compared with == and a mismatch shows the complete entry.
struct Entry {
    std::string name;
    int category;
    std::string file;
    std::string text;
    bool operator==(const Entry&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Entry.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{" << e.name << ", " << e.category << ", " << e.file << ", " << e.text << "}";
}

// Slots are numbered from 1, and ComputerEntryMax is both the count and the last used index.
std::vector<Entry> LoadedEntries() {
    std::vector<Entry> entries;
    for (int i = 1; i <= ComputerEntryMax; ++i) {
        const ComputerEntry& e = ComputerEntries[i];
        entries.push_back({e.Name, e.Category, e.File, e.Text});
    }
    return entries;
}

// These are the loader's own counts, not a recount of the entries. The two can differ, because the
// loader counts cat lines, even a second one for an entry or one before the first name.
std::array<int, 4> CategoryCounts() {
    return {ComputerCategoryMax[COMPUTER_PEOPLE], ComputerCategoryMax[COMPUTER_ANIMALS],
            ComputerCategoryMax[COMPUTER_VEHICLES], ComputerCategoryMax[COMPUTER_MAPS]};
}

// The entry table is not cleared between tests, so each load has to start by emptying it. The
// banks are reset after each test because one of them opens both.
class ComputerFileTest : public ::testing::Test {
protected:
    void SetUp() override { UseBank = false; }
    void TearDown() override {
        UseBank = true;
        FirstBank = Bank{};
        SecondBank = Bank{};
    }
    test::ScratchDir dir;
};

// A file's text with the entries and counts it must give; "what" is the label shown when a case
// fails.
struct ParseCase {
    const char* what;
    std::string file;
    std::vector<Entry> entries;
    std::array<int, 4> counts;  // people, animals, vehicles, maps
};

// These three are defined above kParseCases on purpose: its rows are built from them at start-up,
// and globals within one source file are initialised from top to bottom. Each is longer than its
// limit, so the cut shows. The long file name even loses its ".jpg", leaving 19 f's.
const std::string kLongName(30, 'n');
const std::string kLongFile = std::string(25, 'f') + ".jpg";
const std::string kLongText = std::string(400, 't');

// Keywords are plain prefixes that need no space after them, so "nameplate" is an entry called
// "plate". In "category people" the value is "egory people", which matches no category. Category
// words are prefixes too, so "peoples of Veltis" counts as people. A 254-character piece that
// begins with "text " has room for 249 characters of value. That is why exactly 249 x's push "name
// B" to the start of the next piece, where it counts as a keyword.
const ParseCase kParseCases[] = {
    {"a whole entry",
     "name Kelvo\r\ncat people\r\nfile pc_kelvo.jpg\r\ntext He grows beans.\r\n",
     {{"Kelvo", COMPUTER_PEOPLE, "pc_kelvo.jpg", "He grows beans."}},
     {1, 0, 0, 0}},
    {"entries in file order, each line for the entry above it",
     "name A\r\ncat maps\r\nname B\r\nfile b.jpg\r\ntext for B\r\n",
     {{"A", COMPUTER_MAPS, "", ""}, {"B", COMPUTER_NONE, "b.jpg", "for B"}},
     {0, 0, 0, 1}},
    {"the value starts at the first letter or digit after the keyword",
     "name = \"Pibbs\"\r\ntext: ...42 crabs\r\nfile\t-pic.jpg\r\n",
     {{"Pibbs\"", COMPUTER_NONE, "pic.jpg", "42 crabs"}},
     {0, 0, 0, 0}},
    {"the keyword runs into the value",
     "nameplate\r\ncategory people\r\n",
     {{"plate", COMPUTER_NONE, "", ""}},
     {0, 0, 0, 0}},
    {"a keyword with no value still starts an entry",
     "name\r\ntext\r\nname   \r\n",
     {{"", COMPUTER_NONE, "", ""}, {"", COMPUTER_NONE, "", ""}},
     {0, 0, 0, 0}},
    {"keywords are lower case and begin the line", "Name A\r\n name B\r\nNAME C\r\n; name D\r\n", {}, {0, 0, 0, 0}},
    {"every spelling of the four categories",
     "name 1\r\ncat people\r\nname 2\r\ncat animal\r\nname 3\r\ncat animals\r\nname 4\r\ncat vehicle\r\n"
     "name 5\r\ncat vehicles\r\nname 6\r\ncat map\r\nname 7\r\ncat maps\r\nname 8\r\ncat = peoples of Veltis\r\n",
     {{"1", COMPUTER_PEOPLE, "", ""},
      {"2", COMPUTER_ANIMALS, "", ""},
      {"3", COMPUTER_ANIMALS, "", ""},
      {"4", COMPUTER_VEHICLES, "", ""},
      {"5", COMPUTER_VEHICLES, "", ""},
      {"6", COMPUTER_MAPS, "", ""},
      {"7", COMPUTER_MAPS, "", ""},
      {"8", COMPUTER_PEOPLE, "", ""}},
     {2, 2, 2, 2}},
    {"an unknown or wrongly cased category leaves the entry as it was",
     "name A\r\ncat robots\r\nname B\r\ncat People\r\nname C\r\ncat maps\r\ncat boats\r\n",
     {{"A", COMPUTER_NONE, "", ""}, {"B", COMPUTER_NONE, "", ""}, {"C", COMPUTER_MAPS, "", ""}},
     {0, 0, 0, 1}},
    {"every matching cat line counts, even a second one for the same entry",
     "name A\r\ncat people\r\ncat animals\r\n",
     {{"A", COMPUTER_ANIMALS, "", ""}},
     {1, 1, 0, 0}},
    {"lines before the first name reach no entry (they are still counted)",
     "cat people\r\nfile early.jpg\r\ntext early\r\nname A\r\n",
     {{"A", COMPUTER_NONE, "", ""}},
     {1, 0, 0, 0}},
    {"over-long names and files are cut to 19 characters",
     "name " + kLongName + "\r\nfile " + kLongFile + "\r\n",
     {{kLongName.substr(0, 19), COMPUTER_NONE, kLongFile.substr(0, 19), ""}},
     {0, 0, 0, 0}},
    {"a line is read 254 characters at a time; the rest is a line of its own",
     "name A\r\ntext " + kLongText + "\r\n",
     {{"A", COMPUTER_NONE, "", kLongText.substr(0, 254 - 5)}},
     {0, 0, 0, 0}},
    {"so the rest of an over-long line can start an entry",
     "name A\r\ntext " + std::string(249, 'x') + "name B\r\n",
     {{"A", COMPUTER_NONE, "", std::string(249, 'x')}, {"B", COMPUTER_NONE, "", ""}},
     {0, 0, 0, 0}},
    {"a last line without a line end is not read",
     "name A\r\ntext hello",
     {{"A", COMPUTER_NONE, "", ""}},
     {0, 0, 0, 0}},
    {"a last name without a line end starts no entry",
     "name A\r\nname B",
     {{"A", COMPUTER_NONE, "", ""}},
     {0, 0, 0, 0}},
    {"bare LF line ends and stray CRs are removed",
     "name A\ntext hi\r\r\n",
     {{"A", COMPUTER_NONE, "", "hi"}},
     {0, 0, 0, 0}},
    {"a later line replaces the value of an earlier one",
     "name A\r\nfile one.jpg\r\nfile two.jpg\r\ntext one\r\ntext two\r\n",
     {{"A", COMPUTER_NONE, "two.jpg", "two"}},
     {0, 0, 0, 0}},
    {"an empty file", "", {}, {0, 0, 0, 0}},
};

// The cases run one after another on the same global table, so each also checks that the load
// before it left nothing behind. The empty file at the end follows a case that filled an entry.
TEST_F(ComputerFileTest, ParsesTheDatabase) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.what);
        dir.Write("cfile.val", c.file);
        LoadComputerFile();
        EXPECT_EQ(LoadedEntries(), c.entries);
        EXPECT_EQ(CategoryCounts(), c.counts);
    }
}

// The entry has no text or file line of its own, so a value stored too early would still be there
// to see.
TEST_F(ComputerFileTest, LinesBeforeTheFirstNameDoNotLeakIntoIt) {
    dir.Write("cfile.val", "text early\r\nfile early.jpg\r\nname A\r\n");
    LoadComputerFile();
    ASSERT_EQ(ComputerEntryMax, 1);
    EXPECT_STREQ(ComputerEntries[1].Text, "");
    EXPECT_STREQ(ComputerEntries[1].File, "");
}

// The first load fills slot 1, so the second has something to clear. With a count of 0
// LoadedEntries would look at no slot at all, which is why slot 1 is checked directly.
TEST_F(ComputerFileTest, AMissingFileLeavesTheTableEmpty) {
    dir.Write("cfile.val", "name A\r\ncat people\r\n");
    LoadComputerFile();
    ASSERT_EQ(ComputerEntryMax, 1);
    std::filesystem::remove(dir.path() / "cfile.val");
    LoadComputerFile();
    EXPECT_EQ(ComputerEntryMax, 0);
    EXPECT_EQ(CategoryCounts(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_STREQ(ComputerEntries[1].Name, "");
    EXPECT_EQ(ComputerEntries[1].Category, COMPUTER_NONE);
}

// Two entries too many are written, each with its own text. If the lines of a dropped entry still
// went to the last one kept, its Text would show a number above C_COMPUTERMAX.
TEST_F(ComputerFileTest, EntriesBeyondTheTableAreDropped) {
    std::string file;
    for (int i = 1; i <= C_COMPUTERMAX + 2; ++i)
        file += "name e" + std::to_string(i) + "\r\ncat maps\r\ntext entry " + std::to_string(i) + "\r\n";
    dir.Write("cfile.val", file);
    LoadComputerFile();
    ASSERT_EQ(ComputerEntryMax, C_COMPUTERMAX);
    const ComputerEntry& last = ComputerEntries[C_COMPUTERMAX];
    EXPECT_STREQ(last.Name, ("e" + std::to_string(C_COMPUTERMAX)).c_str());
    EXPECT_STREQ(last.Text, ("entry " + std::to_string(C_COMPUTERMAX)).c_str());
}

// With just the first bank open the loader falls back to it. Once the second is open too, its copy
// wins, the reverse of the order for data.val.
TEST_F(ComputerFileTest, TheDatabaseComesFromTheBanksSecondFirst) {
    ASSERT_EQ(BankWrite("kelvo.bnk", {{"cfile.val", "name First\r\n"}}), BankWriteResult::Ok);
    ASSERT_EQ(BankWrite("kelvo2.bnk", {{"cfile.val", "name Second\r\n"}}), BankWriteResult::Ok);
    BankOpen(FirstBank, "kelvo.bnk");
    UseBank = true;
    LoadComputerFile();
    ASSERT_EQ(ComputerEntryMax, 1);
    EXPECT_STREQ(ComputerEntries[1].Name, "First");

    BankOpen(SecondBank, "kelvo2.bnk");
    LoadComputerFile();
    ASSERT_EQ(ComputerEntryMax, 1);
    EXPECT_STREQ(ComputerEntries[1].Name, "Second");
}

}  // namespace
}  // namespace kelvo
