/*
 * Slides a banner through one tween sequence and fits its box and texts to what they must hold.
 * ShowHint builds the sequence and sets playing_, which drops further ShowHint calls until the
 * sequence completes or HideHint clears it. UpdateHint changes only the texts, so the running
 * timing is kept. Place and GrowToFit both go through Resize, which keeps textHeightAlone in step
 * with the box for PlaceText to use.
 */
#include "table_views/GameHint.h"

#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "table_views/MatchQuery.h"

namespace pk {

namespace {
constexpr float kTextMargin = 16;
}  // namespace

void GameHint::ShowHint(const std::string& hintInfo, float holdTime, std::function<void()> update,
                        std::function<void()> complete, const std::string& sub) {
    // Checked before any text is touched, so a dropped hint leaves the one on show as it is.
    if (playing_ || MatchQuery::GuideGame() || !trans) return;
    SetSubInfo(sub);
    seq_.Kill();
    Node& banner = *trans;
    SafeActive(&banner, true);
    playing_ = true;
    if (text) text->SetText(hintInfo);
    banner.SetLocalPosition({0, kStartY, 0});
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocalY(banner, kShownY, kSlide));
    if (cg) seq.Join(Tweens::Fade(*cg, 1, kSlide));
    // The hold time counts from the start of the slide in: with 2 s the banner slides for 0.5 s,
    // stays 1.5 s and then takes 0.5 s to leave. A negative time adds no exit, so playing_ stays
    // true until HideHint.
    if (holdTime >= 0) {
        seq.AppendInterval(std::max(0.0f, holdTime - kSlide));
        seq.Append(Tweens::MoveLocalY(banner, kLeaveY, kSlide));
        if (cg) seq.Join(Tweens::Fade(*cg, 0, kSlide));
        seq.OnUpdate([update = std::move(update)] {
               if (update) update();
           })
            .OnComplete([this, complete = std::move(complete)] {
                // Runs while playing_ is still true, so a ShowHint made from inside complete is
                // dropped.
                if (complete) complete();
                SafeActive(trans.Get(), false);
                playing_ = false;
            });
    }
    seq.SetOwner(GetLifetime());
    seq_ = seq;
}

void GameHint::UpdateHint(const std::string& hint, const std::string& sub) {
    if (MatchQuery::GuideGame()) return;
    if (text) text->SetText(hint);
    SetSubInfo(sub);
}

void GameHint::HideHint() {
    seq_.Kill();
    SafeActive(trans.Get(), false);
    playing_ = false;
}

void GameHint::Place(Vec2 anchoredPosition, float width) {
    Node& holder = GetNode();
    holder.SetAnchoredPosition(anchoredPosition);
    // Resize takes differences, not sizes. Going back to the rest height also undoes an earlier
    // GrowToFit; a rest height of 0 leaves the height alone.
    Resize({width - holder.SizeDelta().x, restHeight > 0 ? restHeight - holder.SizeDelta().y : 0});
}

float GameHint::GrowToFit(const std::string& hint) {
    if (!text) return 0;
    text->SetText(hint);
    // A preferred height of 60 against a text box of 50 grows the banner by 60 + 16 - 50 = 26;
    // text that already fits gives 0, so the banner never shrinks here.
    const float grow = std::max(0.0f, text->PreferredHeight() + kTextMargin - textHeightAlone);
    Resize({0, grow});
    return grow;
}

// The banner's own boxes grow both ways; the texts keep their heights, bar the main line alone,
// which fills the banner's middle.
void GameHint::Resize(Vec2 grow) {
    if (grow.x == 0 && grow.y == 0) return;
    const auto resize = [](Node& node, Vec2 by) { node.SetSizeDelta(node.SizeDelta() + by); };
    resize(GetNode(), grow);
    if (!trans) return;
    resize(*trans, grow);
    for (std::size_t i = 0; i < trans->ChildCount(); ++i) {
        Node& child = trans->Child(i);
        const bool isText =
            (text && &child == &text->GetNode()) || (subInfo && &child == &subInfo->GetNode());
        resize(child, {grow.x, isText ? 0 : grow.y});
    }
    // Must come before PlaceText, which gives this height to the main line when it stands alone.
    textHeightAlone += grow.y;
    PlaceText(subInfo && subInfo->GetNode().ActiveSelf());
}

float GameHint::ReachAbove() const {
    return kLeaveY + (trans ? trans->SizeDelta().y / 2 : 0);
}

float GameHint::ReachBelow() const {
    return -kStartY + (trans ? trans->SizeDelta().y / 2 : 0);
}

void GameHint::SetSubInfo(const std::string& sub) {
    PlaceText(subInfo && !sub.empty());
    if (!subInfo) return;
    SafeActive(&subInfo->GetNode(), !sub.empty());
    if (!sub.empty()) subInfo->SetText(sub);
}

void GameHint::PlaceText(bool withSub) {
    if (!text) return;
    Node& node = text->GetNode();
    // In textSpotWithSub, x holds the vertical position and y the height.
    node.SetAnchoredPosition({0, withSub ? textSpotWithSub.x : 0});
    node.SetSizeDelta({node.SizeDelta().x, withSub ? textSpotWithSub.y : textHeightAlone});
}

}  // namespace pk
