/*
 * Finds the folder that holds the assets and remembers it for the whole process. Root runs the
 * search on first use and keeps its outcome under a mutex shared with SetRoot, which can override
 * it; Path builds on Root.
 */
#include "platform/assets/AssetFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace pk {
namespace {

namespace fs = std::filesystem;

std::mutex rootMutex;
std::optional<fs::path> root;
bool rootKnown = false;

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<fs::path> FromEnvironment() {
    const char* set = std::getenv("PIKORA_ASSETS");
    if (!set || !*set) return std::nullopt;
    return fs::path(set);
}

std::optional<fs::path> InSourceTree(fs::path folder) {
    for (; !folder.empty(); folder = folder.parent_path()) {
        if (IsFolder(folder / "assets") && fs::exists(folder / "CMakeLists.txt")) return folder / "assets";
        // The parent of "/" is "/" again, so without this stop the climb would never end.
        if (folder == folder.root_path()) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> AssetFolder::Find(const fs::path& executable) {
    // A folder named in the environment is taken as it stands; a wrong one shows as missing assets.
    if (auto set = FromEnvironment()) return set;
    const fs::path folder = executable.parent_path();
    // For /usr/bin/pikora this tries /usr/bin/../share/pikora and returns /usr/share/pikora.
    if (IsFolder(folder / ".." / "share" / "pikora"))
        return (folder / ".." / "share" / "pikora").lexically_normal();
    return InSourceTree(folder);
}

fs::path AssetFolder::RunningExecutable() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) / "pikora" : self;
}

std::optional<fs::path> AssetFolder::Root() {
    std::lock_guard lock(rootMutex);
    if (!rootKnown) {
        root = Find(RunningExecutable());
        // Set even when nothing was found, so a failed search isn't repeated on each call.
        rootKnown = true;
    }
    return root;
}

void AssetFolder::SetRoot(std::optional<fs::path> folder) {
    std::lock_guard lock(rootMutex);
    root = std::move(folder);
    // Passing nothing clears the flag, and the next Root searches afresh.
    rootKnown = root.has_value();
}

fs::path AssetFolder::Path(std::string_view relative) {
    const auto folder = Root();
    return folder ? *folder / relative : fs::path(relative);
}

}  // namespace pk
