/*
 * Stores the bots' tree assets by name and ticks the one called "solo" to decide a card. An asset
 * is stored only after a trial build succeeds; the live tree is built from it later, and kept
 * between steps. Trees must be loaded before the first step, which builds the live tree on demand
 * if there is none.
 */
#include "bots/AIManager.h"

#include <filesystem>

#include "bots/BaseTasks.h"
#include "bots/BotTaskRegistry.h"
#include "platform/core/Log.h"

namespace pk {

AIManager::AIManager() {
    instance_ = this;
    log::Debug("场景加载-AIManager Start");
}

AIManager::~AIManager() {
    // Destroying an older manager after a newer one was made must leave the newer one's pointer in
    // place.
    if (instance_ == this) instance_ = nullptr;
}

const bt::TaskRegistry& AIManager::Registry() {
    static const bt::TaskRegistry registry = MakeBotTaskRegistry();
    return registry;
}

bool AIManager::AddTree(bt::TreeAsset asset, std::string* error) {
    std::string why;
    // The tree built here is dropped at once: only the check matters, and a failing asset leaves
    // the stored ones untouched.
    if (!bt::BehaviorTree::Build(asset, Registry(), &why)) {
        if (error) *error = asset.Name() + ": " + why;
        return false;
    }
    trees_.insert_or_assign(asset.Name(), std::move(asset));
    return true;
}

bool AIManager::LoadTrees(const std::string& folder, std::string* error) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        auto asset = bt::TreeAsset::Load(entry.path().string(), error);
        if (!asset || !AddTree(std::move(*asset), error)) return false;
    }
    // A folder that cannot be opened sets ec and skips the loop, so it ends here too.
    if (ec || !trees_.contains("solo")) {
        if (error) *error = "no solo tree in " + folder;
        return false;
    }
    return true;
}

const bt::TreeAsset* AIManager::FindTree(const std::string& name) const {
    auto it = trees_.find(name);
    return it == trees_.end() ? nullptr : &it->second;
}

bool AIManager::UpdateGameMode() {
    const bt::TreeAsset* solo = FindTree("solo");
    std::string error;
    aiTree_ = solo ? bt::BehaviorTree::Build(*solo, Registry(), &error) : nullptr;
    if (!aiTree_) log::Error("[AI] the solo tree cannot be built: {}", solo ? error : "not loaded");
    return aiTree_ != nullptr;
}

void AIManager::Step(Player player, Result onComplete) {
    // Stored before the tick, because the answer arrives during it. When no tree can be built,
    // Step returns without calling it.
    aiComplete_ = std::move(onComplete);
    if (!aiTree_ && !UpdateGameMode()) return;
    aiTree_->SetVariable("PlayerType", SharedPlayer(player));
    aiTree_->Tick();
}

void AIManager::AIResult(const CardPtr& toPlay) {
    if (aiComplete_) aiComplete_(toPlay);
}

}  // namespace pk
