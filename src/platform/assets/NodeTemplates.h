#pragma once
// Templates of the catalogue: node trees built in code, registered by key ("ScoreDialog"), made on
// request under a parent and released by destroying the instance.

#include <functional>
#include <memory>
#include <string>

namespace pk {

class Node;

class NodeTemplates {
  public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    static void Register(const std::string& key, Factory factory);
    static bool Has(const std::string& key);
    static void Clear();

    // A new instance, not yet in any scene; nothing (after an error line) for an unknown key.
    static std::unique_ptr<Node> Make(const std::string& key);
    // A new instance as the last child of `parent`.
    static Node* Instantiate(const std::string& key, Node& parent);
    // The same on a later frame, through the main-thread queue; `done` gets nothing when the key is
    // unknown or the parent was destroyed meanwhile.
    static void InstantiateAsync(const std::string& key, Node& parent, std::function<void(Node*)> done);
    // Destroys the instance at the end of the frame.
    static void Release(Node& instance);
};

}  // namespace pk
