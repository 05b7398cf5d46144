#pragma once
// The panel on which the human makes his bid. The step handler shows it when the bid reaches
// him; it blocks touches for its first second, preselects the hand's suggested bid when the
// setting asks for it, and for a player with three wins or more runs a 60 s bar after which the
// suggestion is bid for him. Confirming writes the bid into the model, which moves the bidding on.

#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"

namespace pk {

class Button;
class Image;
class Label;
class Toggle;
class ToggleGroup;

class BidUI : public GameBehaviour {
  public:
    static constexpr int kMaxBid = 13;
    static constexpr int tutorialScore = 6;
    static constexpr float kOpenBlock = 1;
    static constexpr float kBarSeconds = 60;
    // The bar's width, which it slides out of view over the 60 s.
    static constexpr float kBarTravel = 400;
    // A player with fewer wins bids without a time bar.
    static constexpr int kWinsForTimeBar = 3;
    static constexpr float kNoBar = 100;

    // scores[i] is the toggle of a bid of i; there is none for 0.
    std::vector<Weak<Toggle>> scores;
    std::vector<Weak<Label>> bidTexts;
    Weak<ToggleGroup> group;
    Weak<Button> confirm;
    // The tip: its word and the suggested bid beside it, shown only once this opening has one.
    Weak<Label> confirmText, sugTitle, sugBid;
    Weak<Node> timeBar, onlyHint, notOnlyHint;
    Sprite interactableSprite, chosenSprite;

    int selectedBid = -1;
    // In [0, 100) the bar runs; 100 marks a panel without one; -1 a finished bar.
    float timeCount = -1;
    bool clicked = false;

    void Confirm();
    void SelectBid(int num);
    void ResetBid();
    void SetConfirmEnable(bool enable);
    Node* GuideSelectBid() const;
    Node* GuideConfirm() const;
    // The toggle of `bid` shows as chosen.
    bool IsChosen(int bid) const;
    bool Blocking() const { return blocking_; }

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

  private:
    void OnToggle(int bid, bool on);
    void AfterOpening();
    void Preselect(int suggestion);
    void Block(bool block);
    void Tint(int chosen);
    void ShowTip(int suggestion);
    void HideTip();

    bool blocking_ = false;
    // Raised at every opening, so that a wait of an earlier opening does nothing.
    int opening_ = 0;
};

}  // namespace pk
