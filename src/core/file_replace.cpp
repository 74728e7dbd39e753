/*
 * Writes the new version of a file under a temporary name and moves it into place as the last
 * step. The constructor opens the temporary file, the caller writes to it, Commit finishes it, and
 * the destructor removes it unless Commit succeeded. ReplaceFileContents runs that sequence for
 * one block of bytes.
 */
#include "core/file_replace.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kelvo {

namespace {

// Callers clear errno before the calls it explains, so zero means no system reason is known and
// nothing is appended.
std::string Reason() {
    return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
}

}  // namespace

ReplacementFile::ReplacementFile(std::string path) : path_(std::move(path)) {
    // The temporary file sits in the same folder, so the rename never crosses
    // file systems; the process id keeps two writers apart.
    temp_ = path_ + ".tmp" + std::to_string(static_cast<long>(getpid()));
    errno = 0;
    file_ = std::fopen(temp_.c_str(), "wb");
    if (!file_) error_ = "cannot create " + temp_ + Reason();
}

ReplacementFile::~ReplacementFile() {
    if (file_) std::fclose(file_);
    if (!committed_) std::remove(temp_.c_str());
}

bool ReplacementFile::Commit() {
    if (!file_) return false;
    errno = 0;
    bool ok = !std::ferror(file_) && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    // Closed even when the flush or sync failed; clearing file_ then keeps the destructor from
    // closing it twice.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!ok || !closed) {
        error_ = "cannot write " + path_ + Reason();
        return false;
    }
    errno = 0;
    if (std::rename(temp_.c_str(), path_.c_str()) != 0) {
        error_ = "cannot replace " + path_ + Reason();
        return false;
    }
    committed_ = true;
    return true;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string& error) {
    ReplacementFile out(path);
    if (!out.File()) {
        error = out.Error();
        return false;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out.File()) != bytes.size()) {
        error = "cannot write " + path;
        return false;
    }
    if (!out.Commit()) {
        error = out.Error();
        return false;
    }
    return true;
}

}  // namespace kelvo
