/*
 * Runs one round of the prize wheel as a chain of tweens and one coroutine. A tap picks how the
 * spin is paid, SpinWheel asks the shared LuckyWheel for the winning index before anything moves,
 * and the animation then turns the face to that known sector. Landed opens the collect page,
 * Collect flies the coins, and AfterCollection pays and brings the buttons back. The flags
 * spinning_ and collecting_ keep these stages from overlapping. Tween callbacks reach the dialog
 * through Weak handles, and the sequences run on unscaled time.
 */
#include "home/wheel/LuckyWheelDialog.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/motion/PathTweens.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/PropUtils.h"
#include "home/wheel/WheelItem.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleSystem.h"
#include "services/AnalyticsReporter.h"
#include "services/RewardedInterstitialAdManager.h"
#include "services/RewardedOffer.h"

namespace pk {
namespace {

// Two sectors of 30 degrees each go by between two tick sounds.
constexpr float kTickDegrees = 60;
// A share of the spin's eased progress, not of its time: the rim lights swap 20 times over a whole
// spin, quickly at first and slowly near the stop.
constexpr float kChaseStep = 0.05f;

}  // namespace

// Built on the first call and kept until the program ends, so a prize still owed outlives the
// dialog that won it.
LuckyWheel& LuckyWheelDialog::Wheel() {
    static LuckyWheel wheel;
    return wheel;
}

// Static, so it can be asked without an open dialog. It tells what is on offer but spends nothing;
// OnButtonClick looks at the counts again before it spins.
LuckyWheel::SpinType LuckyWheelDialog::CheckSpinType() {
    return LuckyWheel::CheckSpinType(RewardedOffer::Available());
}

void LuckyWheelDialog::OnCreate() {
    BaseDialog::OnCreate();
    Weak<LuckyWheelDialog> self(this);
    if (Button* b = spinBtn.Get())
        b->onClick.Add([self] {
            if (LuckyWheelDialog* d = self.Get()) d->OnButtonClick();
        });
    if (Button* b = collectBtn.Get())
        b->onClick.Add([self] {
            if (LuckyWheelDialog* d = self.Get()) d->Collection();
        });
    // A screen narrower than 16:9 has height to spare: the wheel grows into it.
    const float aspect =
        static_cast<float>(Screen::Height()) / static_cast<float>(std::max(1, Screen::Width()));
    // 0.5625 is 9 / 16. A 1024 x 768 screen gives 0.75 / 0.5625 = 1.33, so the wheel grows by a
    // third; at 16:9 or wider nothing changes.
    const float a = aspect / 0.5625f;
    if (a > 1) {
        // The rays lie outside the container, so both need the factor. It multiplies the present
        // scale, so running this twice on the same nodes would enlarge them twice.
        for (const Weak<Node>& node : {wheelContainer, bgLight})
            if (Node* n = node.Get()) n->SetLocalScale(n->LocalScale() * a);
    }
}

void LuckyWheelDialog::OnActivate() {
    BaseDialog::OnActivate();
    // This sets the label, icon and ticket count, and may also enable the button, which is why the
    // next line switches it off again. The end of the intro decides anew whether it can be
    // pressed.
    UpdateSpinButton();
    if (Button* b = spinBtn.Get()) b->SetInteractable(false);
    SetCloseInteractable(false);
    LuckyWheel& wheel = Wheel();
    // The rewards have to be loaded before the sectors below are filled from them.
    wheel.LoadWheel();
    for (int i = 0; i < LuckyWheel::kSegments; ++i)
        if (WheelItem* item = items[static_cast<std::size_t>(i)].Get())
            item->UpdateReward(wheel.Rewards()[static_cast<std::size_t>(i)]);
    SafeActive(collectPage.Get(), false);
    SafeActive(topBar.Get(), false);
    SafeActive(winGlow.Get(), false);
    PlayIntro();
    CircleLightTween();
    ButtonJumpTween();
}

// Closing pays a prize that was won and not yet collected, so that nothing waits for the next start.
void LuckyWheelDialog::OnDeactivate() {
    for (SequenceHandle* seq : {&initSeq_, &spinSeq_, &onSpinEffectSeq_, &openRewardPageSeq_, &coinHeapSeq_,
                                &circleLightSeq_, &pointerSeq_, &buttonJump_, &glowSeq_})
        SafeKill(*seq);
    SafeKill(countTween_);
    checkRewardAd_.Stop();
    if (Wheel().RewardCoinCount() > 0 && !collecting_) AfterCollection();
    BaseDialog::OnDeactivate();
}

void LuckyWheelDialog::SetCloseInteractable(bool on) {
    if (Button* close = defaultCloseBtn.Get()) close->SetInteractable(on);
}

// The resting place is read from the container itself, so the intro has to begin with the wheel
// where the layout put it. The wheel drops 120 units, then rises back while it fades in.
void LuckyWheelDialog::PlayIntro() {
    Node* container = wheelContainer.Get();
    if (!container) return;
    const Vec2 rest = container->AnchoredPosition();
    container->SetAnchoredPosition({rest.x, rest.y - 120});
    if (CanvasGroup* group = wheelGroup.Get()) group->SetAlpha(0);
    SafeKill(initSeq_);
    initSeq_ = Tweens::Sequence();
    initSeq_.Append(Tweens::MoveAnchored(*container, rest, kIntro).SetEase(Ease::OutBack));
    if (CanvasGroup* group = wheelGroup.Get()) initSeq_.Join(Tweens::Fade(*group, 1, kIntro));
    if (Image* dark = backdrop.Get()) {
        dark->SetAlpha(0);
        // Starting at 0.35 s and lasting 0.7 s, this fade ends at 1.05 s, after the wheel has
        // settled. The completion below, which gives the buttons back, waits for it.
        initSeq_.Insert(kIntro * 0.5f, Tweens::Fade(*dark, 0.85f, kIntro));
    }
    Weak<LuckyWheelDialog> self(this);
    initSeq_
        .OnComplete([self] {
            LuckyWheelDialog* d = self.Get();
            if (!d) return;
            // Refreshed instead of simply enabled, since there may be no spin on offer.
            d->UpdateSpinButton();
            d->SetCloseInteractable(true);
        })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

// The rim has two sets of lamps. Blinking and chasing light one set at a time; both on together is
// the steady look used at the start of a spin and on landing.
void LuckyWheelDialog::SetLights(bool a, bool b) {
    SafeActive(lightA.Get(), a);
    SafeActive(lightB.Get(), b);
}

void LuckyWheelDialog::CircleLightTween() {
    SafeKill(circleLightSeq_);
    Weak<LuckyWheelDialog> self(this);
    // Makes the callback for one half of the blink: set(true) lights A and darkens B, set(false)
    // does the reverse. A full loop takes 2 x 0.45 = 0.9 s.
    auto set = [self](bool a) {
        return [self, a] {
            if (LuckyWheelDialog* d = self.Get()) d->SetLights(a, !a);
        };
    };
    circleLightSeq_ = Tweens::Sequence();
    circleLightSeq_.AppendCallback(set(true))
        .AppendInterval(kLightBlink)
        .AppendCallback(set(false))
        .AppendInterval(kLightBlink)
        .SetLoops(-1);
    circleLightSeq_.SetOwner(GetNode().GetLifetime()).SetUnscaled();
}

void LuckyWheelDialog::ButtonJumpTween() {
    SafeKill(buttonJump_);
    Button* button = spinBtn.Get();
    if (!button) return;
    Node& node = button->GetNode();
    const float y0 = node.AnchoredPosition().y;
    buttonJump_ = Tweens::Sequence();
    buttonJump_.AppendInterval(3)
        .Append(Tweens::Scale(node, 1.05f, 0.2f))
        .Join(Tweens::MoveAnchoredY(node, y0 + 10, 0.2f))
        .Append(Tweens::Scale(node, 1, 0.1f))
        .Join(Tweens::MoveAnchoredY(node, y0, 0.1f))
        .Append(Tweens::Scale(node, 1.05f, 0.15f))
        .Join(Tweens::MoveAnchoredY(node, y0 + 8, 0.15f))
        .Append(Tweens::Scale(node, 1, 0.07f))
        .Join(Tweens::MoveAnchoredY(node, y0, 0.07f))
        .AppendInterval(10)
        .SetLoops(-1);
    buttonJump_.SetOwner(GetNode().GetLifetime()).SetUnscaled();
}

// Brings the button, its label, the video icon and the ticket line into step with what is on
// offer. Call it after any change to the tickets, the free spin, spinning_ or collecting_, as
// nothing here observes them.
void LuckyWheelDialog::UpdateSpinButton() {
    const LuckyWheel::SpinType type = CheckSpinType();
    Button* button = spinBtn.Get();
    if (button) button->SetInteractable(type != LuckyWheel::SpinType::None && !spinning_ && !collecting_);
    // AD and None share the video label and icon, so with nothing on offer the button still reads
    // as a video spin but cannot be pressed.
    const char* key = type == LuckyWheel::SpinType::Free     ? "wheel_free_spin"
                      : type == LuckyWheel::SpinType::Ticket ? "wheel_spin_btn"
                                                             : "wheel_video_spin_btn";
    if (Label* text = spinTxt.Get()) text->SetText(Language(key));
    SafeActive(spinVideoIcon.Get(), type == LuckyWheel::SpinType::AD || type == LuckyWheel::SpinType::None);
    if (Label* tickets = ticketTxt.Get()) {
        const int count = PropUtils::NumProp(LuckyWheel::kTicketKey);
        SafeActive(&tickets->GetNode(), count > 0);
        tickets->SetText(LanFormat("wheel_tickets", count));
    }
    if (type == LuckyWheel::SpinType::None) {
        // The old watcher is stopped before a new one starts, so that repeated refreshes do not
        // pile up routines.
        checkRewardAd_.Stop();
        checkRewardAd_ = Routines::Start(*this, CheckRewardAd());
    }
}

// Runs until the dialog closes, so that the button keeps up with what is on offer: past midnight
// the day's free spin comes round again.
Task LuckyWheelDialog::CheckRewardAd() {
    while (true) {
        // The check comes before the wait, so a video that is already loaded is noticed on the
        // first pass and a later one within about 30 s.
        if (AdStrategy::Instance().IsVideoAdLoaded()) UpdateSpinButton();
        co_await Wait::Realtime(kAdRecheck);
    }
}

// Pays with the cheapest means first: the daily spin, then a ticket, then a video. The first two
// spin at once; the video spins from its callback, and only if the reward was earned.
void LuckyWheelDialog::OnButtonClick() {
    if (spinning_ || collecting_) return;
    if (PropUtils::NumDailyProp(LuckyWheel::kDailyKey) > 0) {
        SpinWheel(LuckyWheel::TicketType::Daily);
        return;
    }
    if (PropUtils::NumProp(LuckyWheel::kTicketKey) > 0) {
        SpinWheel(LuckyWheel::TicketType::Ticket);
        return;
    }
    // The wheel's spin takes the video only: a held interstitial offers no spin.
    RewardedOffer::Ask ask{AdStrategy::RewardVideoType::lucky_deck_user};
    ask.offer = false;
    // The callback may come long after the tap. Without a reward it shows a notice and refreshes
    // the button, which undoes the switching off below.
    const bool asked = RewardedOffer::Show(GetLifetime(), std::move(ask), [this](bool rewarded) {
        log::Info("[AD_Thread]: reward showed LuckyWheel {}",
                  std::hash<std::thread::id>{}(std::this_thread::get_id()));
        if (rewarded) {
            SpinWheel(LuckyWheel::TicketType::AD);
        } else {
            LanToast("reward_video_not_loaded", RewardedOffer::kNoticeSeconds);
            UpdateSpinButton();
        }
    });
    // If Show reports that nothing was asked, the button keeps its state.
    if (Button* b = spinBtn.Get(); b && asked) b->SetInteractable(false);
}

// Every turn of the face goes through here, because faceAngle_ is what the next spin starts from.
// Turning the node directly would leave the two apart and make the face jump.
void LuckyWheelDialog::SetFaceAngle(float degrees) {
    faceAngle_ = degrees;
    if (Node* face = wheelFace.Get()) face->SetLocalEulerAngles({0, 0, degrees});
}

// The guard is repeated because a video's callback arrives without passing the one in
// OnButtonClick. The index is settled before the first tween starts, so the animation shows the
// result and does not choose it.
void LuckyWheelDialog::SpinWheel(LuckyWheel::TicketType type) {
    if (spinning_ || collecting_) return;
    const int index = Wheel().Spin(type, GameData::Instance());
    // A negative index means that no spin took place: no flag has been set and no tween touched
    // yet, so refreshing the button is enough.
    if (index < 0) {
        UpdateSpinButton();
        return;
    }
    spinning_ = true;
    // The idle blink and the old glow loop without end and would fight the chase for the same
    // lights.
    SafeKill(circleLightSeq_);
    SafeKill(glowSeq_);
    SafeActive(winGlow.Get(), false);
    SetLights(true, true);
    if (Node* p = pointer.Get()) {
        SafeKill(pointerSeq_);
        pointerSeq_ = Tweens::Sequence();
        // The pointer waits out the wind-up, then shakes for 3.5 s. That ends at 4.2 s, a little
        // after the wheel stops at 3.9 s, so the pointer is the last to settle.
        pointerSeq_.AppendInterval(kWindUp)
            .Append(Tweens::PunchRotation(*p, {0, 0, 30}, 3.5f, 10, 0).SetEase(Ease::Linear))
            .SetOwner(GetNode().GetLifetime())
            .SetUnscaled();
    }
    SafeKill(buttonJump_);
    if (ParticleSystem* particles = spinParticles.Get()) particles->Play();
    GameAudios::Play("spin-start.mp3", 1);
    OnSpinEffect();
    if (Button* b = spinBtn.Get()) b->SetInteractable(false);
    SetCloseInteractable(false);

    // The face keeps its place but forgets the turns of the spins before; from there a little
    // wind-up backwards, then three turns and more forwards until sector `index` sits under the
    // pointer.
    SetFaceAngle(std::fmod(faceAngle_, 360.0f));
    // From -30 the wind-up goes to 0; for index 4 the target is -1200, which looks like -120 and
    // so brings the sector at +120 under the pointer. The target counts from zero and not from
    // `start`, so the way differs: 780 degrees from -300 to index 0, 1440 from 30 to index 11.
    const float start = faceAngle_ + 30;
    const float target = -(1080.0f + 30.0f * static_cast<float>(index));
    lastTick_ = 0;
    Weak<LuckyWheelDialog> self(this);
    SafeKill(spinSeq_);
    spinSeq_ = Tweens::Sequence();
    spinSeq_.Append(Tweens::Value(faceAngle_, start, kWindUp, [self](float v) {
                        if (LuckyWheelDialog* d = self.Get()) d->SetFaceAngle(v);
                    }).SetEase(Ease::OutQuad));
    spinSeq_.AppendCallback([] { GameAudios::Play("spin-background.mp3", 1); });
    // p arrives already eased, so the angle, the lights and the ticks all slow down together
    // without timers of their own.
    spinSeq_.Append(Tweens::Value(0.0f, 1.0f, kSpin, [self, start, target](float p) {
                        LuckyWheelDialog* d = self.Get();
                        if (!d) return;
                        const float angle = start + (target - start) * p;
                        d->SetFaceAngle(angle);
                        // At p = 0.07 the step is 1, which is odd and lights A; at p = 0.12 it is
                        // 2 and lights B.
                        const bool chase = static_cast<int>(p / kChaseStep) % 2 == 1;
                        d->SetLights(chase, !chase);
                        // Counts the 60 degree marks passed since `start`; the angle falls, so the
                        // difference is positive. A change between odd and even plays the tick, at
                        // most once a frame: going from 3 to 4 sounds, while a frame that leaps
                        // from 3 to 5 stays silent.
                        const int tick = static_cast<int>((start - angle) / kTickDegrees);
                        if (tick % 2 != d->lastTick_ % 2) {
                            d->lastTick_ = tick;
                            GameAudios::Play("spin-onetime.mp3", 1);
                        }
                    }).SetEase(Ease::OutExpo));
    spinSeq_
        .OnComplete([self, index] {
            if (LuckyWheelDialog* d = self.Get()) d->Landed(index);
        })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

// A ring of light swells out from the centre as the wheel sets off.
void LuckyWheelDialog::OnSpinEffect() {
    Image* circle = spinEffect.Get();
    if (!circle) return;
    Node& node = circle->GetNode();
    node.SetLocalScale(0.5f);
    circle->SetTint({1, 1, 1, 0.2f});
    SafeKill(onSpinEffectSeq_);
    Weak<Image> weak(circle);
    onSpinEffectSeq_ = Tweens::Sequence();
    onSpinEffectSeq_.Append(Tweens::Scale(node, 1.2f, 0.245f).SetEase(Ease::Linear))
        .Join(Tweens::Fade(*circle, 0.4f, 0.245f))
        .Append(Tweens::Scale(node, 2.5f, 0.455f).SetEase(Ease::Linear))
        .Join(Tweens::Tint(*circle, {1, 1, 0, 0}, 0.455f))
        .OnComplete([weak] {
            if (Image* c = weak.Get()) {
                c->GetNode().SetLocalScale(0);
                c->SetTint({1, 1, 1, 0});
            }
        })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

// Shows the prize and lets the won sector play its hit animation before the collect page opens.
// The spin counts as running until then: spinning_ is cleared in `open` and not on landing.
void LuckyWheelDialog::Landed(int index) {
    GameAudios::Play("spin-reward.mp3", 1);
    SetLights(true, true);
    ShowWinGlow(index);
    const LuckyWheel::RewardItem& item = Wheel().Rewards()[static_cast<std::size_t>(index)];
    // Plain digits, as the segment and the sentence above write the same prize.
    if (Label* text = rewardNumTxt.Get()) text->SetText(std::to_string(item.rewardValue));
    if (Label* text = prizeTxt.Get()) text->SetText(LanFormat("wheel_prize_coins", item.rewardValue));
    Weak<LuckyWheelDialog> self(this);
    WheelItem* sector = items[static_cast<std::size_t>(index)].Get();
    // The callback keeps the index and looks up both the sector and its reward again when it runs.
    // The sector is redrawn from the wheel's data at that point, after its animation.
    auto open = [self, index] {
        LuckyWheelDialog* d = self.Get();
        if (!d) return;
        if (WheelItem* s = d->items[static_cast<std::size_t>(index)].Get())
            s->UpdateReward(Wheel().Rewards()[static_cast<std::size_t>(index)]);
        d->spinning_ = false;
        d->OpenCoinPage();
    };
    if (sector)
        sector->PlayHitAnimation(open);
    else
        open();
}

// The won sector's light: a warm wedge over it that breathes until the next spin.
void LuckyWheelDialog::ShowWinGlow(int index) {
    Image* glow = winGlow.Get();
    if (!glow) return;
    SafeActive(glow, true);
    // The glow is a child of the face, so this local angle places it on the sector wherever the
    // face has stopped. Index 4 puts it at 120 degrees.
    glow->GetNode().SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(index)});
    glow->SetAlpha(1);
    SafeKill(glowSeq_);
    glowSeq_ = Tweens::Sequence();
    glowSeq_.Append(Tweens::Fade(*glow, 0.35f, 0.5f).SetEase(Ease::InOutSine))
        .Append(Tweens::Fade(*glow, 1, 0.5f).SetEase(Ease::InOutSine))
        .SetLoops(-1);
    glowSeq_.SetOwner(GetNode().GetLifetime()).SetUnscaled();
}

// Sets the starting poses, then darkens the screen for 0.5 s, fires the coin burst and brings in
// title, button and pile together over 0.4 s. The collect button wakes at the end, after 0.9 s.
void LuckyWheelDialog::OpenCoinPage() {
    Node* page = collectPage.Get();
    if (!page) return;
    SafeActive(page, true);
    SafeKill(openRewardPageSeq_);
    if (Button* b = collectBtn.Get()) b->SetInteractable(false);
    if (ParticleSystem* p = coinParticles.Get()) p->Play();
    Node* title = titleGroupNode.Get();
    Node* text = collectTextNode.Get();
    Node* coin = bigCoin.Get();
    if (title) title->SetLocalPosition({0, 100, 0});
    if (text) text->SetLocalPosition({0, -100, 0});
    if (coin) coin->SetLocalScale(0);
    if (CanvasGroup* g = titleGroup.Get()) g->SetAlpha(0);
    if (CanvasGroup* g = collectTextGroup.Get()) g->SetAlpha(0);
    Weak<LuckyWheelDialog> self(this);
    openRewardPageSeq_ = Tweens::Sequence();
    if (Image* dark = pageBackdrop.Get()) {
        dark->SetAlpha(0);
        openRewardPageSeq_.Append(Tweens::Fade(*dark, 0.8f, 0.5f));
    }
    openRewardPageSeq_.AppendCallback([self] {
        LuckyWheelDialog* d = self.Get();
        if (!d) return;
        if (ParticleSystem* p = d->pageParticles.Get()) p->Play();
        GameAudios::Play("礼花.mp3", 1);
    });
    // The title's move is appended and the others join it, so it has to come first: a Join runs
    // beside the step added last.
    if (title) openRewardPageSeq_.Append(Tweens::MoveLocal(*title, {0, 0, 0}, 0.4f));
    if (CanvasGroup* g = titleGroup.Get()) openRewardPageSeq_.Join(Tweens::Fade(*g, 1, 0.4f));
    if (text) openRewardPageSeq_.Join(Tweens::MoveLocal(*text, {0, 0, 0}, 0.4f));
    if (CanvasGroup* g = collectTextGroup.Get()) openRewardPageSeq_.Join(Tweens::Fade(*g, 1, 0.4f));
    if (coin) openRewardPageSeq_.Join(Tweens::Scale(*coin, 1, 0.4f).SetEase(Ease::OutBack));
    openRewardPageSeq_
        .OnComplete([self] {
            LuckyWheelDialog* d = self.Get();
            if (d) {
                if (Button* b = d->collectBtn.Get()) b->SetInteractable(true);
            }
        })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

void LuckyWheelDialog::Collection() {
    // Turns away a second tap during the flight and a call when no prize is owed.
    if (collecting_ || Wheel().RewardCoinCount() <= 0) return;
    Routines::Start(*this, Collect());
}

// The big coin's prize flies to the balance, one coin every quarter second; the count runs from the
// balance up by the prize from the first landing, and the prize is paid when the last coin is home.
Task LuckyWheelDialog::Collect() {
    collecting_ = true;
    if (Button* b = collectBtn.Get()) b->SetInteractable(false);
    SafeActive(topBar.Get(), true);
    // Both amounts are copied before the payment, which comes last, so that the counter can run
    // from the old balance to the new one.
    const std::int64_t balance = GameData::Instance().CoinCount();
    const std::int64_t prize = Wheel().RewardCoinCount();
    if (CoinCountView* counter = coinNums.Get()) counter->SetCoinCount(balance);
    if (Node* coin = bigCoin.Get()) {
        SafeKill(coinHeapSeq_);
        coinHeapSeq_ = Tweens::Sequence();
        coinHeapSeq_.Append(Tweens::PunchPosition(*coin, {0, 20, 0}, 0.5f, 1, 0)).SetUnscaled();
    }
    // Eight gaps of 0.25 s and the flight of 1.5 s make 3.5 s. The last coin leaves at 1.75 s and
    // lands at 3.25 s; the count starts with the first landing at 1.5 s and runs 2 s, so it too
    // ends at 3.5 s.
    for (int c = 0; c < kFlyingCoins; ++c) {
        FlyCoin(c, balance, prize);
        co_await Wait::Realtime(kCoinGap);
    }
    co_await Wait::Realtime(kFlight);
    for (const Weak<Node>& coin : flyingCoins) SafeActive(coin.Get(), false);
    SafeKill(openRewardPageSeq_);
    // Pays first and hides the page after. The payment hangs on this routine and not on the coins'
    // callbacks, so it does not depend on a coin having flown.
    AfterCollection();
    CoinPageClose();
}

void LuckyWheelDialog::FlyCoin(int c, std::int64_t balance, std::int64_t prize) {
    Node* holder = flyingCoins[static_cast<std::size_t>(c)].Get();
    const Node* from = bigCoin.Get();
    const CoinCountView* counter = coinNums.Get();
    const Node* to = counter ? counter->coinRtf.Get() : nullptr;
    // With an end of the path missing this coin is skipped; if it is the first one, the count does
    // not run either.
    if (!holder || !from || !to) return;
    const Vec3 start = from->WorldPosition();
    holder->SetWorldPosition(start);
    holder->SetLocalScale(3 * coinScaleCurve.Evaluate(0));
    SafeActive(holder, true);
    for (ParticleSystem* trail : holder->GetComponentsInChildren<ParticleSystem>()) trail->Play();
    Weak<Node> coin(holder);
    Weak<LuckyWheelDialog> self(this);
    TweenHandle flight = TweenUtils::CurveMoveOnT(*holder, start, to->WorldPosition(), kFlight, xOfT, yOfT,
                                                  [coin, scale = coinScaleCurve](float t) {
                                                      // t comes in seconds, so dividing by kFlight gives
                                                      // the 0 to 1 that the curve expects.
                                                      if (Node* n = coin.Get())
                                                          n->SetLocalScale(3 * scale.Evaluate(t / kFlight));
                                                  });
    flight.SetUnscaled();
    flight.OnComplete([coin, self, c, balance, prize] {
        SafeActive(coin.Get(), false);
        LuckyWheelDialog* d = self.Get();
        // Only the first coin starts the count; the other landings would begin it again from the
        // old balance.
        if (d && c == 0) d->CountBalance(balance, prize);
    });
    // The sound starts 1 s after the launch, half a second before the coin lands.
    Routines::CallAfter(
        GetLifetime(), 1.0f, [] { GameAudios::Play("金币收集(一颗).mp3", 1); }, TimeBase::Real);
}

// Rounds down, so the full sum appears only at p = 1: with a prize of 250, p = 0.5 shows 125 more
// and p = 0.999 shows 249 more. This changes the display alone; the wheel's Collection does the
// paying.
void LuckyWheelDialog::CountBalance(std::int64_t balance, std::int64_t prize) {
    SafeKill(countTween_);
    Weak<CoinCountView> counter(coinNums.Get());
    countTween_ = Tweens::Value(0.0f, 1.0f, kCount,
                                [counter, balance, prize](float p) {
                                    const auto shown =
                                        balance + static_cast<std::int64_t>(std::floor(
                                                      static_cast<double>(prize) * static_cast<double>(p)));
                                    if (CoinCountView* view = counter.Get()) view->SetCoinCount(shown);
                                })
                      .SetEase(Ease::Linear)
                      .SetOwner(GetNode().GetLifetime())
                      .SetUnscaled();
}

// The one place that pays, reached from the end of Collect and from closing the dialog with a
// prize still owed. When the wheel reports a refill, all the sectors are drawn anew from its
// rewards.
void LuckyWheelDialog::AfterCollection() {
    LuckyWheel& wheel = Wheel();
    const bool refill = wheel.Collection(GameData::Instance());
    const int count = PersistenceData::GetInt(LuckyWheel::kSpinCountKey, 0);
    if (refill)
        for (int i = 0; i < LuckyWheel::kSegments; ++i)
            if (WheelItem* item = items[static_cast<std::size_t>(i)].Get())
                item->UpdateReward(wheel.Rewards()[static_cast<std::size_t>(i)]);
    AnalyticsReporter::Send("Lucky-Spin", {"User-Count", count, "Spin-Refresh", refill ? "1" : "0"});
    // Cleared before the refresh, as UpdateSpinButton keeps the button off while collecting_ is
    // set.
    collecting_ = false;
    UpdateSpinButton();
    SetCloseInteractable(true);
    if (Button* b = collectBtn.Get()) b->SetInteractable(true);
}

// Hides the page and the balance, then restarts the blinking rim and the hopping button that
// SpinWheel stopped. The win glow is left breathing.
void LuckyWheelDialog::CoinPageClose() {
    SafeActive(collectPage.Get(), false);
    if (Image* dark = pageBackdrop.Get()) dark->SetAlpha(0);
    if (Node* coin = bigCoin.Get()) coin->SetLocalScale(0);
    SafeActive(topBar.Get(), false);
    CircleLightTween();
    ButtonJumpTween();
}

}  // namespace pk
