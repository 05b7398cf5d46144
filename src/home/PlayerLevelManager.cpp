/*
 * Adds a match's experience to the profile, raises the level step by step, and computes a match's
 * multipliers and experience from its scores, target and bet. OnGameEnd writes each intermediate
 * level and experience before it dispatches the level-up event, so a listener that reads the
 * profile sees the level just reached. The ratio and experience functions only read the game and
 * touch neither the profile nor the curve.
 */
#include "home/PlayerLevelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/EconomyProfile.h"
#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "home/TableConfigPages.h"
#include "model/Game.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

// Stops at the 64-bit limits instead of wrapping. A sum overflows only when both operands have the
// same sign, so the sign of `b` alone tells which limit applies.
std::int64_t SaturatedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

}  // namespace

PlayerLevelManager::PlayerLevelManager(const TableConfigPages& pages, EconomyProfile& profile)
    : config_(pages), profile_(profile) {}

int PlayerLevelManager::OnGameEnd(std::int64_t gainedExp) {
    int level = std::clamp(profile_.PlayerLevel(), 1, kMaxLevel);
    std::int64_t need = GetExpToLevelUp(level);
    log::Info("[PlayerLevel]经验计算前：expToLevelUp[{}], PlayerExp[{}], PlayerLevel[{}]", need,
              profile_.PlayerExp(), profile_.PlayerLevel());
    // Must come before SetPlayerExp below, which overwrites the experience held before this match.
    profile_.SetPlayerExpThisLevel(profile_.PlayerExp());
    // Negative stored or gained experience counts as zero, so the sum starts the loop at zero or
    // more.
    std::int64_t exp =
        SaturatedSum(std::max<std::int64_t>(profile_.PlayerExp(), 0), std::max<std::int64_t>(gainedExp, 0));
    profile_.SetPlayerExp(exp);
    profile_.SetPlayerLevel(level);
    profile_.levelHasUp = false;
    int gained = 0;
    // With a bet of 500 at levels 1 to 3 the needs are 1356, 1387 and 1419. A total of 3000 at
    // level 1 therefore leaves 1644 at level 2 and 257 at level 3, where the loop stops with two
    // levels gained.
    while (exp >= need && level < kMaxLevel) {
        ++level;
        ++gained;
        exp -= need;
        profile_.SetPlayerLevel(level);
        profile_.SetPlayerExp(exp);
        profile_.levelHasUp = true;
        EventBusEx::Instance().Dispatch(PlayerLevelUpEvt{});
        need = GetExpToLevelUp(level);
    }
    log::Info("[PlayerLevel]经验计算后：PlayerExp[{}], PlayerLevel[{}]", profile_.PlayerExp(),
              profile_.PlayerLevel());
    EventBusEx::Instance().Dispatch(PlayerExpUpdateEvt{});
    return gained;
}

int PlayerLevelManager::GetCoinRatio(const Game& game) {
    const float a = static_cast<float>(game.PlayerTotalScore());
    const float b = static_cast<float>(game.OpponentTotalScore());
    // The gap is measured from the higher score, whichever side holds it, so a lost match can also
    // give more than 1.
    return std::min(GameExpConfig::GetExpRatio(std::max(a, b), std::min(a, b)), game.maxMultiple);
}

int PlayerLevelManager::GetGameExpRatio(const Game& game) {
    // A draw or a loss gives 1 whatever the gap, unlike GetCoinRatio.
    if (game.OpponentTotalScore() >= game.PlayerTotalScore()) return 1;
    const int ratio = GameExpConfig::GetExpRatio(static_cast<float>(game.PlayerTotalScore()),
                                                 static_cast<float>(game.OpponentTotalScore()));
    return std::min(ratio, game.maxMultiple);
}

// A target of 100, a win at ratio 2 and a bet of 500 give (2 + 1) x 500 = 1500; a loss gives 2 x
// 500 = 1000.
std::int64_t PlayerLevelManager::GetGameExp(const Game& game) {
    float base = static_cast<float>(game.targetPoint) * 0.02f;
    if (game.PlayerTotalScore() > game.OpponentTotalScore())
        base += static_cast<float>(GetGameExpRatio(game)) * 0.5f;
    return static_cast<std::int64_t>(
        std::nearbyint(static_cast<double>(base * static_cast<float>(game.bet))));
}

// The same formula with the win multiplier held at 1: the win above gives 2.5 x 500 = 1250 here.
int PlayerLevelManager::GetGameExpBase(const Game& game) {
    float base = static_cast<float>(game.targetPoint) * 0.02f;
    if (game.PlayerTotalScore() > game.OpponentTotalScore()) base += 0.5f;
    return static_cast<int>(std::nearbyint(static_cast<double>(base * static_cast<float>(game.bet))));
}

int GameExpInfo::Exp(const Game& game) {
    return game.GetGameOverExp();
}

// The level table ships beside the table pages; its rows are kept for reference, the curve
// itself is computed from the pages.
PlayerLevelManager& PlayerLevelManager::Instance() {
    static PlayerLevelManager manager = [] {
        // Shared() completes its own static first, so the pages are destroyed after the manager
        // whose curve refers to them.
        PlayerLevelManager made(TableConfigPages::Shared(), GameData::Instance());
        if (const auto text = Files::ReadText(AssetFolder::Path("Level.json"))) made.Config().Load(*text);
        return made;
    }();
    return manager;
}

}  // namespace pk
