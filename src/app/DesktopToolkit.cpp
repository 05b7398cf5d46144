/*
 * Packs a dotted version name into one integer that orders releases while minor and patch stay
 * below 100.
 */
#include "app/DesktopToolkit.h"

#include <cstdio>

namespace pk {

int DesktopToolkit::CodeOf(const std::string& versionName) {
    int major = 0, minor = 0, patch = 0;
    // Parts not read stay 0, so "1.2" gives 10200.
    if (std::sscanf(versionName.c_str(), "%d.%d.%d", &major, &minor, &patch) < 1) return 0;
    return major * 10000 + minor * 100 + patch;
}

int DesktopToolkit::VersionCode() const {
    return CodeOf(VersionName());
}

}  // namespace pk
