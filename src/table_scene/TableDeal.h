#pragma once
// The round's cards on the table: the 52 pooled views bound to the round's model cards, the deal
// pile at the dealer, the deal one card a frame to the four seats, and the turning of the human's
// hand face up. Each is a routine of the table bound to the match: once the match is over the deal
// stops before the model deals, and the opening turns the rest of the hand at once.

#include <functional>
#include <string>

#include "model/Card.h"
#include "model/MatchScheduler.h"
#include "platform/async/Routines.h"

namespace pk {

class GameCard;
class SingleGameScene;

class TableDeal {
  public:
    static constexpr double kCardStep = 0.01;
    static constexpr double kAfterDeal = 0.5;
    static constexpr double kOpenStep = 0.06;
    static constexpr double kAfterOpen = 0.6;
    static constexpr double kResumeOpen = 0.5;
    static constexpr double kLessonPause = 0.1;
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
    // From the deal's set-up until the model deals.
    bool Dealing() const { return deal_.IsRunning(); }

  private:
    Task Deal(MatchToken token, bool afterLesson);
    Task Open(CardList order, MatchToken token, std::function<void()> onComplete);
    Task OpenResumed(MatchToken token, std::function<void()> onComplete);
    GameCard* DealCard(int k, std::string& line);
    void FinishDeal();
    void LayOutResumedHand();

    SingleGameScene& scene_;
    RoutineHandle deal_;
};

}  // namespace pk
