#pragma once
// The panels that celebrate a level gained, after the result screen: the level bonus (collected,
// or doubled by a video), then the new free-coin income, then the tables newly opened when a new
// unlock threshold was reached. The chain ends in the table's replay, or its way home when the
// player left the result screen by Home (or leaves the unlock panel by its Home button).
//
// The bonus was owed by a record of its own when the match was booked; collecting pays that record
// (with its double, owed by another once the video has been watched) and counts exactly that in on
// the panel's own counter. Nothing else that is owed is paid here.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/EconomyProfile.h"
#include "foundation/dialog/BaseDialog.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class CanvasGroup;
class CoinCountView;
class Image;
class Label;

class LevelUpChain {
  public:
    // Where the chain ends: the next match at the same table, or the home screen. Set by whoever
    // owns the table; unset, the chain ends on the home screen.
    static inline std::function<void()> tryPlayGame;
    static inline std::function<void()> tryExitGame;

    // Opens the level-up panel for the level the player has reached; it pays the bonus owed by the
    // record `bonusOwed`.
    static void Start(std::int64_t gameBet, OwedId bonusOwed);
    // The last panel's way out: home when asked (or when the result screen was left by Home).
    static void End(bool exit);
};

class LevelUpPanel : public BaseDialog {
  public:
    static constexpr float kNextPanelWait = 0.5f;

    Weak<CoinCountView> coinCountView;
    Weak<Node> starRect, lightRect, ribbonRect, coinRect, levelRect, rewardCoinRect;
    Weak<Node> topRightObj, videoBtnObj;
    Weak<CanvasGroup> btnCanvasGroup;
    Weak<Label> CoinText, levelText;
    Weak<Button> collectBtn, videoBtn;
    Weak<Node> confetti, coinSparkles;

    void ShowAnime(std::int64_t gameBet, OwedId bonusOwed);
    void OnCollectBtnClick();
    void OnRewardBtnClick();

    std::int64_t Bonus() const;
    bool Credited() const { return credited_; }
    bool ButtonsTouchable() const;

    static void RegisterTemplate();

  protected:
    void OnCreate() override;

  private:
    void BeforeAnime();
    void SetButtonsTouchable(bool on);
    void OnRewardCoin(bool doubled);
    void OpenNextPanel();

    std::int64_t gameBet_ = 0;
    OwedId bonusOwed_ = 0;
    bool credited_ = false;
    SequenceHandle anime_;
};

class IncomePanel : public BaseDialog {
  public:
    Weak<Node> pigRect, lightRect, ribbonRect, coinRect;
    Weak<Node> topRightObj;
    Weak<Label> CoinText;
    Weak<Button> emptyBtn;

    void ShowAnime(std::int64_t gameBet);
    void HideAnime();

    static void RegisterTemplate();

  protected:
    void OnCreate() override;

  private:
    void OpenNextPanel();

    std::int64_t gameBet_ = 0;
    bool leaving_ = false;
};

class UnlockPanel : public BaseDialog {
  public:
    static constexpr float kItemPopScale = 1.03f;

    Weak<Node> lightRect, ribbonRect;
    Weak<Button> emptyBtn, exitBtn;
    Weak<Label> tipText;
    std::array<Weak<Node>, 4> unlockItemRects;
    std::array<Weak<Image>, 4> unlockCards, unlockSpades, unlockRound;
    std::array<Weak<Label>, 4> unlockCoins, unlockRoundTxt;

    // The newly reached unlock indices, in ascending order; shows the tables of the highest.
    void ShowAnime(const std::vector<int>& unlockIndexs);
    void HideAnime();
    void OnExitBtnClick();

    int ShownIndex() const { return shownIndex_; }

    static void RegisterTemplate();

  protected:
    void OnCreate() override;

  private:
    void UpdateUnlockItem(int index);
    void Leave(bool exit);

    int shownIndex_ = -1;
    bool leaving_ = false;
};

}  // namespace pk
