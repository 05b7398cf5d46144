/*
 * Runs the daily bonus as a chain in which each step unlocks the next. Activation loads the reward
 * state and plays the intro; its end allows the tap on today's tile, which starts the coin move,
 * then the bag's burst, and only then enables the collect buttons. Either collect leads to
 * FlyCoins, whose count ends in Finish, where the owed coins are paid and the dialog is dismissed.
 * tapable_, the button states and rewardSeq_ keep a second tap from starting a step twice.
 */
#include "home/rewards/DailyRewardDialog.h"

#include <algorithm>

#include "foundation/GameData.h"
#include "foundation/kit/KitArt.h"
#include "foundation/motion/PathTweens.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/HomeScene.h"
#include "platform/core/Culture.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleSystem.h"
#include "services/RewardedOffer.h"

namespace pk {

void DailyRewardDialog::OnCreate() {
    BaseDialog::OnCreate();
    Weak<DailyRewardDialog> self(this);
    // Every tile gets the same handler, which is not told the day. ShowTiles leaves only the
    // collecting tile interactable, and ShowCoinMove asks reward_ for the day. The weak handle
    // turns a late click into nothing once the dialog is gone.
    for (DayTile& day : days)
        if (Button* b = day.button.Get())
            b->onClick.Add([self] {
                if (DailyRewardDialog* d = self.Get()) d->ShowCoinMove();
            });
    if (Button* b = collect.Get())
        b->onClick.Add([self] {
            if (DailyRewardDialog* d = self.Get()) d->NormalCollect();
        });
    if (Button* b = dbCollect.Get())
        b->onClick.Add([self] {
            if (DailyRewardDialog* d = self.Get()) d->DoubleCollect();
        });
    // Availability is read once, at creation; the button is not shown or hidden again later.
    SafeActive(dbCollect.Get(), RewardedOffer::Available());
    SetButtons(false);
}

void DailyRewardDialog::OnRemove() {
    SafeKill(signInSeq_);
    SafeKill(rewardSeq_);
    BaseDialog::OnRemove();
}

// Puts every part back to its start. reward_ has to be created and opened before ShowTiles, which
// reads it without a check.
void DailyRewardDialog::OnActivate() {
    BaseDialog::OnActivate();
    // Closing stays blocked until the intro's completion, which also sets tapable_.
    if (Button* close = defaultCloseBtn.Get()) close->SetInteractable(false);
    GameAudios::Play("每日奖励打开音效_缩混.mp3", 1);
    tapable_ = false;
    reward_ = std::make_unique<DailyReward>(GameData::Instance());
    reward_->Open();
    SafeActive(rewerdPage.Get(), false);
    SafeActive(topBar.Get(), false);
    // Invisible until BurstBag fades the group in. Alpha is only the look; SetButtons decides
    // whether a press counts.
    if (CanvasGroup* group = buttonsCanvasGroup.Get()) group->SetAlpha(0);
    ShowTiles();
    PlayIntro();
}

// Paints each tile from its state. Collected tiles share the plain background with those still to
// come and differ by the tick and the dark mask.
void DailyRewardDialog::ShowTiles() {
    for (int d = 0; d < kDays; ++d) {
        DayTile& tile = days[static_cast<std::size_t>(d)];
        const DailyReward::TileState state = reward_->Tile(d);
        const bool collecting = state == DailyReward::TileState::Collecting;
        const bool collected = state == DailyReward::TileState::Collected;
        if (Button* b = tile.button.Get()) b->SetInteractable(collecting);
        SafeActive(tile.uncollectBG.Get(), !collecting);
        SafeActive(tile.collectBG.Get(), collecting);
        SafeActive(tile.coinLight.Get(), collecting);
        SafeActive(tile.collectedToken.Get(), collected);
        if (Image* plus = tile.plus.Get()) plus->SetTint(collecting ? Color::White() : Color{1, 1, 1, 0.5f});
        if (Image* mask = tile.mask.Get()) mask->SetAlpha(collected ? kMaskAlpha : 0);
        if (Label* amount = tile.amount.Get())
            amount->SetText(Culture::Device().FormatGrouped(DailyReward::Reward(d)));
    }
    // A negative index means there is nothing to collect today, so the hint asks the player to
    // come back.
    if (Label* hint = hintText.Get())
        hint->SetText(Language(reward_->collectDayIndex() >= 0 ? "daily_tap_today" : "daily_come_back"));
}

// Pops the week in within 1.5 s: day d starts at 0.2 + d * 0.15 s, so the seventh (d = 6) starts
// at 1.1 s and takes 0.4 s.
void DailyRewardDialog::PlayIntro() {
    CanvasGroup* group = signIn.Get();
    if (!group) return;
    group->GetNode().SetLocalScale(0);
    group->SetAlpha(0);
    for (DayTile& tile : days)
        if (Node* node = tile.node.Get()) node->SetLocalScale(0);
    // A sequence left from an earlier activation is stopped first, or both would scale the same
    // tiles.
    SafeKill(signInSeq_);
    signInSeq_ = Tweens::Sequence();
    signInSeq_.Insert(0, Tweens::Scale(group->GetNode(), 1, signInTime));
    signInSeq_.Insert(0, Tweens::Fade(*group, 1, signInTime));
    // Start times come from the day number and not from the step before, so a missing tile leaves
    // its gap and moves no other.
    for (int d = 0; d < kDays; ++d)
        if (Node* node = days[static_cast<std::size_t>(d)].node.Get())
            signInSeq_.Insert(itemDelay + static_cast<float>(d) * itemInterval,
                              Tweens::Scale(*node, 1, itemTime).SetEase(Ease::OutBack));
    Weak<DailyRewardDialog> self(this);
    signInSeq_
        .OnComplete([self] {
            DailyRewardDialog* d = self.Get();
            if (!d) return;
            d->tapable_ = true;
            if (Button* close = d->defaultCloseBtn.Get()) close->SetInteractable(true);
        })
        .SetOwner(GetNode().GetLifetime());
}

// Today's pile and bag jump, fly apart and grow while the week fades; then the bag bursts.
void DailyRewardDialog::ShowCoinMove() {
    const int day = collectDayIndex();
    // The tap counts only after the intro, with a day to collect, no reward animation running and
    // the bonus still on offer. The test for a negative day also guards the array index further
    // down.
    if (!tapable_ || day < 0 || rewardSeq_.IsPlaying() || State() != DailyReward::State::Offered) return;
    // An open page means that the tap was already taken, even when its animation has ended.
    if (const Node* page = rewerdPage.Get(); page && page->ActiveSelf()) return;
    if (Button* close = defaultCloseBtn.Get()) close->SetInteractable(false);
    SafeActive(rewerdPage.Get(), true);
    Node* coin = rewardCoin.Get();
    Node* plus = rewardPlus.Get();
    Node* bag = rewardBag.Get();
    const DayTile& tile = days[static_cast<std::size_t>(day)];
    // Taken in world space because the tile and the three pieces have different parents. The moves
    // below are local to the page, so the pieces end at -300, 0 and 300 around its centre.
    if (!coin || !plus || !bag || !tile.node) return;
    // All three start where today's tile stands.
    const Vec3 from = tile.node->WorldPosition();
    for (Node* piece : {coin, plus, bag}) {
        piece->SetWorldPosition(from);
        piece->SetLocalScale(1);
    }
    if (Label* text = rewardCoinText.Get()) text->SetText(std::to_string(PileCoins(day)));
    if (Label* text = rewardBagText.Get()) text->SetText(std::to_string(BagCoins(day)));
    SafeKill(rewardSeq_);
    rewardSeq_ = Tweens::Sequence();
    // The pile and the bag punch for 0.6 s; the plus stays still. Then all three move and grow to
    // 1.5 for 1 s, while the week is gone after the first 0.4 s of it.
    rewardSeq_.Append(Tweens::PunchScale(*coin, {0.6f, 0.6f, 0.6f}, rewardJump, 1, 0));
    rewardSeq_.Join(Tweens::PunchScale(*bag, {0.6f, 0.6f, 0.6f}, rewardJump, 1, 0));
    rewardSeq_.Append(Tweens::MoveLocal(*coin, {-300, 0, 0}, rewardMove));
    rewardSeq_.Join(Tweens::Scale(*coin, 1.5f, rewardMove));
    rewardSeq_.Join(Tweens::MoveLocal(*plus, {0, 0, 0}, rewardMove));
    rewardSeq_.Join(Tweens::Scale(*plus, 1.5f, rewardMove));
    rewardSeq_.Join(Tweens::MoveLocal(*bag, {300, 0, 0}, rewardMove));
    rewardSeq_.Join(Tweens::Scale(*bag, 1.5f, rewardMove));
    if (CanvasGroup* group = signIn.Get()) rewardSeq_.Join(Tweens::Fade(*group, 0, signInFade));
    Weak<DailyRewardDialog> self(this);
    rewardSeq_
        .OnComplete([self] {
            if (DailyRewardDialog* d = self.Get()) d->BurstBag();
        })
        .SetOwner(GetNode().GetLifetime());
}

void DailyRewardDialog::BurstBag() {
    const int day = collectDayIndex();
    // Played outside rewardSeq_, so the punch runs beside the wait below and does not lengthen it.
    if (Node* bag = rewardBag.Get()) Tweens::PunchScale(*bag, {0.25f, -0.2f, 0}, 0.4f, 6, 0.5f);
    if (ParticleSystem* burst = coinEffect.Get()) {
        // The burst grows with the day: day 0 gives 0.6 / 0.8 = 0.75, day 3 gives 0.875, and day
        // 6, the last, gives 1.
        const float size = 0.6f + 0.2f * std::min(1.0f, static_cast<float>(day) / 6);
        burst->GetNode().SetLocalScale(size / 0.8f);
        burst->Play();
    }
    GameAudios::Play("礼花.mp3", 1);
    SafeKill(rewardSeq_);
    rewardSeq_ = Tweens::Sequence();
    // The buttons come alive 1.5 s after the burst, 1 s of waiting and 0.5 s of fading. Without
    // the group only the wait remains.
    rewardSeq_.AppendInterval(kBurstWait);
    if (CanvasGroup* group = buttonsCanvasGroup.Get())
        rewardSeq_.Append(Tweens::Fade(*group, 1, kButtonsFade));
    Weak<DailyRewardDialog> self(this);
    rewardSeq_
        .OnComplete([self] {
            if (DailyRewardDialog* d = self.Get()) d->SetButtons(true);
        })
        .SetOwner(GetNode().GetLifetime());
}

void DailyRewardDialog::SetButtons(bool interactable) {
    if (Button* b = collect.Get()) b->SetInteractable(interactable);
    if (Button* b = dbCollect.Get()) b->SetInteractable(interactable);
}

void DailyRewardDialog::NormalCollect() {
    if (!reward_) return;
    // Both buttons are locked before the collect, so a quick second press cannot reach it.
    SetButtons(false);
    // Collect only records the coins as owed; Finish pays them after the flight. An amount of 0
    // starts no flight.
    const std::int64_t amount = reward_->Collect(1);
    if (amount > 0) FlyCoins(amount);
}

void DailyRewardDialog::DoubleCollect() {
    if (!reward_ || reward_->CurrentState() != DailyReward::State::Offered) return;
    const bool shown =
        RewardedOffer::Show(GetLifetime(),
                            {AdStrategy::RewardVideoType::daily_double_coins,
                             Language(RewardedOffer::kMoreCoinsTitle), Language("more_coin_double_content")},
                            [this](bool rewarded) {
                                // Closes what BeginDouble opened below, so this callback has to
                                // come after Show has returned. The texts are doubled only for a
                                // rewarded video; day 2's pile, for instance, goes from 300 to
                                // 600.
                                const std::int64_t amount = reward_->EndDouble(rewarded);
                                if (rewarded) {
                                    const int day = collectDayIndex();
                                    if (Label* t = rewardCoinText.Get())
                                        t->SetText(std::to_string(2 * PileCoins(day)));
                                    if (Label* t = rewardBagText.Get())
                                        t->SetText(std::to_string(2 * BagCoins(day)));
                                }
                                if (amount > 0) FlyCoins(amount);
                            });
    // If no video could be shown, the buttons stay enabled and the double is not begun, so the
    // plain collect remains open.
    if (!shown) return;
    SetButtons(false);
    reward_->BeginDouble();
}

// The owed coins fly from the pile and the bag, which keep showing the amounts, to the bar; the
// count runs from the balance up by the amount, and the coins are paid once it has settled.
void DailyRewardDialog::FlyCoins(std::int64_t amount) {
    SafeActive(topBar.Get(), true);
    CoinCountView* counter = coinNums.Get();
    Node* coin = rewardCoin.Get();
    Node* bag = rewardBag.Get();
    // The balance read here does not yet hold the reward, which Finish pays, so the counter can
    // run up from it by the amount.
    const std::int64_t balance = GameData::Instance().CoinCount();
    if (counter) counter->SetCoinCount(balance);
    Node* layer = counter ? counter->rtf.Get() : nullptr;
    Node* icon = counter ? counter->coinRtf.Get() : nullptr;
    Weak<CoinCountView> weakCounter(counter);
    Weak<DailyRewardDialog> self(this);
    // Everything is captured by value or weakly, since this runs after FlyCoins has returned.
    // Finish follows 2 * 0.5 + 0.5 = 1.5 s later.
    auto count = [weakCounter, self, balance, amount] {
        GameAudios::CoinReceive();
        if (CoinCountView* c = weakCounter.Get()) c->TextChangeAnime(balance, amount, 0, {});
        if (DailyRewardDialog* d = self.Get())
            d->DelayInvokeRealtime(kCountSeconds * 0.5f + kSettleWait, [self] {
                if (DailyRewardDialog* dd = self.Get()) dd->Finish();
            });
    };
    // With a piece of the flight missing, the count starts at once, so the payment does not depend
    // on the animation.
    if (!layer || !icon || !coin || !bag) return count();
    for (int i = 0; i < kFlyingCoins; ++i) {
        // Five coins leave each source, but only the pile's first carries the callback. The count
        // therefore starts once, when that coin lands after 0.5 s, while later coins are still in
        // the air.
        FlyCoin(*layer, *icon, *coin, i, i == 0 ? std::function<void()>(count) : nullptr);
        FlyCoin(*layer, *icon, *bag, i, {});
    }
}

// A copy of the counter's coin leaves `from` at its size, shrinks to the counter's size at once
// and bends along the collect curve to the counter. On real time: the open dialog holds game time.
void DailyRewardDialog::FlyCoin(Node& layer, const Node& icon, const Node& from, int index,
                                std::function<void()> landed) {
    static const AnimationCurve collectCurve({{0, 0, 0.6f, 0.6f}, {0.5f, 0.18f, 0, 0}, {1, 0, -0.6f, -0.6f}});
    Node& copy = layer.AddChild(icon.Clone());
    copy.SetName("flyingIcon");
    copy.SetAnchor({0.5f, 0.5f});
    copy.SetSizeDelta(from.SizeDelta());
    copy.SetWorldPosition(from.WorldPosition());
    // Hidden until OnStart, which comes after the delay; otherwise all the waiting copies would
    // lie on the source. Coin 3, for instance, leaves at 0.3 s.
    copy.SetActive(false);
    Weak<Node> flying(&copy);
    const float delay = static_cast<float>(index) * kCoinInterval;
    Tweens::Size(copy, icon.SizeDelta(), kCoinShrink).SetDelay(delay).SetUnscaled();
    TweenUtils::CurveMove(copy, from.WorldPosition(), icon.WorldPosition(), kCoinFlight, collectCurve)
        .SetDelay(delay)
        .SetUnscaled()
        .OnStart([flying] { SafeActive(flying.Get(), true); })
        .OnComplete([flying, landed = std::move(landed)] {
            // Each copy removes itself on landing. The weak handle covers a copy that went earlier
            // with its layer.
            if (Node* node = flying.Get()) node->Destroy();
            if (landed) landed();
        });
}

// Pays first, so that the home buttons are refreshed from the paid state. Dismiss comes last, as
// nothing here may use the dialog after it.
void DailyRewardDialog::Finish() {
    if (reward_) reward_->Pay();
    if (HomeScene* home = HomeScene::Instance()) home->RefreshRewardButtons();
    Dismiss();
}

}  // namespace pk
