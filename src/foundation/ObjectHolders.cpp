/*
 * Implements the keep-alive helpers and the two non-template holders, which settle duplicates as
 * each copy is created.
 */
#include "foundation/ObjectHolders.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace pk {

void KeepAcrossScenes(Node& node) {
    // Climbs to the top first, so the whole tree is kept, not just this node.
    Node* root = &node;
    while (root->Parent()) root = root->Parent();
    World::Instance().KeepAcrossScenes(*root);
}

Node& NewKeptNode(std::string name) {
    return World::Instance().KeptScene().AddRoot(std::move(name));
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must go to free. pk::GameTheme becomes
    // GameTheme.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void KeepFirstObject::OnCreate() {
    if (instance_) {
        GetNode().Destroy();
        return;
    }
    instance_.Reset(this);
    KeepAcrossScenes(GetNode());
}

void KeepLastLiveObject::OnCreate() {
    ++count_;
    if (Node* kept = instance_.Get()) kept->Destroy();
    instance_.Reset(&GetNode());
    KeepAcrossScenes(GetNode());
}

void KeepLastLiveObject::OnRemove() {
    // A replaced copy takes the count from 2 to 1 and must not clear the reference, which already
    // names the newer node.
    if (count_-- == 1) instance_.Reset();
}

}  // namespace pk
