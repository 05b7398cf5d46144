/*
 * Fills in the result screen's widgets and runs their timed steps. A seat is prepared by Setup,
 * which turns its graphics invisible, and the Show methods then run sequences that call back at
 * their end, so that a caller can chain one step to the next. The multiplier bar works in two
 * halves: the fill moves the slider, and the slider's change event lights the stops it has passed.
 * SetSliderState and SetScoreDiff have to come before StartSliderAnim, which reads what they leave
 * behind.
 */
#include "home/result/SettlementWidgets.h"

#include <algorithm>

#include "bots/Bot.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/GameTheme.h"
#include "foundation/sound/GameAudios.h"
#include "model/Game.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace pk {
namespace {

// Sets the whole tint, not just its alpha: a colour given earlier is replaced by white, so a later
// fade to 1 shows the graphic untinted.
void Transparent(Graphic* graphic) {
    if (graphic) graphic->SetTint({1, 1, 1, 0});
}

TweenHandle FadeIn(Graphic& graphic, float seconds) {
    return Tweens::Fade(graphic, 1, seconds);
}

}  // namespace

void SettlementAvatar::Setup(const Game& game, Player player) {
    isPlayer_ = player == Player::Player;
    // Opponent2 sits on the human side in every mode but SOLO, where it counts as an opponent like
    // the rest.
    const bool humanSide =
        isPlayer_ || (player == Player::Opponent2 && game.gameMode != Game::GameMode::SOLO);
    // Equal flags mean that this seat won. If the player lost, IsPlayerWin() is false; an
    // opponent's humanSide is false too, so false == false marks that seat as a winner.
    sideWon_ = game.IsPlayerWin() == humanSide;
    if (Image* base = baseImg.Get()) base->SetSprite(sideWon_ ? winBaseSprite : lostBaseSprite);
    if (Image* glow = glowImg.Get()) glow->SetEnabled(sideWon_);
    Image* avatar = avatarImg.Get();
    const GameContext* context = GameContext::Instance();
    if (isPlayer_) {
        if (avatar && context && context->gameTheme)
            avatar->SetSprite(context->gameTheme->GetAvatar(GameData::Instance().PlayerAvatar()));
        if (Label* name = nameTxt.Get()) name->SetText(GameData::Instance().PlayerName());
    } else {
        const Bot& bot = Bot::Instance()[static_cast<std::size_t>(Index(player))];
        if (avatar && context && context->gameTheme)
            avatar->SetSprite(context->gameTheme->GetAvatar(bot.botAvatar));
        if (Label* name = nameTxt.Get()) name->SetText(bot.botName);
    }
    // Runs after the sprites and texts are set, so the seat is complete but unseen until the fades
    // start.
    for (Image* part : Parts()) Transparent(part);
    Transparent(nameTxt.Get());
    Transparent(scoreLabelTxt.Get());
    Transparent(scoreTxt.Get());
}

std::vector<Image*> SettlementAvatar::Parts() const {
    std::vector<Image*> parts;
    for (Image* image : {baseImg.Get(), avatarImg.Get(), infoBgImg.Get(), glowImg.Get()})
        if (image) parts.push_back(image);
    return parts;
}

// Without a portrait the sequence is only the delay, and onComplete still runs, so a chain of
// steps does not stall on a missing image.
void SettlementAvatar::Show(float delay, std::function<void()> onComplete) {
    Image* avatar = avatarImg.Get();
    auto seq = Tweens::Sequence();
    seq.AppendInterval(delay);
    if (avatar) seq.Append(FadeIn(*avatar, kFadeSeconds));
    seq.AppendCallback([onComplete] { SafeInvoke(onComplete); })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

// Pops the badge in, then the stars one by one. With a badge this takes 0.25 + 4 * 0.1 = 0.65 s,
// without one 0.4 s.
void SettlementAvatar::ShowWinner(std::function<void()> onComplete) {
    Node* badge = winnerRtf.Get();
    Image* badgeImg = winnerImg.Get();
    auto seq = Tweens::Sequence();
    if (badge && badgeImg) {
        badgeImg->SetEnabled(true);
        badgeImg->SetTint({1, 1, 1, 0});
        badge->SetLocalScale(Vec3{kBadgeStartScale, kBadgeStartScale, 1});
        // The badge shrinks from 1.25 to its normal size while it fades in. The bounce is set on
        // the fade alone, not on the scale.
        seq.Append(Tweens::Scale(*badge, 1, kBadgeSeconds))
            .Join(Tweens::Fade(*badgeImg, 1, kBadgeSeconds).SetEase(Ease::OutBounce));
    }
    const std::array<Image*, 4> stars{leftBigStar.Get(), leftSmallStar.Get(), rightBigStar.Get(),
                                      rightSmallStar.Get()};
    // All stars are cleared before the sequence plays, so that none shows ahead of its turn.
    for (Image* star : stars) {
        if (!star) continue;
        star->SetEnabled(true);
        star->SetTint({1, 1, 1, 0});
    }
    // A missing star still takes its 0.1 s, which keeps the rhythm and the time of the callback
    // the same for any set of stars.
    for (Image* star : stars)
        if (star)
            seq.Append(FadeIn(*star, kStarSeconds));
        else
            seq.AppendInterval(kStarSeconds);
    seq.AppendCallback([onComplete] { SafeInvoke(onComplete); })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

void SettlementAvatar::ShowInfo(std::function<void()> onComplete) {
    auto seq = Tweens::Sequence();
    bool first = true;
    // The first graphic found is appended and the others join it, so all fade together however
    // many are missing. Join needs an earlier step to run beside, hence the flag.
    auto add = [&](Graphic* graphic) {
        if (!graphic) return;
        if (first)
            seq.Append(FadeIn(*graphic, kInfoSeconds));
        else
            seq.Join(FadeIn(*graphic, kInfoSeconds));
        first = false;
    };
    add(infoBgImg.Get());
    add(glowImg.Get());
    add(nameTxt.Get());
    add(scoreLabelTxt.Get());
    add(scoreTxt.Get());
    // With no graphic at all, an empty interval keeps the callback 0.3 s away.
    if (first) seq.AppendInterval(kInfoSeconds);
    seq.AppendCallback([onComplete] { SafeInvoke(onComplete); })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

void SettlementAvatar::ShowOpponentChat(const std::string& text) {
    // Checked ahead of everything else, so with chat turned off there is neither a sound nor a
    // bubble.
    if (!GameData::Instance().GameChat()) return;
    GameAudios::ChatPopupShow();
    Node* bubble = opponentChatObj.Get();
    Label* label = opponentChatTxt.Get();
    if (!bubble || !label) return;
    label->SetText(text);
    Image* bubbleImg = bubble->GetComponent<Image>();
    // Both alphas go to 0 before the bubble is activated; otherwise it would flash at full
    // strength. The text then rises to 1 but the bubble only to 0.8.
    if (bubbleImg) bubbleImg->SetAlpha(0);
    label->SetAlpha(0);
    bubble->SetActive(true);
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Fade(*label, 1, kChatSeconds));
    if (bubbleImg) seq.Join(Tweens::Fade(*bubbleImg, kChatAlpha, kChatSeconds));
    seq.SetOwner(GetNode().GetLifetime()).SetUnscaled();
}

void ScoreBoard::SetScore(int playerScore, int opponentScore) {
    ShowSide(playerScore, playerScore1Digit.Get(), playerScore2Digit.Get(), playerScoreTxt1Digit.Get(),
             playerScoreTxt2Digit.Get());
    ShowSide(opponentScore, opponentScore1Digit.Get(), opponentScore2Digit.Get(),
             opponentScoreTxt1Digit.Get(), opponentScoreTxt2Digit.Get());
}

// Switches between two layouts: 9 uses the one-digit node, 10 the two-digit node. Only the label
// of the shown layout is written; the other keeps its old text.
void ScoreBoard::ShowSide(int value, Node* oneDigit, Node* twoDigits, Label* oneText, Label* twoText) {
    const bool small = value < 10;
    SafeActive(oneDigit, small);
    SafeActive(twoDigits, !small);
    if (Label* text = small ? oneText : twoText) text->SetText(std::to_string(value));
}

// Before the first frame rather than at creation, so that a slider wired after it was added
// (as code that builds one in a live scene does) still hears its bar.
void ExpRatioSlider::OnBegin() {
    Slider* bar = slider.Get();
    if (!bar) return;
    // The bar ends at the last stop's difference, so the list has to run from the lowest stop to
    // the highest.
    if (!thresholds.empty()) bar->SetRange(0, static_cast<float>(thresholds.back().scoreDiff));
    // Owned by this node, so the listener goes with the slider widget's owner.
    bar->onValueChanged.Add(GetNode().GetLifetime(), [this](float value) { OnValueChanged(value); });
}

void ExpRatioSlider::OnRemove() {
    fill_.Kill();
}

// A stop counts as offered while its cursor's own node is active, so the cursors set by
// SetSliderState also decide which flags can be reported. A stop without a cursor is never
// offered.
bool ExpRatioSlider::Offered(const Threshold& stop) {
    const Image* cursor = stop.cursorImg.Get();
    return cursor && cursor->GetNode().ActiveSelf();
}

// Picks the stops on offer for the highest multiplier. With 1 none is offered in the current list;
// values other than 1, 2 and 4 leave the cursors and the list as they are.
void ExpRatioSlider::SetSliderState(int maxMultiple) {
    auto setCursors = [this](bool on0, bool on1, bool on2) {
        const std::array<bool, 3> on{on0, on1, on2};
        for (std::size_t i = 0; i < on.size() && i < thresholds.size(); ++i)
            if (Image* cursor = thresholds[i].cursorImg.Get()) SafeActive(&cursor->GetNode(), on[i]);
    };
    switch (maxMultiple) {
        case 4:
            setCursors(true, true, true);
            break;
        case 1:
            setCursors(false, false, false);
            break;
        case 2: {
            // Acts on the old list, because the replacement comes below; the cursors of
            // thresholds2 are not set here.
            setCursors(false, false, true);
            if (thresholds2.empty()) break;
            thresholds = thresholds2;
            Threshold& last = thresholds.back();
            if (Image* flag = last.ratioFlag.Get()) flag->SetSprite(ratioSprite);
            if (Label* label = last.scoreDiffTxt.Get()) label->SetText("20");
            // OnBegin may already have set the range from the old list. If it has not run yet, it
            // will read the replaced list and arrive at the same range.
            if (Slider* bar = slider.Get()) bar->SetRange(0, static_cast<float>(last.scoreDiff));
            break;
        }
        default:
            break;
    }
}

void ExpRatioSlider::SetScoreDiff(int scoreDiff) {
    scoreDiff_ = scoreDiff;
    if (Label* text = scoreDiffTxt.Get()) text->SetText(std::to_string(scoreDiff));
}

void ExpRatioSlider::StartSliderAnim(bool playWin, std::function<void(Node* flag)> onComplete) {
    Slider* bar = slider.Get();
    const float maximum = bar ? bar->MaxValue() : 0;
    // Capped at the bar's end and cut to a whole number. With a maximum of 80, a difference of 100
    // ends at 80.
    const float end = static_cast<float>(static_cast<int>(std::min(maximum, static_cast<float>(scoreDiff_))));
    // The time follows the share of the bar that is filled: 20 of 80 takes 0.5 s, a full bar 2 s.
    // A loss gives 0.
    const float duration = playWin && maximum > 0 ? end / maximum * kFullFillSeconds : 0;
    Weak<ExpRatioSlider> self(this);
    auto report = [self, onComplete] {
        ExpRatioSlider* me = self.Get();
        if (!me) return;
        Node* flag = nullptr;
        // Searches from the top stop down and passes over reached stops that are not offered or
        // have no flag. With offered stops at 10, 20 and 40 and a difference of 25, the flag of 20
        // is reported.
        for (auto it = me->thresholds.rbegin(); it != me->thresholds.rend() && !flag; ++it)
            if (it->scoreDiff <= me->scoreDiff_ && Offered(*it))
                if (Image* image = it->ratioFlag.Get()) flag = &image->GetNode();
        SafeInvoke(onComplete, flag);
    };
    if (!bar) {
        report();
        return;
    }
    Weak<Slider> target(bar);
    fill_ = Tweens::Value(bar->Value(), end, duration,
                          [target](float v) {
                              if (Slider* s = target.Get()) s->SetValue(v);
                          })
                .OnComplete(report)
                .SetOwner(GetNode().GetLifetime())
                .SetUnscaled();
    // With no time to fill, the bar is put at its end here rather than left to the tween.
    if (duration <= 0) bar->SetValue(end);
}

// Maps the difference in three stretches of slope 2, 1 and 0.5 that meet at their borders: 40
// gives 80, 80 gives 120 and 100 gives 130. Above 80 halves are cut off, so 81 also gives 120.
int ExpRatioSlider::ConvertScoreDiffToSliderValue(int scoreDiff) {
    if (scoreDiff <= 40) return 2 * scoreDiff;
    if (scoreDiff <= 80) return scoreDiff + 40;
    return static_cast<int>(120.0f + static_cast<float>(scoreDiff - 80) * 0.5f);
}

void ExpRatioSlider::OnValueChanged(float value) {
    Slider* bar = slider.Get();
    if (!bar) return;
    // Visits every stop, since one jump of the bar can pass several. Stops beyond the kMaxStops
    // state slots are skipped.
    for (std::size_t i = thresholds.size(); i-- > 0;) {
        if (i >= thresholdStateList_.size()) continue;
        Threshold& stop = thresholds[i];
        // sliderPosition is a fraction of the bar: 0.5 on a maximum of 80 is reached at 40. The
        // state is never cleared, so a stop lights and pulses once, even if the bar passes it
        // again.
        if (value < stop.sliderPosition * bar->MaxValue() || thresholdStateList_[i]) continue;
        thresholdStateList_[i] = true;
        for (Graphic* part : std::initializer_list<Graphic*>{stop.scoreDiffTxt.Get(), stop.cursorImg.Get(),
                                                             stop.leftArrowImg.Get(),
                                                             stop.rightArrowImg.Get(), stop.ratioFlag.Get()})
            if (part) part->SetTint(normalColor);
        for (Graphic* pulsed :
             std::initializer_list<Graphic*>{stop.scoreDiffTxt.Get(), stop.ratioFlag.Get()}) {
            if (!pulsed) continue;
            Node& node = pulsed->GetNode();
            // Two beats of 0.1 s up to 1.5 and 0.1 s back to 1, so 0.4 s in all. The label and the
            // flag each get their own sequence and beat together.
            auto seq = Tweens::Sequence();
            for (int twice = 0; twice < 2; ++twice)
                seq.Append(Tweens::Scale(node, kPulseScale, kPulseSeconds))
                    .Append(Tweens::Scale(node, 1, kPulseSeconds));
            seq.SetOwner(GetNode().GetLifetime()).SetUnscaled();
        }
    }
}

}  // namespace pk
