/*
 * Replaces and reads whole files through POSIX calls, each descriptor held by an owner that closes
 * it on every way out. A replacement goes through a temporary file beside the target: create,
 * write, sync, close, rename, then sync the folder, and a step runs only if the one before it
 * worked. One process-wide switch, which the store's save also asks, refuses replacements before
 * the disk is touched.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>

#include <cerrno>
#include <cstring>
#include <random>

namespace pk {
namespace {

namespace fs = std::filesystem;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closing early lets the caller see the result; the descriptor is then -1, so the destructor
    // does not close a number that may by now belong to another file.
    bool Close() {
        if (fd_ < 0) return true;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

  private:
    int fd_;
};

// Reads errno, so it must run before any other call that can change it, such as the unlink that
// tidies up.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// One write may take only part of the data: if 4 of 10 bytes are taken, the loop goes on with the
// last 6. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

fs::path TemporaryBeside(const fs::path& path) {
    static thread_local std::minstd_rand names(std::random_device{}());
    // The same folder keeps both names on one file system, which rename needs.
    return path.parent_path() / ("." + path.filename().string() + ".tmp-" + std::to_string(names()));
}

bool SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Valid() && ::fsync(fd.Get()) == 0;
}

bool WriteTemporary(const fs::path& temporary, std::string_view contents, std::string* error) {
    // O_EXCL makes an existing file of that name an error instead of writing over it.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.Valid()) return Fail(error, "cannot create " + temporary.string());
    if (!WriteAll(fd.Get(), contents)) return Fail(error, "cannot write " + temporary.string());
    if (::fsync(fd.Get()) != 0) return Fail(error, "cannot sync " + temporary.string());
    if (!fd.Close()) return Fail(error, "cannot close " + temporary.string());
    return true;
}

}  // namespace

namespace {
std::atomic<bool> writesCut{false};
}

void Files::CutWrites(bool cut) {
    writesCut = cut;
}

bool Files::WritesCut() {
    return writesCut;
}

bool Files::ReplaceAtomically(const fs::path& path, std::string_view contents, std::string* error) {
    if (writesCut) {
        if (error) *error = "the folder takes no writes";
        return false;
    }
    const fs::path temporary = TemporaryBeside(path);
    bool written = WriteTemporary(temporary, contents, error);
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0)
        written = Fail(error, "cannot replace " + path.string());
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (!SyncFolder(path.parent_path())) return Fail(error, "cannot sync the folder of " + path.string());
    return true;
}

std::optional<std::string> Files::Read(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return std::nullopt;
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        // End of file is the only successful way out, so an empty file gives an empty string and a
        // read error drops what was gathered.
        if (got == 0) return contents;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    auto contents = Read(path);
    if (contents && StripByteOrderMark(*contents).size() != contents->size()) contents->erase(0, 3);
    return contents;
}

std::string_view Files::StripByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

}  // namespace pk
