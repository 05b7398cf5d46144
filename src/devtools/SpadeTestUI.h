#pragma once
// The bots' developer overlay on the card table: the bid evaluation's log on demand, the bot AI's
// card for the human marked for 3 s, game time paused and resumed, and the three bots' hands
// listed at every step of the match. The table shows it only in test mode.

#include <string>

#include "bots/BotOverlay.h"
#include "model/Card.h"
#include "platform/async/Routines.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class Button;
class Game;
class Label;
class Node;
struct GameStepChangeEvt;

class SpadeTestUI : public Component, public BotOverlay {
  public:
    static constexpr float kHintSeconds = 3;

    // The overlay last created, or nullptr.
    static SpadeTestUI* Instance() { return instance_.Get(); }

    // Set by the layout.
    Weak<Button> openBidStrategy, playerAISuggest, resume, pause;
    Weak<Node> fieldGO;
    Weak<Label> field;
    Weak<Label> playerCards;

    void AddBidStrategyLog(const std::string& log);
    const std::string& BidStrategyLog() const { return bidStrategy_; }
    bool IsOpen() const { return isOpen_; }

    // BotOverlay
    void Clear() override;
    void SetOverlayActive(bool active) override;

    void OpenBidStrategyField();
    // On the human's play turn only: asks the bot AI for his card and marks it for 3 s.
    void OpenAISuggestField();
    void ResumeGame();
    void PauseGame();

    // One line a bot seat: "Opponent1: h2, h9, c12, s1, " (suits hearts to spades, each card
    // followed by ", "). Resets each bot's working set first.
    static std::string HandListing(Game& game);

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRemove() override;

  private:
    void OnStep(const GameStepChangeEvt&);
    void MarkHint(const CardPtr& card);

    static inline Weak<SpadeTestUI> instance_;
    std::string bidStrategy_;
    bool isOpen_ = false;
    bool listening_ = false;
};

}  // namespace pk
