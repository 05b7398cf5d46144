#pragma once
// One table tile: the table's bet and match length, the level that opens it, and its lock. A
// locked tile is darkened, shows its padlock and the level it opens at, and takes no taps.

#include <functional>

#include "foundation/base/GameBehaviour.h"
#include "model/Game.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Button;
class Image;
class Label;

class HomeItem : public GameBehaviour {
  public:
    enum class Look { Locked, Unlocking, Open };

    static constexpr float kTapGuardSeconds = 0.5f;
    static constexpr float kUnlockSeconds = 0.8f;

    Weak<Button> btn;
    Weak<Image> bgImage;
    Weak<Image> spadeImage;  // the column's motif, over the middle of the table
    Weak<Node> bgMask;
    Weak<Label> betTxt;
    Weak<Node> betCaption;
    Weak<Label> levelTxt;
    Weak<Image> flagImg;
    Weak<Label> roundTxt;
    Weak<Node> lockMark;

    Game::GameMode gameMode = Game::GameMode::SOLO;
    Game::NorvaneMode norvaneMode = Game::NorvaneMode::Round3;
    int bet = 0;
    int targetPoint = 0;
    int unlockLevel = 0;
    int maxMultiple = 1;

    void SetData(Game::GameMode mode, Game::NorvaneMode length, int betValue, int target, int multiple,
                 int level);
    // Locked below the unlock level, open from it on. Answers true.
    bool InitItemState();
    // Locked whatever the level, until the unlock animation has played.
    void SetLock();
    void ShowUnlockAnime();
    void Unlocked();
    // Blocks a second tap for half a second, then recomputes the lock.
    void OnBtnClick();

    Look CurrentLook() const { return look_; }
    bool IsLocked() const { return look_ != Look::Open; }

  protected:
    void OnRemove() override;

  private:
    void ShowLocked();
    void ShowOpen();

    Look look_ = Look::Locked;
    SequenceHandle unlockSeq_;
};

}  // namespace pk
