#pragma once
// The game's own version, as the platform toolkit reports it: the name "0.1.0" and the code
// major * 10000 + minor * 100 + patch.

#include "foundation/AppToolkit.h"

namespace pk {

class DesktopToolkit : public AppToolkit {
  public:
    int VersionCode() const override;
    std::string VersionName() const override { return PIKORA_VERSION; }
    static int CodeOf(const std::string& versionName);
};

}  // namespace pk
