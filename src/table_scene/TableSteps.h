#pragma once
// The table's answer to every step change of the model: it lights the seat on turn and starts the
// actor (a bot's decision, the human's bid panel or his playable cards), collects a finished trick
// and gives the lead, redeals after bids of eight or less, ends a round early on bids of nine and
// hands a played-out round to scoring. Each event starts an independent handler that reads the
// model as it runs; every wait belongs to the match, so nothing acts once the match is over. The
// bots that it starts come back to it for their seat panels, the timer and their card's flight.

#include <functional>
#include <string>
#include <vector>

#include "bots/BotTable.h"
#include "foundation/Events.h"
#include "model/Card.h"

namespace pk {

class GameCard;
class SingleGameScene;

class TableSteps : public BotTable {
  public:
    static constexpr double kCollectPause = 0.5;
    static constexpr double kScorePause = 0.5;
    static constexpr double kHintPause = 2.0;
    static constexpr double kSlidePause = 0.2;
    static constexpr double kLessonPause = 0.1;
    static constexpr float kHandSlide = 200;

    explicit TableSteps(SingleGameScene& scene) : scene_(scene) {}

    void OnStep(const GameStepChangeEvt&);
    // Ends the flights of a trick being collected: the cards vanish at the winner at once and their
    // landings do nothing (undo, a cleared round).
    void EndCollection();
    bool Collecting() const { return !collecting_.empty(); }

    // ---- what the bots ask of the table
    bool IsActive() const override;
    void UpdateBidScore(Player seat) override;
    void SayBid(Player seat, int bid) override;
    void StopTurnTimer() override;
    void FlyToTrick(Player seat, const CardPtr& card, std::function<void()> landed) override;
    void DimCard(const CardPtr& card) override;
    std::vector<std::string> Avatars(bool male) const override;
    std::string PlayerAvatar() const override;

  private:
    void LogCardOrder() const;
    void OnFinish();
    void OnTrickFinish();
    void Collect();
    void OnCollected();
    void OnReshuffle();
    void Redeal();
    void OnEndRoundBid9();
    void OnActorStep();
    void BotTurn(Player seat);
    void HumanBid();
    void HumanPlay();
    void OpenHumanPlay();
    void TutorialPick(CardPtr chosen);

    SingleGameScene& scene_;
    std::vector<GameCard*> collecting_;
    Player collectWinner_ = Player::Player;
    int landed_ = 0;
    int collection_ = 0;
};

}  // namespace pk
