/*
 * Shows one reward on a wheel sector and blinks the sector's overlay. The blink is a single tween
 * sequence, whose handle is kept so that a new blink or the item's removal stops the one still
 * running.
 */
#include "home/wheel/WheelItem.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

void WheelItem::UpdateReward(const LuckyWheel::RewardItem& item) {
    if (Label* text = rewardValue.Get()) text->SetText(std::to_string(item.rewardValue));
    // A weight of 0 is what marks a reward as won, so the mark and the mask are switched together.
    const bool won = item.rewardWeight == 0;
    SafeActive(collected.Get(), won);
    SafeActive(mask.Get(), won);
}

void WheelItem::PlayHitAnimation(std::function<void()> onCompleted) {
    SafeKill(hitSeq_);
    // Held weakly, so a step that fires after the image is gone does nothing.
    Weak<Image> overlay = hitMask;
    auto paint = [overlay](Color color) {
        return [overlay, color] {
            if (Image* image = overlay.Get()) image->SetTint(color);
        };
    };
    // Grey and clear in turn: 0.2, 0.2, 0.1, 0.1, 0.1, 0.2 s.
    const float pauses[] = {0.2f, 0.2f, 0.1f, 0.1f, 0.1f, 0.2f};
    hitSeq_ = Tweens::Sequence();
    // Steps 0, 2 and 4 paint grey, 1, 3 and 5 clear, so the overlay ends clear.
    for (int step = 0; step < 6; ++step)
        hitSeq_.AppendCallback(paint(step % 2 == 0 ? kHitGrey : Color::Clear())).AppendInterval(pauses[step]);
    hitSeq_.AppendCallback([onCompleted] { SafeInvoke(onCompleted); }).SetOwner(GetNode().GetLifetime());
}

void WheelItem::OnRemove() {
    SafeKill(hitSeq_);
}

}  // namespace pk
