#pragma once
// A behaviour tree as written in its file:
//   { "name": "solo",
//     "variables": { "PlayerType": "SharedPlayer" },
//     "root": { "task": "Selector", "children": [ { "subtree": "Leading" }, ... ] },
//     "subtrees": { "Leading": { "task": "Sequence", "children": [ ... ] } } }
// A task object names its class in "task" and sets its fields by name; "comment" is free text.
// { "subtree": NAME } stands for a copy of the named sub-tree in place, sharing the variables.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace pk::bt {

class TreeAsset {
  public:
    // Nullopt with `error` set when the text is not a tree.
    static std::optional<TreeAsset> Parse(std::string_view text, std::string* error);
    static std::optional<TreeAsset> Load(const std::string& path, std::string* error);

    const std::string& Name() const { return name_; }
    const nlohmann::json& Json() const { return json_; }

  private:
    std::string name_;
    nlohmann::json json_;
};

}  // namespace pk::bt
