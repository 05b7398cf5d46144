/*
 * Runs the turn timer from two independent clocks: a delayed call reports half time, and a linear
 * tween slides the bars and reports the end. PlayerTurn places the timer under a seat and starts
 * both through CountDown, while StopCountDown ends both and hides the node.
 */
#include "table_views/CountDownView.h"

#include "foundation/GameData.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "table_views/TableAvatar.h"

namespace pk {

// The fades meet without a jump. At f = 0.6 green is 0.6 and yellow 0.4, at 0.5 yellow stands
// alone, and at 0.4 yellow is 0.4 and red 0.6.
std::array<float, 3> CountDownView::Colours(float f) {
    constexpr float kSixth = 1.0f / 6.0f;
    if (f > 2.0f / 3.0f) return {1, 0, 0};
    if (f > 0.5f) {
        const float u = (f - 0.5f) / kSixth;
        return {u, 1 - u, 0};
    }
    if (f > 1.0f / 3.0f) {
        const float u = (f - 1.0f / 3.0f) / kSixth;
        return {0, u, 1 - u};
    }
    return {0, 0, 1};
}

void CountDownView::PlayerTurn(Player player, float countDownTime) {
    TableAvatar* seat = seats[Index(player)].Get();
    Node* parent = GetNode().Parent();
    if (seat && seat->soloPanel && parent) {
        const Canvas* canvas = parent->GetComponentInParent<Canvas>();
        const Camera* camera = canvas ? canvas->ProjectingCamera() : nullptr;
        const Vec2 screen = RectUtility::WorldToScreenPoint(camera, seat->soloPanel->WorldPosition());
        // If the screen point cannot be mapped onto the parent, the timer keeps its last place and
        // still counts.
        if (auto local = RectUtility::ScreenPointToLocalPoint(*parent, screen, camera)) {
            // The anchored position is measured from the anchors, the local point from the pivot.
            const Vec2 shift = GetNode().AnchoredPosition() - Vec2(GetNode().LocalPosition());
            GetNode().SetAnchoredPosition(*local + shift + Vec2(0, -soloDown));
        }
    }
    SafeActive(&GetNode(), true);
    // A time of zero or less means the default of 30 s.
    CountDown(countDownTime > 0 ? countDownTime : CountDownTime);
}

void CountDownView::CountDown(float duration) {
    SafeActive(&GetNode(), true);
    // The earlier turn's half-time call is cancelled first, or it would report in the middle of
    // this turn. For 30 s the new one comes after 15 s.
    halfTime_ = SafeStopRoutine(halfTime_);
    halfTime_ = DelayInvoke(duration * 0.5f, [this] { onNearlyOverTime.Invoke(); });
    if (GameData::Instance().CountDown()) RunBar(duration);
}

void CountDownView::RunBar(float duration) {
    tween_.Kill();
    ShowFill(1);
    tween_ = Tweens::Value(1.0f, 0.0f, duration, [this](float f) { ShowFill(f); })
                 .SetEase(Ease::Linear)
                 .SetOwner(GetLifetime())
                 .OnComplete([this] {
                     // Hides before calling out, since the callback may start the next turn and
                     // show the timer again; the other order would hide that new count.
                     SafeActive(&GetNode(), false);
                     SafeInvoke(onOverTime);
                 });
}

void CountDownView::ShowFill(float f) {
    const auto alphas = Colours(f);
    const std::array<Image*, 3> bars{greenImg.Get(), yellowImg.Get(), redImg.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!bars[i]) continue;
        // The three bars move together, at f = 0.25 by -150 units, so only their alphas decide
        // which colour is seen.
        bars[i]->GetNode().SetAnchoredPosition({-kTravel * (1 - f), 0});
        bars[i]->SetAlpha(alphas[i]);
    }
}

void CountDownView::StopCountDown() {
    tween_.Kill();
    halfTime_ = SafeStopRoutine(halfTime_);
    SafeActive(&GetNode(), false);
}

// Without a limit the bar stands full and still, and onOverTime is not reached through it.
void CountDownView::SetTimeLimit(bool limit) {
    if (limit) return CountDown(CountDownTime);
    tween_.Kill();
    ShowFill(1);
}

}  // namespace pk
