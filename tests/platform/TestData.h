#pragma once
// The files the platform tests read, beside their sources.

#include <filesystem>

namespace pk::test {

inline std::filesystem::path PlatformTestData() {
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

}  // namespace pk::test
