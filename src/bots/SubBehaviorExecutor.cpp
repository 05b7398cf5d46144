/*
 * Lets one tree run another as a single task. OnStart clones the requested owner variables,
 * borrows a host from the shared pool and has it run the tree; OnUpdate then only reports the
 * status that run left, and OnEnd gives the host back. A host keeps its built tree between loans,
 * so running the same tree on it again skips the build.
 */
#include "bots/SubBehaviorExecutor.h"

#include "bots/AIManager.h"
#include "platform/behavior_tree/FieldReader.h"
#include "platform/core/Log.h"

namespace pk {

bool ActHost::ExecuteBehavior(
    const bt::TreeAsset& behavior,
    const std::vector<std::pair<std::string, std::unique_ptr<bt::SharedVariable>>>& args) {
    // Reuse goes by asset name alone. After a failed build tree_ is null, so the next call tries
    // to build again.
    if (!tree_ || tree_->AssetName() != behavior.Name()) {
        std::string error;
        tree_ = bt::BehaviorTree::Build(behavior, AIManager::Registry(), &error);
        if (!tree_) {
            log::Error("[AI] sub-tree {} cannot be built: {}", behavior.Name(), error);
            return false;
        }
    }
    for (auto& [name, value] : args) tree_->SetVariable(name, *value);
    tree_->Tick();
    return true;
}

BehaviorPool& BehaviorPool::Instance() {
    static BehaviorPool pool;
    return pool;
}

ActHost* BehaviorPool::Spawn() {
    // Despite its name, activeMonos_ lists the idle hosts; hosts_ owns them all, lent or not. The
    // host released last is lent first.
    if (activeMonos_.empty()) {
        log::Debug("[AI]Spawn New");
        hosts_.push_back(std::make_unique<ActHost>());
        return hosts_.back().get();
    }
    log::Debug("[AI]Spawn Cache");
    ActHost* host = activeMonos_.back();
    activeMonos_.pop_back();
    return host;
}

void BehaviorPool::Release(ActHost* host) {
    if (!host) {
        log::Debug("[AI]Release Null");
        return;
    }
    if (host->tree())
        log::Debug("[AI]Release [{}]", host->tree()->AssetName());
    else
        log::Debug("[AI]Release Null Tree");
    activeMonos_.push_back(host);
}

void SubBehaviorExecutor::ReadFields(bt::FieldReader& r) {
    r.Text("subBehavior", subBehavior);
    r.TextList("passArgs", passArgs);
}

void SubBehaviorExecutor::OnStart() {
    std::vector<std::pair<std::string, std::unique_ptr<bt::SharedVariable>>> args;
    // Names the owner tree doesn't have are skipped.
    for (auto& name : passArgs)
        if (bt::SharedVariable* v = Owner().Variable(name)) args.emplace_back(name, v->Clone());
    act = BehaviorPool::Instance().Spawn();
    log::Debug("[AI]Execute [{}]", subBehavior);
    const bt::TreeAsset* asset =
        AIManager::Instance() ? AIManager::Instance()->FindTree(subBehavior) : nullptr;
    // The host is borrowed even when no asset is found, and OnEnd still returns it.
    ran_ = asset && act->ExecuteBehavior(*asset, args);
    if (!asset) log::Error("[AI] no sub-tree named {}", subBehavior);
}

// A host keeps its last tree, so only this run's tree may answer.
bt::Status SubBehaviorExecutor::OnUpdate() {
    return ran_ ? act->tree()->LastStatus() : bt::Status::Failure;
}

void SubBehaviorExecutor::OnEnd() {
    BehaviorPool::Instance().Release(act);
    act = nullptr;
}

}  // namespace pk
