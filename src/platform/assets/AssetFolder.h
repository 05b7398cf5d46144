#pragma once
// Where the game's assets are, whatever the working directory: `$PIKORA_ASSETS`, then
// `../share/pikora` beside the installed program, then the `assets/` folder of the source tree that
// a build lies in.

#include <filesystem>
#include <optional>
#include <string_view>

namespace pk {

class AssetFolder {
  public:
    // The folder for a program at `executable`; nothing when none is found.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& executable);
    static std::filesystem::path RunningExecutable();

    // The folder in use: the one set, or else the one found for this program.
    static std::optional<std::filesystem::path> Root();
    static void SetRoot(std::optional<std::filesystem::path> root);
    // `relative` under the root (under the working directory when no root was found).
    static std::filesystem::path Path(std::string_view relative);
};

}  // namespace pk
