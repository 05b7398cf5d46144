/*
 * Keeps one process-wide table from key to factory and builds node trees from it. Instantiate goes
 * through Make and hands the new tree to the parent; InstantiateAsync posts that same call to the
 * main-thread queue.
 */
#include "platform/assets/NodeTemplates.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/scene/Node.h"

namespace pk {
namespace {

std::map<std::string, NodeTemplates::Factory>& Factories() {
    static std::map<std::string, NodeTemplates::Factory> factories;
    return factories;
}

}  // namespace

void NodeTemplates::Register(const std::string& key, Factory factory) {
    // A key registered twice keeps the later factory.
    Factories()[key] = std::move(factory);
}

bool NodeTemplates::Has(const std::string& key) {
    return Factories().count(key) > 0;
}

void NodeTemplates::Clear() {
    Factories().clear();
}

std::unique_ptr<Node> NodeTemplates::Make(const std::string& key) {
    auto found = Factories().find(key);
    if (found == Factories().end()) {
        log::Error("[Assets] no template has the key \"{}\"", key);
        return nullptr;
    }
    return found->second();
}

Node* NodeTemplates::Instantiate(const std::string& key, Node& parent) {
    auto instance = Make(key);
    return instance ? &parent.AddChild(std::move(instance)) : nullptr;
}

void NodeTemplates::InstantiateAsync(const std::string& key, Node& parent, std::function<void(Node*)> done) {
    // Only a weak reference to the parent is kept, since it may be destroyed before the job runs.
    // The key is looked up then too, so a template registered in between is still found.
    MainThread::Post([key, parent = Weak<Node>(&parent), done = std::move(done)] {
        Node* made = parent && !parent->IsDestroying() ? Instantiate(key, *parent) : nullptr;
        if (done) done(made);
    });
}

void NodeTemplates::Release(Node& instance) {
    instance.Destroy();
}

}  // namespace pk
