#pragma once
// The persistent-data folder: the data folder the game runs on, or the working folder when none
// was opened (tools and tests that never open one).

#include <filesystem>
#include <string>

#include "platform/storage/DataFolder.h"

namespace pk {

inline std::filesystem::path PersistentDataPath() {
    const DataFolder* folder = DataFolder::Current();
    return folder ? folder->Path() : std::filesystem::path(".");
}

inline std::filesystem::path PersistentFile(const std::string& name) {
    return PersistentDataPath() / name;
}

}  // namespace pk
