// The database the demo world ships (content/text/cfile.val) and the pictures
// the generator paints for it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "computer_pictures.h"
#include "content_writer.h"
#include "core/run_state.h"
#include "scratch_dir.h"
#include "activities/computer_file.h"

namespace kelvo {
namespace {

// Binary mode keeps the CR LF pairs, which a test below looks for. A file that can't be opened
// gives an empty string, and SetUp stops on that.
std::string ShippedText() {
    std::ifstream in(std::filesystem::path(KELVO_SOURCE_DIR) / "content" / "text" / "cfile.val", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The shipped text is copied into the scratch directory under the name the loader asks for, so the
// real reader parses the real content. A fatal failure in SetUp keeps the test body from running.
class ShippedDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        UseBank = false;
        text_ = ShippedText();
        ASSERT_FALSE(text_.empty());
        dir_.Write("cfile.val", text_);
        LoadComputerFile();
    }
    void TearDown() override { UseBank = true; }

    std::string text_;
    test::ScratchDir dir_;
};

TEST_F(ShippedDatabase, EveryEntryIsCompleteAndEveryCategoryIsFilled) {
    // Categories are numbered from 1, hence the extra slot.
    int perCategory[kComputerCategoryCount + 1] = {};
    for (int i = 1; i <= ComputerEntryMax; ++i) {
        const ComputerEntry& e = ComputerEntries[i];
        SCOPED_TRACE(e.Name);
        EXPECT_NE(e.Name[0], '\0');
        EXPECT_NE(e.Text[0], '\0');
        EXPECT_NE(e.File[0], '\0');
        // Both bounds are fatal checks because the category is used as an array index just below.
        ASSERT_GE(e.Category, COMPUTER_PEOPLE);
        ASSERT_LE(e.Category, COMPUTER_MAPS);
        ++perCategory[e.Category];
    }
    for (int category = COMPUTER_PEOPLE; category <= COMPUTER_MAPS; ++category) {
        EXPECT_GE(perCategory[category], 1) << "category " << category;
        // The loader counts matching cat lines, not entries, so an entry with two of them would
        // make its number larger than this recount.
        EXPECT_EQ(ComputerCategoryMax[category], perCategory[category]) << "category " << category;
    }
}

// The reader cuts what does not fit without a word: the shipped file must not
// rely on that, and its last line needs a line end to be read at all.
TEST_F(ShippedDatabase, NothingIsCutToFit) {
    // A shorter text would make size() - 2 wrap round to a huge position, and substr would throw.
    ASSERT_GE(text_.size(), 2u);
    EXPECT_EQ(text_.substr(text_.size() - 2), "\r\n");
    std::istringstream lines(text_);
    std::string line;
    while (std::getline(lines, line)) {
        // getline removes the LF but leaves the CR, which must not count towards the 254
        // characters.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_LE(line.size(), 254u) << line;
        for (const char* key : {"name ", "file "}) {
            if (line.rfind(key, 0) == 0) {
                // Both keys are 5 characters long, so the rest of the line is the value, and the
                // reader keeps 19 characters of it. A line may thus be 24 long at most.
                EXPECT_LE(line.size() - 5, 19u) << line;
            }
        }
    }
}

TEST_F(ShippedDatabase, EveryPictureItNamesIsGenerated) {
    const std::vector<std::string> generated = content::ContentFileNames("");
    for (int i = 1; i <= ComputerEntryMax; ++i) {
        const std::string file = ComputerEntries[i].File;
        EXPECT_NE(std::find(generated.begin(), generated.end(), file), generated.end()) << file;
    }
}

struct Pixel {
    // Plain ints, because Uint8 values would be streamed as characters in the failure message.
    int r, g, b;
};

// Rows are found by pitch, since a surface may pad them beyond the width. The pixel is copied byte
// by byte into a zeroed value, because a 24-bit pixel fills just three of its four bytes and need
// not be aligned.
Pixel PixelAt(SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// Each picture is a 640 x 480 JPEG, the same bytes every time, and lights the
// category tab of the entry that shows it (the tabs are painted, not drawn by
// the program).
TEST_F(ShippedDatabase, PicturesAreRepeatableFullScreenJpegsOnTheirEntrysTab) {
    // Left edges of the four tabs in pixels. Each is sampled 14 pixels further in, so the first
    // two points are (14, 445) and (132, 445).
    const int tabLeft[] = {0, 118, 221, 322};
    for (int i = 1; i <= ComputerEntryMax; ++i) {
        const ComputerEntry& e = ComputerEntries[i];
        SCOPED_TRACE(e.File);
        // The same picture is written under two names so that the bytes can be compared.
        ASSERT_TRUE(content::WriteComputerPicture(e.File, "first.jpg"));
        ASSERT_TRUE(content::WriteComputerPicture(e.File, "second.jpg"));
        const std::string bytes = dir_.Read("first.jpg");
        ASSERT_GE(bytes.size(), 2u);
        // FF D8 is the marker that opens a JPEG stream.
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8");
        EXPECT_EQ(bytes, dir_.Read("second.jpg"));

        SDL_Surface* picture = IMG_Load("first.jpg");
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, 640);
        EXPECT_EQ(picture->h, 480);
        for (int tab = 0; tab < kComputerCategoryCount; ++tab) {
            const Pixel p = PixelAt(picture, tabLeft[tab] + 14, 445);
            // A lit tab is strong in red and weak in blue. JPEG shifts colours slightly, so ranges
            // are used and not exact values.
            const bool lit = p.r > 180 && p.b < 120;
            // Tabs count from 0 and categories from 1. The comparison works both ways: the entry's
            // own tab must be lit and the other three must not be.
            EXPECT_EQ(lit, tab + 1 == e.Category) << "tab " << tab + 1 << " rgb " << p.r << "," << p.g << "," << p.b;
        }
        SDL_FreeSurface(picture);
    }
}

// The limit of 19 is what the database reader keeps of a file name; a longer one would be cut and
// no longer match its picture. An unknown name must return false and also leave no file behind.
TEST(ComputerPictures, NamesFitTheDatabaseAndUnknownNamesAreRefused) {
    for (const std::string& file : content::ComputerPictureFiles()) EXPECT_LE(file.size(), 19u) << file;
    test::ScratchDir dir;
    EXPECT_FALSE(content::WriteComputerPicture("pc_nobody.jpg", "x.jpg"));
    EXPECT_FALSE(dir.Exists("x.jpg"));
}

}  // namespace
}  // namespace kelvo
