/*
 * Turns text or a file into a TreeAsset: Load reads the whole file and hands it to Parse, which
 * checks only the outer shape, an object with an object under "root"; task names and fields are
 * not looked at here.
 */
#include "platform/behavior_tree/TreeAsset.h"

#include <fstream>
#include <sstream>

namespace pk::bt {

std::optional<TreeAsset> TreeAsset::Parse(std::string_view text, std::string* error) {
    TreeAsset asset;
    // With exceptions off, malformed text comes back as a discarded value.
    asset.json_ = nlohmann::json::parse(text, nullptr, false);
    if (asset.json_.is_discarded() || !asset.json_.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    if (!asset.json_.contains("root") || !asset.json_["root"].is_object()) {
        if (error) *error = "no root task";
        return std::nullopt;
    }
    asset.name_ = asset.json_.value("name", std::string("tree"));
    return asset;
}

std::optional<TreeAsset> TreeAsset::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace pk::bt
