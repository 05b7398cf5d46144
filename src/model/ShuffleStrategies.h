#pragma once
// The hand strategies of the human's 13 cards: deck profiles by weight, a uniformly random hand,
// the new player's hand, and the strategy that picks one by the player's rounds and level.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace pk {

class PlayerProgress;

enum class EShuffleType { GOOD = 0, MID = 1, BAD = 2, RANDOM = 3, NEW = 4 };
enum class ELevelType { _1 = 0, _2, _3, _4, _5, _6, _7, _8, _9, RANDOM, NEW };

const char* ShuffleTypeName(EShuffleType type);
const char* LevelTypeName(ELevelType type);

class IPlayerShuffle {
  public:
    virtual ~IPlayerShuffle() = default;
    virtual std::vector<int> PlayerShuffle() = 0;
    virtual ELevelType Level() const = 0;
    virtual std::string Describe() const = 0;
};

class DeckDistributionShuffle : public IPlayerShuffle {
  public:
    DeckDistributionShuffle(ELevelType level, int spadeMin, int spadeMax, std::array<int, 4> weights)
        : spadeMinNum(spadeMin),
          spadeMaxNum(spadeMax),
          spadeCardTypeWeight(weights),
          otherCardTypeWeight(weights),
          levelType(level) {}
    std::vector<int> PlayerShuffle() override;
    ELevelType Level() const override { return levelType; }
    std::string Describe() const override;

    int spadeMinNum;
    int spadeMaxNum;
    std::array<int, 4> spadeCardTypeWeight;
    std::array<int, 4> otherCardTypeWeight;
    ELevelType levelType;
};

class RandomShuffle : public IPlayerShuffle {
  public:
    std::vector<int> PlayerShuffle() override;
    ELevelType Level() const override { return ELevelType::RANDOM; }
    std::string Describe() const override { return "Random"; }
};

class NewPlayerShuffle : public IPlayerShuffle {
  public:
    std::vector<int> PlayerShuffle() override;
    ELevelType Level() const override { return ELevelType::NEW; }
    std::string Describe() const override { return "New"; }
    std::array<int, 52> all{};
};

class LevelDistributionShuffleStrategy : public IPlayerShuffle {
  public:
    LevelDistributionShuffleStrategy();
    std::vector<int> PlayerShuffle() override;
    ELevelType Level() const override { return ELevelType::RANDOM; }
    std::string Describe() const override { return "Level"; }

    // Hand-type weights (GOOD, MID, BAD, RANDOM) for a player level.
    static std::array<int, 4> WeightsForLevel(int level);
    // The player's level comes from the profile; level 1 while none is set.
    static inline const PlayerProgress* progress = nullptr;

    std::array<std::vector<std::unique_ptr<IPlayerShuffle>>, 4> allLevelShuffle;
    NewPlayerShuffle newPlayerShuffle;
};

}  // namespace pk
