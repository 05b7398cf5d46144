#pragma once
// The folder that holds the player's data: the store, the property files and the log. Opening it
// creates it, proves that it can be written and takes a lock, so that a second copy of the game on
// the same folder stops with one clear line instead of writing over the first one's saves.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pk {

class DataFolder {
  public:
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // `$XDG_DATA_HOME/pikora`, or `~/.local/share/pikora` when that is unset or relative.
    static std::filesystem::path DefaultPath();

    // Opens `path` (the default when empty). On failure the result is empty and `error` holds one
    // line for the player.
    static std::unique_ptr<DataFolder> Open(const std::filesystem::path& path, std::string& error);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    // The development wipe: deletes every plain file directly inside the folder but the lock and
    // the names in `keep` (the open store, the log); sub-folders stay. Answers how many went.
    int DeleteLooseFiles(const std::vector<std::string>& keep = {}) const;

    // The folder the game runs on; empty until the app sets it.
    static DataFolder* Current();
    static void SetCurrent(DataFolder* folder);

  private:
    DataFolder(std::filesystem::path path, int lockFd);

    std::filesystem::path path_;
    int lockFd_;
};

}  // namespace pk
