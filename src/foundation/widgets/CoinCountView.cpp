/*
 * Shows a coin balance and animates additions to it. StartAddCoinAnim sets the number back,
 * launches the icons through FlyIcons and lets TextChangeAnime count up once the first flight time
 * has passed. While counting_ is set, coin events and reactivation leave the number alone, so the
 * profile's balance does not overwrite a running count. Icons and count run on separate sequences,
 * so the count goes ahead even when no icon can fly.
 */
#include "foundation/widgets/CoinCountView.h"

#include <algorithm>

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "foundation/motion/PathTweens.h"
#include "platform/core/Culture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace pk {

void CoinCountView::SetCoinCount(std::int64_t n) {
    coinCount_ = n;
    if (Label* text = coinCountTxt.Get()) text->SetText(Culture::Device().FormatGrouped(n));
}

void CoinCountView::UpdateCoinCount() {
    SetCoinCount(GameData::Instance().CoinCount());
}

void CoinCountView::StartAddCoinAnim(const Node& start, std::int64_t add,
                                     std::function<void()> completeAction, int) {
    // The balance already includes the coins: at 1500 with add 200 the view drops to 1300 and
    // counts back up to 1500.
    const std::int64_t balance = GameData::Instance().CoinCount();
    // The counter stands on the old balance until the coins land, even if it follows the profile.
    SetCoinCount(balance - add);
    counting_ = true;
    Node* layer = rtf.Get();
    Node* icon = coinRtf.Get();
    if (layer && icon) FlyIcons(*layer, *icon, std::vector<const Node*>(IconsFor(add, 10), &start), {});
    TextChangeAnime(balance - add, add, kFlightSeconds, std::move(completeAction));
}

int CoinCountView::IconsFor(std::int64_t amount, std::int64_t per) {
    // With per 10, an amount of 5 still gives one icon, 35 gives three and 200 is capped at five.
    // per must not be zero.
    return static_cast<int>(std::clamp<std::int64_t>(amount / per, 1, kMaxIcons));
}

void CoinCountView::FlyIcons(Node& layer, Node& icon, const std::vector<const Node*>& starts,
                             std::function<void()> onFirstLanded) {
    // The limit applies to the list before null entries are skipped, so a null among the first
    // five uses up a place.
    const int icons = static_cast<int>(std::min<std::size_t>(starts.size(), kMaxIcons));
    int flown = 0;
    for (int i = 0; i < icons; ++i) {
        if (!starts[i]) continue;
        // Numbering by icons flown rather than by list position leaves no gap in the delays after
        // a null start, and gives the callback to the first real copy.
        FlyIcon(layer, icon, *starts[i], flown, flown == 0 ? onFirstLanded : nullptr);
        ++flown;
    }
    if (flown == 0 && onFirstLanded) onFirstLanded();
}

void CoinCountView::FlyIcon(Node& layer, Node& icon, const Node& start, int index,
                            std::function<void()> landed) {
    // The copy becomes a child of layer and moves in its local space, so both ends are converted
    // first.
    const Vec3 from = layer.InverseTransformPoint(start.WorldPosition());
    const Vec3 to = layer.InverseTransformPoint(icon.WorldPosition());
    // The corner above the start pulls the line into an arc that rises first and lands level.
    BsrPath3PointsBuild builder(kPathSegments);
    builder.UpdatePath({from, Vec3{from.x, to.y, to.z}, to});
    Node& copy = layer.AddChild(icon.Clone());
    copy.SetName("flyingIcon");
    copy.SetAnchor({0.5f, 0.5f});
    copy.SetSizeDelta(start.SizeDelta());
    copy.SetLocalPosition(from);
    Weak<Node> flying(&copy);
    auto seq = Tweens::Sequence();
    // Copies leave one after another: index 2 waits 0.1 seconds. Join makes the resize run
    // alongside the flight.
    seq.AppendInterval(static_cast<float>(index) * kIconDelay)
        .Append(Tweens::Path(copy, builder.GetPath(), kFlightSeconds))
        .Join(Tweens::Size(copy, icon.SizeDelta(), kFlightSeconds))
        .OnComplete([flying, landed = std::move(landed)] {
            if (Node* node = flying.Get()) node->Destroy();
            if (landed) landed();
        })
        .SetUnscaled();
}

void CoinCountView::TextChangeAnime(std::int64_t from, std::int64_t add, float delay,
                                    std::function<void()> completeAction) {
    // A count still running would go on writing its own numbers over the new one.
    SafeKill(countSeq_);
    // Below ten coins the integer step would be 0, so the final number is set at once, without the
    // delay.
    if (add > -10 && add < 10) {
        counting_ = false;
        SetCoinCount(from + add);
        SafeInvoke(completeAction);
        return;
    }
    counting_ = true;
    // The division drops the remainder: adding 57 gives steps of 5 that reach 50, and the closing
    // callback then sets the exact total.
    const std::int64_t step = add / kCountSteps;
    Weak<CoinCountView> self(this);
    countSeq_ = Tweens::Sequence();
    countSeq_.AppendInterval(delay);
    for (int k = 1; k <= kCountSteps; ++k) {
        countSeq_.AppendInterval(kCountStepSeconds).AppendCallback([self, from, step, k] {
            if (CoinCountView* view = self.Get()) view->SetCoinCount(from + k * step);
        });
    }
    countSeq_
        .AppendCallback([self, from, add, completeAction] {
            CoinCountView* view = self.Get();
            if (!view) return;
            // Cleared before completeAction runs, so that a coin update sent from there is no
            // longer held back.
            view->counting_ = false;
            view->SetCoinCount(from + add);
            SafeInvoke(completeAction);
        })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

void CoinCountView::OnCreate() {
    EventBusEx::Instance().AddListener(this, &CoinCountView::OnCoinUpdate);
}

void CoinCountView::OnActivate() {
    // Refreshes even with autoUpdate off, unlike the coin event.
    if (!counting_) UpdateCoinCount();
}

void CoinCountView::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &CoinCountView::OnCoinUpdate);
    SafeKill(countSeq_);
}

void CoinCountView::OnCoinUpdate(const CoinUpdateEvent&) {
    if (autoUpdate && !counting_) UpdateCoinCount();
}

}  // namespace pk
