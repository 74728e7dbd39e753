#include "platform/save_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {
namespace {

std::string Reason() {
    return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
}

bool Exists(const std::string& name) {
    struct stat info {};
    return ::stat(name.c_str(), &info) == 0;
}

// Writes the bytes to a new file of that name and syncs them to the disk.
bool WriteSynced(const std::string& name, std::string_view bytes, std::string& error) {
    errno = 0;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + name + Reason();
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + name + Reason();
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        error = "cannot write " + name + Reason();
        return false;
    }
    return true;
}

// Makes a rename in the file's folder reach the disk before the next step.
void SyncFolderOf(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(name).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Rename(const std::string& from, const std::string& to, std::string& error) {
    errno = 0;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = "cannot replace " + to + Reason();
        return false;
    }
    SyncFolderOf(to);
    return true;
}

}  // namespace

SavePairNames SavePairIn(const std::string& folder) {
    return {folder + kSaveFile1, folder + kSaveFile2};
}

std::string TempSaveName(const std::string& name) {
    return name + kTempSuffix;
}

bool WriteSavePair(const SavePairNames& names, std::string_view first, std::string_view second, std::string& error) {
    const std::string temp1 = TempSaveName(names.first);
    const std::string temp2 = TempSaveName(names.second);
    // A second temporary file without the first would read as a save stopped
    // between its renames; one left over from an earlier failure goes first.
    std::remove(temp2.c_str());
    if (!WriteSynced(temp1, first, error)) {
        std::remove(temp1.c_str());
        return false;
    }
    if (!WriteSynced(temp2, second, error)) {
        // The second before the first, for the same reason.
        std::remove(temp2.c_str());
        std::remove(temp1.c_str());
        return false;
    }
    if (!Rename(temp1, names.first, error)) {
        std::remove(temp2.c_str());
        std::remove(temp1.c_str());
        return false;
    }
    // From here on the new pair is the one start-up reads: if this rename
    // fails, the next start completes it.
    return Rename(temp2, names.second, error);
}

SavePairFound SettleSavePair(const SavePairNames& names, std::string& notes) {
    const std::string temp1 = TempSaveName(names.first);
    const std::string temp2 = TempSaveName(names.second);
    if (Exists(temp1)) {
        // Stopped before the first rename: the old pair (if any) is whole.
        std::remove(temp2.c_str());
        std::remove(temp1.c_str());
        notes += "An unfinished save was discarded; the previous one is kept.\n";
    } else if (Exists(temp2)) {
        // Stopped between the renames: the first file is already the new one.
        std::string error;
        if (Rename(temp2, names.second, error)) {
            notes += "An interrupted save was completed.\n";
        } else {
            // The pair cannot be made whole; a mixed pair is never read.
            std::remove(names.first.c_str());
            std::remove(temp2.c_str());
            notes += "An interrupted save could not be completed (" + error + "); starting afresh.\n";
        }
    }
    const bool first = Exists(names.first);
    const bool second = Exists(names.second);
    if (first && second) return SavePairFound::Both;
    if (first) std::remove(names.first.c_str());
    return SavePairFound::None;
}

bool ReadWholeFile(const std::string& name, std::string& bytes) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

}  // namespace kelvo
