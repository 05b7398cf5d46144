/*
 * Produces the 13 card ids of the human's hand. The level strategy is the way in: a player with
 * fewer than four recorded rounds gets the new player's hand, otherwise a hand type is drawn by
 * the level's weights, then one strategy from that type's list. A profile strategy draws its
 * spades first and fills up from the other suits, while the random one draws from both sets
 * together. Both build their card groups afresh for a hand, because drawing removes cards from
 * them.
 */
#include "model/ShuffleStrategies.h"

#include <fmt/format.h>

#include "foundation/RandomUtils.h"
#include "model/GameRuleCommon.h"
#include "model/PlayerProgress.h"
#include "model/ShuffleUtils.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Log.h"

namespace pk {

const char* ShuffleTypeName(EShuffleType type) {
    constexpr const char* names[] = {"GOOD", "MID", "BAD", "RANDOM", "NEW"};
    return names[static_cast<int>(type)];
}

const char* LevelTypeName(ELevelType type) {
    constexpr const char* names[] = {"_1", "_2", "_3", "_4", "_5", "_6", "_7", "_8", "_9", "RANDOM", "NEW"};
    return names[static_cast<int>(type)];
}

// The spades stand in front and the other suits behind. With s = 5 the spades fill places 0 to 4,
// next is 5, and 8 other cards follow.
std::vector<int> DeckDistributionShuffle::PlayerShuffle() {
    const int s = RandomUtils::Int(spadeMinNum, spadeMaxNum + 1);
    std::vector<int> hand;
    CardGroups spades = ShuffleUtils::SpadeCardTypeCards();
    int next = ShuffleUtils::FillCard(hand, 0, s, spades, spadeCardTypeWeight);
    CardGroups others = ShuffleUtils::OtherCardTypeCards();
    ShuffleUtils::FillCard(hand, next, 13 - s, others, otherCardTypeWeight);
    return hand;
}

std::string DeckDistributionShuffle::Describe() const {
    auto& w = spadeCardTypeWeight;
    return fmt::format("Spade[{}, {}], Weight[{}, {}, {}, {}]", spadeMinNum, spadeMaxNum, w[0], w[1], w[2],
                       w[3]);
}

std::vector<int> RandomShuffle::PlayerShuffle() {
    CardGroups spades = ShuffleUtils::SpadeCardTypeCards();
    CardGroups others = ShuffleUtils::OtherCardTypeCards();
    std::vector<std::vector<int>> all;
    for (auto& g : spades) all.push_back(g);
    for (auto& g : others) all.push_back(g);
    std::vector<int> hand;
    ShuffleUtils::FillCard(hand, 0, 13, all);
    return hand;
}

std::vector<int> NewPlayerShuffle::PlayerShuffle() {
    // Filling in 1 to 52 again keeps the order left by an earlier hand from carrying over.
    for (int k = 0; k < 52; ++k) all[k] = k + 1;
    GameRuleCommon::SinglePalyerCards(all);
    return std::vector<int>(all.begin(), all.begin() + 13);
}

LevelDistributionShuffleStrategy::LevelDistributionShuffleStrategy() {
    auto profile = [](ELevelType level, int min, int max, std::array<int, 4> w) {
        return std::make_unique<DeckDistributionShuffle>(level, min, max, w);
    };
    // The list index is the EShuffleType value, which PlayerShuffle relies on.
    auto& good = allLevelShuffle[0];
    good.push_back(profile(ELevelType::_1, 7, 9, {50, 25, 20, 5}));
    good.push_back(profile(ELevelType::_2, 7, 9, {40, 30, 20, 10}));
    auto& mid = allLevelShuffle[1];
    // Weight 0 shuts out the small cards. The other three groups hold 9 spades, enough for the 6
    // this profile may ask for; a new profile needs such a margin too.
    mid.push_back(profile(ELevelType::_3, 4, 6, {50, 30, 20, 0}));
    mid.push_back(profile(ELevelType::_4, 4, 6, {40, 25, 25, 10}));
    mid.push_back(profile(ELevelType::_5, 4, 6, {30, 30, 30, 10}));
    mid.push_back(profile(ELevelType::_6, 4, 6, {25, 30, 30, 15}));
    auto& bad = allLevelShuffle[2];
    bad.push_back(profile(ELevelType::_7, 2, 3, {60, 0, 20, 20}));
    bad.push_back(profile(ELevelType::_8, 1, 2, {10, 50, 20, 20}));
    bad.push_back(profile(ELevelType::_9, 1, 2, {0, 30, 30, 40}));
    allLevelShuffle[3].push_back(std::make_unique<RandomShuffle>());
}

// Each row adds up to 100, and just MID and RANDOM shift: from level 4 to 5, MID falls from 65 to
// 60 and RANDOM rises from 25 to 30.
std::array<int, 4> LevelDistributionShuffleStrategy::WeightsForLevel(int level) {
    if (level <= 4) return {5, 65, 5, 25};
    if (level <= 9) return {5, 60, 5, 30};
    if (level <= 19) return {5, 55, 5, 35};
    if (level <= 29) return {5, 50, 5, 40};
    return {5, 40, 5, 50};
}

std::vector<int> LevelDistributionShuffleStrategy::PlayerShuffle() {
    if (SpadeStatistic::Instance().TotalRoundCount() < 4) {
        log::Debug("[Shuffle] 当前发牌类型为：{}", ShuffleTypeName(EShuffleType::NEW));
        return newPlayerShuffle.PlayerShuffle();
    }
    const int level = progress ? progress->PlayerLevel() : 1;
    const auto weights = WeightsForLevel(level);
    const int type = RandomUtils::RandomByWeight(std::span<const int>(weights));
    auto& list = allLevelShuffle[type];
    IPlayerShuffle& strategy = *list[RandomUtils::Int(static_cast<int>(list.size()))];
    log::Debug("[Shuffle] 玩家等级为{}，发牌类型为：{}，难度为：{}: {}", level,
               ShuffleTypeName(EShuffleType(type)), LevelTypeName(strategy.Level()), strategy.Describe());
    return strategy.PlayerShuffle();
}

}  // namespace pk
