#include "platform/file_access.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/run_state.h"
#include "platform/bank.h"

namespace kelvo {

namespace {
FileOpenedHook g_fileOpenedHook = nullptr;
}

void SetFileOpenedHook(FileOpenedHook hook) {
    g_fileOpenedHook = hook;
}

namespace {

// Extensions of the temporary files removed at the end of a session, in the
// order they are removed.
constexpr const char* kTempExtensions[] = {"001", "3df", "3dx", "aip", "ase", "bad", "bmp", "boo",
                                           "jpg", "mad", "val", "vat", "wav", "mid", "dog"};
constexpr const char kTempPrefix[] = "fb$$$$$$.";

bool EqualIgnoringCase(const char* a, const char* b, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The extension index of a temporary bank file name in any letter case, or -1.
int TempExtensionIndex(const char* entryName) {
    const std::size_t prefixLength = sizeof kTempPrefix - 1;
    if (std::strlen(entryName) != prefixLength + 3) return -1;
    if (!EqualIgnoringCase(entryName, kTempPrefix, prefixLength)) return -1;
    for (int i = 0; i < static_cast<int>(std::size(kTempExtensions)); ++i) {
        if (EqualIgnoringCase(entryName + prefixLength, kTempExtensions[i], 3)) return i;
    }
    return -1;
}

}  // namespace

bool FileExists(const char* name) {
    if (!name) return false;
    if (UseBank) return BankFind(SecondBank, name) != 0 || BankFind(FirstBank, name) != 0;
    std::FILE* file = std::fopen(name, "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

void FileCallback(const char* requested, char* result, int resultSize) {
    const char* answer = requested ? requested : "";
    if (UseBank && requested) {
        answer = BankFind(SecondBank, requested) == 2 ? BankExtract(SecondBank, requested)
                                                      : BankExtract(FirstBank, requested);
    }
    if (result && resultSize > 0) {
        std::size_t length = std::min(std::strlen(answer), static_cast<std::size_t>(resultSize - 1));
        std::memcpy(result, answer, length);
        result[length] = '\0';
    }
    if (g_fileOpenedHook) g_fileOpenedHook();
}

std::FILE* OpenNamedFile(const char* name, const char* mode) {
    if (!name || !mode) return nullptr;
    if (!UseBank) return std::fopen(name, mode);
    if (std::FILE* file = std::fopen(BankExtract(SecondBank, name), mode)) return file;
    return std::fopen(BankExtract(FirstBank, name), mode);
}

void DeleteTempFiles() {
    if (!UseBank) return;
    // On this system names are case-sensitive, while requests are not: a
    // request for "Shadow.3DF" leaves "FB$$$$$$.3DF". Collect every spelling
    // first, then remove them extension by extension.
    std::vector<std::pair<int, std::string>> found;
    if (DIR* directory = ::opendir(".")) {
        while (const dirent* entry = ::readdir(directory)) {
            int index = TempExtensionIndex(entry->d_name);
            if (index >= 0) found.emplace_back(index, entry->d_name);
        }
        ::closedir(directory);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, fileName] : found) {
        struct stat info {};
        // Only our own regular files: never a directory, and a symbolic link
        // is left alone (lstat does not follow it).
        if (::lstat(fileName.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(fileName.c_str());
    }
}

}  // namespace kelvo
