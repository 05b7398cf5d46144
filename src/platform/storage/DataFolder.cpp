/*
 * Finds or creates the data folder, proves that it can be written, and holds a lock on it for as
 * long as the DataFolder object lives. Open does these steps in order and returns null with a
 * readable error when one fails. A process-wide pointer gives the rest of the program the folder
 * in use.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace pk {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockName = "pikora.lock";
// Not owned; the destructor clears it when it points to the object going away.
DataFolder* current = nullptr;

std::string Reason(int code) {
    return std::strerror(code);
}

// Root may write where the mode bits say no, and a read-only mount refuses everyone, so the only
// sure test is to write.
bool ProbeWritable(const fs::path& folder, std::string& reason) {
    const fs::path probe = folder / ".write-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = Reason(errno);
        return false;
    }
    // Opening alone is not enough: on a full disk the empty file may be created while the write
    // fails. The reason is read before close and unlink can overwrite errno.
    const bool written = ::write(fd, "ok", 2) == 2;
    if (!written) reason = Reason(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return written;
}

}  // namespace

DataFolder::DataFolder(fs::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

DataFolder::~DataFolder() {
    if (current == this) current = nullptr;
    ::close(lockFd_);  // releases the lock
}

fs::path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored: "/data" is used, "data" falls through to HOME. Without HOME,
    // the path starts at the working directory.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "pikora";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "pikora";
}

std::unique_ptr<DataFolder> DataFolder::Open(const fs::path& requested, std::string& error) {
    const fs::path path = requested.empty() ? DefaultPath() : requested;
    std::error_code made;
    fs::create_directories(path, made);
    if (made || !fs::is_directory(path)) {
        error = "Cannot create the data folder " + path.string() + ": " +
                (made ? made.message() : std::string("it is not a folder"));
        return nullptr;
    }
    std::string reason;
    if (!ProbeWritable(path, reason)) {
        error = "Cannot write to the data folder " + path.string() + ": " + reason;
        return nullptr;
    }
    // Close-on-exec keeps a started program from inheriting the descriptor, which would hold the
    // lock after this process ends.
    const int fd = ::open((path / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "Cannot lock the data folder " + path.string() + ": " + Reason(errno);
        return nullptr;
    }
    // Fails at once instead of waiting. The lock belongs to the open descriptor, not to the file's
    // existence, so a leftover lock file blocks nobody.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        error = code == EWOULDBLOCK ? "Pikora is already running on the data folder " + path.string()
                                    : "Cannot lock the data folder " + path.string() + ": " + Reason(code);
        return nullptr;
    }
    return std::unique_ptr<DataFolder>(new DataFolder(path, fd));
}

int DataFolder::DeleteLooseFiles(const std::vector<std::string>& keep) const {
    int deleted = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename().string();
        if (name == kLockName || std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
        // Subfolders stay. A link is removed itself, not its target.
        if (!entry.is_regular_file(error) && !entry.is_symlink(error)) continue;
        deleted += fs::remove(entry.path(), error) ? 1 : 0;
    }
    return deleted;
}

DataFolder* DataFolder::Current() {
    return current;
}
void DataFolder::SetCurrent(DataFolder* folder) {
    current = folder;
}

}  // namespace pk
