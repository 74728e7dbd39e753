// Replacing a file never loses the old one: every way the write can fail
// leaves the old contents and no temporary file behind, and is reported.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/file_replace.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

int FilesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(ReplaceFile, NewContentsReplaceTheOldWhole) {
    test::ScratchDir dir;
    const fs::path path = dir.path() / "out.txt";
    WriteAll(path, "a much longer old text than the new one");
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(path.string(), "new", error)) << error;
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary file is left";
}

TEST(ReplaceFile, FailuresKeepTheOldFileAndSayWhy) {
    struct Case {
        const char* what;
        std::string target;  // relative to the scratch folder
        const char* errorStart;
    };
    test::ScratchDir dir;
    fs::create_directory(dir.path() / "a folder");
    const Case cases[] = {
        {"missing folder", "no/such/folder/out.txt", "cannot create "},
        {"a folder in the way", "a folder", "cannot replace "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(ReplaceFileContents((dir.path() / c.target).string(), "new", error));
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        EXPECT_TRUE(fs::is_directory(dir.path() / "a folder"));
        EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary file is left";
    }
}

// A full disk: the process may write no more than 16 bytes to any file. The
// write fails, the old file keeps its contents, and the failure is reported.
int ReplaceOnAFullDisk(const fs::path& folder, const fs::path& path) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool ok = ReplaceFileContents(path.string(), std::string(4096, 'x'), error);
    return !ok && error.rfind("cannot write ", 0) == 0 && ReadAll(path) == "old contents" && FilesIn(folder) == 1 ? 0
                                                                                                                  : 1;
}

TEST(ReplaceFileDeathTest, AFullDiskKeepsTheOldFile) {
    test::ScratchDir dir;
    const fs::path path = dir.path() / "out.txt";
    WriteAll(path, "old contents");
    EXPECT_EXIT(std::exit(ReplaceOnAFullDisk(dir.path(), path)), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kelvo
