#pragma once
// The experience items of a round: conditions on the human's newest round score, each with a name
// and a score. Only the level-experience dialog shows them, and no match opens it; nothing pays
// them. An evaluation that misses its condition clears ItemReach and keeps the last name and score.

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/base/GameBehaviour.h"

namespace pk {

class Game;

class IExpCalculator {
  public:
    virtual ~IExpCalculator() = default;
    virtual bool ItemReach() const = 0;
    virtual const std::string& ItemName() const = 0;
    virtual int ItemScore() const = 0;
    // The name in the player's language.
    virtual std::string ItemText() const = 0;
    virtual void CalculateItem(const Game& game) = 0;
};

template <class T>
class BaseExpItem : public IExpCalculator, public Singleton<T> {
  public:
    bool ItemReach() const override { return reach_; }
    const std::string& ItemName() const override { return name_; }
    int ItemScore() const override { return score_; }
    std::string ItemText() const override;

  protected:
    // `textKey` names the text shown for the item; a count of 0 or more goes into its {0}.
    void Reached(std::string name, int score, std::string textKey, int count = -1) {
        reach_ = true;
        name_ = std::move(name);
        score_ = score;
        textKey_ = std::move(textKey);
        count_ = count;
    }
    void Missed() { reach_ = false; }

  private:
    bool reach_ = false;
    std::string name_;
    int score_ = 0;
    std::string textKey_;
    int count_ = -1;
};

template <class T>
std::string BaseExpItem<T>::ItemText() const {
    return count_ < 0 ? GameBehaviour::Language(textKey_) : GameBehaviour::LanFormat(textKey_, count_);
}

// Always met: 15 for the match's last round ("Game Complete"), else 10 ("Round Complete").
class CompleteExp : public BaseExpItem<CompleteExp> {
  public:
    void CalculateItem(const Game& game) override;
};
// A bid above 0 made: 10 when exactly ("bid met without bags"), else 5 ("bid met").
class BidMetExp : public BaseExpItem<BidMetExp> {
  public:
    void CalculateItem(const Game& game) override;
};
// Bids made two or more rounds in a row at this match length: 5 ("bid met streak N").
class BidStreakExp : public BaseExpItem<BidStreakExp> {
  public:
    void CalculateItem(const Game& game) override;
};
// A nil bid with no trick: 10 when blind ("successful blind nil"), else 5 ("successful nil").
class NilExp : public BaseExpItem<NilExp> {
  public:
    void CalculateItem(const Game& game) override;
};

class GameExpItems : public Singleton<GameExpItems> {
  public:
    GameExpItems();
    // Evaluates every item in order: complete, bid met, bid streak, nil.
    void Calculate(const Game& game);
    // The items met at the last evaluation, in order.
    std::vector<IExpCalculator*> ActiveItem() const;
    const std::vector<IExpCalculator*>& Items() const { return items; }

    std::vector<IExpCalculator*> items;
};

}  // namespace pk
