/*
 * Derives both folders from the asset root, so the catalogue moves with it.
 */
#include "foundation/base/Constants.h"

#include "platform/assets/AssetFolder.h"

namespace pk {

namespace {
constexpr const char* kCatalogueFolder = "catalogue";
}

std::string Constants::BuildPath() {
    return AssetFolder::Path("").lexically_normal().generic_string();
}

std::string Constants::LoadPath() {
    // Trailing slashes go first: "a/b/" becomes "a/b/catalogue", without a doubled slash.
    std::string base = BuildPath();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + kCatalogueFolder;
}

}  // namespace pk
