#pragma once
// The files the platform tests read, beside their sources.

#include <filesystem>

namespace pk::test {

inline std::filesystem::path PlatformTestData() {
    return std::filesystem::path(PIKORA_SOURCE_DIR) / "tests" / "platform" / "data";
}

}  // namespace pk::test
