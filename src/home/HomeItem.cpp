/*
 * Holds one table's settings and shows its tile as locked, unlocking or open. SetData stores the
 * values and derives the look from the player's level, while SetLock and ShowUnlockAnime force a
 * locked look and then play it away. ShowLocked and ShowOpen set the button, veil, padlock and
 * captions together, and both first stop a running unlock sequence so that its completion cannot
 * overwrite the new look.
 */
#include "home/HomeItem.h"

#include "foundation/DelayManager.h"
#include "foundation/GameData.h"
#include "foundation/NumberTransfer.h"
#include "foundation/sound/GameAudios.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

void HomeItem::SetData(Game::GameMode mode, Game::NorvaneMode length, int betValue, int target, int multiple,
                       int level) {
    gameMode = mode;
    norvaneMode = length;
    bet = betValue;
    targetPoint = target;
    maxMultiple = multiple;
    unlockLevel = level;
    if (Label* text = betTxt.Get()) text->SetText(NumberTransfer::TransferToString(bet));
    if (Label* text = levelTxt.Get())
        text->SetText(
            FormatComposite("{0} <color=#FFF260>{1}</color>", {Language("level"), std::to_string(level)}));
    InitItemState();
}

bool HomeItem::InitItemState() {
    // Reaching the unlock level is enough: with unlockLevel 5, level 4 is locked and level 5 is
    // open. Either branch ends a running unlock animation and jumps to the final look.
    if (GameData::Instance().PlayerLevel() < unlockLevel)
        ShowLocked();
    else
        ShowOpen();
    return true;
}

void HomeItem::SetLock() {
    ShowLocked();
}

void HomeItem::ShowLocked() {
    SafeKill(unlockSeq_);
    look_ = Look::Locked;
    if (Button* button = btn.Get()) button->SetInteractable(false);
    SafeActive(bgMask.Get(), true);
    SafeActive(lockMark.Get(), true);
    // A stopped unlock animation can leave the padlock swollen or shrunk, so its size is reset.
    if (Node* lock = lockMark.Get()) lock->SetLocalScale(1);
    if (Label* text = levelTxt.Get()) SafeActive(&text->GetNode(), true);
    // The opening level takes the bet caption's place under the veil.
    SafeActive(betCaption.Get(), false);
}

void HomeItem::ShowOpen() {
    SafeKill(unlockSeq_);
    look_ = Look::Open;
    if (Button* button = btn.Get()) button->SetInteractable(true);
    SafeActive(bgMask.Get(), false);
    SafeActive(lockMark.Get(), false);
    if (Label* text = levelTxt.Get()) SafeActive(&text->GetNode(), false);
    SafeActive(betCaption.Get(), true);
}

// The padlock swells and shakes open, then tile and text light up.
void HomeItem::ShowUnlockAnime() {
    SafeKill(unlockSeq_);
    // IsLocked stays true in this look until the sequence completes.
    look_ = Look::Unlocking;
    Node* lock = lockMark.Get();
    // With no padlock there is nothing to animate, and the tile opens at once.
    if (!lock) {
        ShowOpen();
        return;
    }
    Weak<HomeItem> self(this);
    unlockSeq_ = Tweens::Sequence();
    // Of the 0.8 seconds, the swelling takes 0.32 and the shaking and shrinking 0.24 each.
    unlockSeq_.Append(Tweens::Scale(*lock, 1.3f, kUnlockSeconds * 0.4f))
        .Append(Tweens::ShakeRotation(*lock, {0, 0, 18}, kUnlockSeconds * 0.3f))
        .Append(Tweens::Scale(*lock, 0.0f, kUnlockSeconds * 0.3f).SetEase(Ease::InBack))
        .OnComplete([self] {
            if (HomeItem* item = self.Get()) item->Unlocked();
        })
        .SetOwner(GetNode().GetLifetime());
    GameAudios::Play("礼花.mp3", 1);
}

void HomeItem::Unlocked() {
    ShowOpen();
    // The animation ended at scale 0. ShowOpen has already hidden the padlock, so restoring its
    // size is not seen, and a later lock shows it whole.
    if (Node* lock = lockMark.Get()) lock->SetLocalScale(1);
    Tweens::PunchScale(GetNode(), {0.08f, 0.08f, 0}, 0.3f);
}

void HomeItem::OnBtnClick() {
    if (Button* button = btn.Get()) button->SetInteractable(false);
    Weak<HomeItem> self(this);
    // The look is worked out again from the player's level instead of simply enabling the button,
    // so a tile below its unlock level ends up locked. The weak reference covers a tile removed
    // during the wait.
    DelayManager::DelayCallBack(kTapGuardSeconds, [self] {
        if (HomeItem* item = self.Get()) item->InitItemState();
    });
}

void HomeItem::OnRemove() {
    SafeKill(unlockSeq_);
}

}  // namespace pk
