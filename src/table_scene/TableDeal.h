#pragma once
// The round's cards on the table: the 52 pooled views bound to the round's model cards, the deal
// pile at the dealer, the deal one card a frame to the four seats, and the turning of the human's
// hand face up. Every wait belongs to the match: once it is over the deal stops before the model
// deals, and the opening turns the rest of the hand at once.

#include <functional>

#include "model/Card.h"

namespace pk {

class SingleGameScene;

class TableDeal {
  public:
    static constexpr double kCardStep = 0.01;
    static constexpr double kAfterDeal = 0.5;
    static constexpr double kOpenStep = 0.06;
    static constexpr double kAfterOpen = 0.6;
    static constexpr double kResumeOpen = 0.5;
    static constexpr float kPileShadow = 0.15f;
    static constexpr float kDealtShadow = 0.45f;

    explicit TableDeal(SingleGameScene& scene) : scene_(scene) {}

    void MapCardAndGameCard();
    void InitCardsLayout();
    void DealAnimation();
    void OpenCards(std::function<void()> onComplete);
    // The resumed hand: turned up and fanned from the middle, then `onComplete` after 0.5 s.
    void PlayOpenCards(std::function<void()> onComplete);
    void UpdateSibling(const CardList& cards);

  private:
    void DealMove();
    void ShowPile(int index);
    void DealNext();
    void FinishDeal();
    void OpenNext(CardList order, std::size_t index, std::function<void()> onComplete);

    SingleGameScene& scene_;
    std::string dealLog_;
    int dealt_ = 0;
};

}  // namespace pk
