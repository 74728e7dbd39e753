// Writing a file without ever losing the old one: the bytes go to a new file
// beside it, which is flushed to the disk and then renamed over the old name.
// A full disk, a missing folder or any failed write leaves the old file as it
// was and is reported.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace kelvo {

// A file being written under a temporary name beside `path`. Write to File();
// Commit() makes it `path`; without a successful Commit the temporary file is
// removed and `path` is untouched.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string path);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Null when the temporary file could not be created (see Error()).
    std::FILE* File() const { return file_; }
    // Flushes, syncs and closes the file, then renames it over the path.
    // False when any write, the flush, the close or the rename failed.
    bool Commit();
    // What went wrong, naming the path, for the user.
    const std::string& Error() const { return error_; }

private:
    std::string path_;
    std::string temp_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
    std::string error_;
};

// Replaces the file at `path` with `bytes` as above; false with `error` set
// when it failed (the old file is then as it was).
bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace kelvo
