// The lesson panel: presenting one step, typing it, the Next button and its glow, the two
// pictures, and the lesson's start, end and reset.
#include "tutorial/RuleLesson.h"

#include <algorithm>

#include "foundation/Events.h"
#include "foundation/GameContext.h"
#include "model/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AnalyticsReporter.h"
#include "table_views/GameCard.h"
#include "table_views/TableAvatar.h"
#include "tutorial/LessonTable.h"
#include "tutorial/PointerGuidance.h"

namespace pk {

namespace {

constexpr float kPanelFade = 0.1f;
// Seconds for each 16-bit unit of text, so 100 units take two seconds.
constexpr float kTypingPerUnit = 0.02f;
constexpr int kUnitsPerTag = 25;
constexpr float kNextWait = 0.5f;
constexpr float kGreenFade = 0.3f;
constexpr float kGlowHalf = 0.5f;
constexpr float kGlowScale = 1.1f;
constexpr float kPictureFade = 0.7f;
// How far above its resting place the picture ends, in layout units.
constexpr float kRankRise = 450;
constexpr float kRankShow = 0.5f;
constexpr float kTrumpRise = 200;
constexpr float kMinTextHeight = 72;
// Taller, the panel would reach down over the left seat's name; a longer text shrinks instead.
constexpr float kMaxTextHeight = 132;
// The counter row above the text and the Next row below it.
constexpr float kPanelChrome = 56 + 16 + 88 + 16;
// The panel's widest, its left edge and its padding, and the room it leaves right of it for the
// top seat's frame, which stands at the middle of the window: narrow windows narrow the panel.
constexpr float kPanelWidest = 696;
constexpr float kPanelLeft = 40;
constexpr float kPanelPad = 24;
constexpr float kTopSeatHalf = 74 + 24;
// A window narrow enough to narrow the panel also stands the left seat higher (at 4:3 its frame
// starts 416 units down): the text stops sooner and shrinks instead.
constexpr float kMaxTextHeightNarrow = 104;
// The rank order's widest, and the room the two pictures of step 4 keep from the window's edge,
// the panel and each other.
constexpr float kRankWidest = 640;
constexpr float kRankRowPad = 48;
constexpr float kPictureMargin = 24;

// Length in 16-bit units, as the typing time counts it.
int Utf16Length(const std::string& utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes the character has, so the text must be valid UTF-8. A
        // four-byte character counts as two units, a surrogate pair, and a shorter one as one.
        const int bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

}  // namespace

// ---- waits and routines

WaitAwaiter RuleLesson::RealWait(float seconds, MatchToken token) {
    const double end = Time::RealTime() + seconds;
    // Cancelling ends the wait early without telling the caller which of the two happened, so a
    // routine that cares must test the token afterwards. The small margin absorbs rounding in the
    // clock.
    return Wait::Until([end, token] { return token.IsCancelled() || Time::RealTime() >= end - 1e-6; });
}

WaitAwaiter RuleLesson::RealWait(float seconds) {
    const double end = Time::RealTime() + seconds;
    return Wait::Until([end] { return Time::RealTime() >= end - 1e-6; });
}

WaitAwaiter RuleLesson::GameWait(float seconds) {
    return Wait::Seconds(seconds);
}

Game* RuleLesson::Match() const {
    Game* game = table_ ? table_->Match() : nullptr;
    return game ? game : Game::Instance();
}

MatchToken RuleLesson::Token() const {
    Game* game = Match();
    return game ? game->CancelToken() : MatchToken{};
}

void RuleLesson::Start(Task task) {
    // Finished routines are dropped on each start, so the list does not grow with the lesson; the
    // rest are kept for EndPending to stop.
    std::erase_if(routines_, [](const RoutineHandle& r) { return !r.IsRunning(); });
    routines_.push_back(Routines::Start(*this, std::move(task)));
}

// The button's glow and the picture tweens are left out: the glow loops for as long as Next waits
// and says nothing about work still to do.
bool RuleLesson::HasPending() const {
    const bool running =
        std::any_of(routines_.begin(), routines_.end(), [](const RoutineHandle& r) { return r.IsRunning(); });
    return running || static_cast<bool>(nextAction_) || textSeq.IsActive();
}

// Routines are stopped before the tweens, and the stored Next action is dropped without being run.
// Clearing nextClicked lets the button work again if the stop fell between a click and its action.
void RuleLesson::EndPending() {
    for (RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
    nextAction_ = nullptr;
    nextClicked = false;
    for (TweenHandle* tween : {&textSeq, &btnSeq, &rankSeq, &trumpSeq, &centerSeq, &panelFade_}) {
        SafeKill(*tween);
        *tween = {};
    }
}

// ---- hooks

void RuleLesson::OnActivate() {
    if (Button* button = next.Get()) {
        button->SetInteractable(false);
        // Cleared first, so that activating the panel again does not make one click call Next
        // twice.
        button->onClick.Clear();
        button->onClick.Add(GetLifetime(), [this] { Next(); });
    }
    if (Label* caption = btnText.Get()) caption->SetText(Language("next"));
}

void RuleLesson::OnFrame() {
    RefitOnResize();
}

void RuleLesson::RefitOnResize() {
    const CanvasGroup* panel = group.Get();
    const Node* parent = panel ? panel->GetNode().Parent() : nullptr;
    // Runs on each frame but goes on only when the parent's width has changed. The exact
    // comparison works because fittedWidth_ is a copy of that same value.
    if (!parent || parent->Size().x == fittedWidth_) return;
    fittedWidth_ = parent->Size().x;
    // The panel goes first, as FitPictures reads its new width to find the room left for the rank
    // order.
    if (Label* label = text.Get()) FitPanelTo(*label);
    FitPictures();
    if (CanvasGroup* box = centerGroup.Get()) FitCenterBox(box->GetNode());
}

void RuleLesson::OnDeactivate() {
    if (Button* button = next.Get()) button->onClick.Clear();
}

// ---- one step

void RuleLesson::PlayGuide(const std::string& value, std::function<void()> nextAction,
                           std::function<void()> showComplete, bool pauseGame, bool backBlack, bool eb) {
    // Input stays blocked until the text is fully typed; the end of StartTyping releases it, or
    // the branch for an empty text below.
    EatRaycasterEvt::DispatchEvt(true);
    nextClicked = false;
    curStep = std::min(curStep + 1, totalStep);
    if (Label* counter = nextStep.Get()) counter->SetText(fmt::format("{}/{}", curStep, totalStep));
    GameCard::selecting.Reset();
    if (table_) table_->UpdatePlayerCardLayout(true);
    // The tweens of this panel run in unscaled time, so the text still appears while the game
    // stands still.
    if (pauseGame) GameContext::SetGameSpeed(0);
    nextAction_ = std::move(nextAction);
    // An empty text is a step without typing: the panel is not faded in and neither block is
    // raised.
    if (value.empty()) {
        EatRaycasterEvt::DispatchEvt(false);
        // A given showComplete takes the place of the Next button, so it has to bring the button
        // up itself if the step needs one.
        if (showComplete)
            showComplete();
        else
            BtnActive(true);
        return;
    }
    // Emptied before the fade, so the last step's text does not show while the panel comes in.
    if (Label* label = text.Get()) label->SetText("");
    if (eb) SafeActive(eventBlock.Get(), true);
    if (backBlack) SafeActive(block.Get(), true);
    CanvasGroup* panel = group.Get();
    if (!panel) {
        StartTyping(value, std::move(showComplete));
        return;
    }
    SafeKill(panelFade_);
    panelFade_ = Tweens::Fade(*panel, 1, kPanelFade)
                     .SetUnscaled()
                     .SetOwner(GetLifetime())
                     .OnComplete([this, value, showComplete] { StartTyping(value, showComplete); });
}

float RuleLesson::TypingSeconds(const std::string& value) {
    // Tags are not seen being typed, so a flat 25 units come off for each pair: 125 units with one
    // pair take (125 - 25) * 0.02 = 2 seconds. A short tagged text can fall below zero, which the
    // next line turns into no time at all.
    const int units = Utf16Length(value) - kUnitsPerTag * GetRichTextCount(value);
    return std::max(0, units) * kTypingPerUnit;
}

int RuleLesson::GetRichTextCount(const std::string& str) {
    // Each pair has an opening and a closing tag, so four '<' count as two pairs; an odd one is
    // rounded away.
    return static_cast<int>(std::count(str.begin(), str.end(), '<')) / 2;
}

// The whole text is laid out first and then revealed, so the panel keeps its size while typing.
void RuleLesson::StartTyping(std::string value, std::function<void()> showComplete) {
    SafeKill(textSeq);
    auto done = [this, showComplete] {
        if (Label* label = text.Get()) label->SetVisibleClusters(-1);
        EatRaycasterEvt::DispatchEvt(false);
        if (showComplete)
            showComplete();
        else
            BtnActive(true);
    };
    Label* label = text.Get();
    if (!label) {
        // Even with no label to type into, the step must release the input and offer its way on.
        done();
        return;
    }
    label->SetRichText(true);
    label->SetText(value);
    FitPanelTo(*label);
    // The reveal goes by clusters while the time comes from 16-bit units, so the clusters are
    // spread evenly over that time.
    const int clusters = label->ClusterCount();
    label->SetVisibleClusters(0);
    textSeq = Tweens::Value(0, clusters, TypingSeconds(value),
                            [this](int shown) {
                                if (Label* l = text.Get()) l->SetVisibleClusters(shown);
                            })
                  .SetEase(Ease::Linear)
                  .SetUnscaled()
                  .SetOwner(GetLifetime())
                  .OnComplete(done);
}

// The text's box takes the height of the whole text, up to what keeps the panel above the left
// seat, and the panel grows around it with room for the counter above and Next below.
void RuleLesson::FitPanelTo(Label& label) {
    Node& box = label.GetNode();
    CanvasGroup* panel = group.Get();
    Node* frame = panel ? &panel->GetNode() : nullptr;
    if (frame && frame->Parent()) {
        // A parent 1920 wide leaves 960 - 98 - 40 = 822, cut to 696; one 1440 wide leaves 582,
        // which becomes the panel's width, with 534 for the text. The width is settled before the
        // height, as the wrapping depends on it.
        const float room = frame->Parent()->Size().x / 2 - kTopSeatHalf - kPanelLeft;
        const float width = std::clamp(room, kPanelWidest / 2, kPanelWidest);
        frame->SetSizeDelta({width, frame->SizeDelta().y});
        box.SetSizeDelta({width - 2 * kPanelPad, box.SizeDelta().y});
    }
    const bool narrow = frame && frame->SizeDelta().x < kPanelWidest;
    // A text that wants 120 gets it in the full-width panel, making the frame 120 + 176 = 296
    // high; in a narrowed panel it is held to 104 and the frame to 280.
    const float height =
        std::clamp(label.PreferredHeight(), kMinTextHeight, narrow ? kMaxTextHeightNarrow : kMaxTextHeight);
    box.SetSizeDelta({box.SizeDelta().x, height});
    if (frame) frame->SetSizeDelta({frame->SizeDelta().x, height + kPanelChrome});
}

void RuleLesson::Next() {
    // One click for each step: the flag stays up until PlayGuide or EndPending clears it, which
    // covers the wait before the action runs.
    if (nextClicked) return;
    nextClicked = true;
    BtnActive(false);
    AnalyticsReporter::Send("Guide-Steps", {"Each-Select", std::to_string(curStep) + "-N"});
    Start(RunNext());
}

Task RuleLesson::RunNext() {
    // Real time, because the step may have set the game speed to 0.
    co_await RealWait(kNextWait);
    // Taken out and cleared before the call: an action that starts the next step stores a new one
    // through PlayGuide, and clearing afterwards would wipe it out.
    auto action = std::move(nextAction_);
    nextAction_ = nullptr;
    if (action)
        action();
    else
        DefaultNext(true);
}

// Undoes what PlayGuide may have set, the stopped clock and the blocks, and takes the rank order
// away. With eventBlockHide false the event block keeps its state.
void RuleLesson::DefaultNext(bool eventBlockHide) {
    GameContext::SetGameSpeed(1);
    SafeActive(block.Get(), false);
    if (eventBlockHide) SafeActive(eventBlock.Get(), false);
    ShowRankSortImg(false);
    BtnActive(false);
}

void RuleLesson::Hide() {
    SafeActive(block.Get(), false);
    SafeActive(eventBlock.Get(), false);
    GetNode().SetActive(false);
}

// Like DefaultNext but leaves both blocks as they are, so they do not blink between two steps that
// use them.
void RuleLesson::NoFlashNext() {
    GameContext::SetGameSpeed(1);
    ShowRankSortImg(false);
    BtnActive(false);
}

void RuleLesson::EnableBlock(bool enable) {
    SafeActive(eventBlock.Get(), enable);
}

// ---- the Next button

void RuleLesson::ResetNext() {
    if (Image* green = greenImg.Get()) {
        // This fade has no handle of its own and is found by its target. Left running, it would
        // end by enabling a button that has just been switched off.
        Tweens::KillTarget(green);
        green->SetTint(Color::White().WithAlpha(0));
    }
    SafeKill(btnSeq);
    if (Image* glow = glowImg.Get()) glow->SetTint(Color::White().WithAlpha(0));
    // A glow stopped in mid-pulse can leave the button up to 1.1 times its size.
    if (Node* rect = nextRT.Get()) rect->SetLocalScale(1);
}

void RuleLesson::BtnActive(bool isActive) {
    // Done for both states, so switching the button on twice does not stack two glows.
    ResetNext();
    Button* button = next.Get();
    if (!isActive) {
        if (button) button->SetInteractable(false);
        return;
    }
    Image* green = greenImg.Get();
    auto ready = [this] {
        // The button takes clicks only after the green fade. This comes before the test for the
        // glow, so a button without one still works.
        if (Button* b = next.Get()) b->SetInteractable(true);
        Image* glow = glowImg.Get();
        Node* rect = nextRT.Get();
        if (!glow || !rect) return;
        btnSeq = TweenHandle(Tweens::Sequence()
                                 .Append(Tweens::Fade(*glow, 1, kGlowHalf))
                                 .Join(Tweens::Scale(*rect, kGlowScale, kGlowHalf))
                                 .Append(Tweens::Fade(*glow, 0, kGlowHalf))
                                 .Join(Tweens::Scale(*rect, 1, kGlowHalf)));
        btnSeq.SetLoops(-1).SetUnscaled().SetOwner(GetLifetime());
    };
    if (!green) {
        ready();
        return;
    }
    Tweens::Fade(*green, 1, kGreenFade).SetUnscaled().SetOwner(GetLifetime()).OnComplete(ready);
}

// ---- the two pictures

// On a narrower window the trump picture keeps inside its right edge and the rank order narrows
// to stand between it and the panel.
void RuleLesson::FitPictures() {
    Node* picture = trump.Get();
    const Node* parent = picture ? picture->Parent() : nullptr;
    if (!parent) return;
    const float half = parent->Size().x / 2;
    const float trumpHalf = picture->SizeDelta().x / 2;
    // For a parent 1440 wide and a picture 200 wide, x may reach 720 - 100 - 24 = 596 at most.
    // Only x is changed, so a refit during a resize does not drop a raised picture.
    const float trumpX = std::min(trumpPos.x, half - trumpHalf - kPictureMargin);
    picture->SetAnchoredPosition({trumpX, picture->AnchoredPosition().y});
    CanvasGroup* rank = cardRankSort.Get();
    const CanvasGroup* panel = group.Get();
    if (!rank || !panel) return;
    // Continuing with a panel of 582 and the trump at 596: left is -720 + 40 + 582 + 24 = -74,
    // right is 596 - 100 - 24 = 472, and the rank order gets 546 of its 640.
    const float left = -half + kPanelLeft + panel->GetNode().SizeDelta().x + kPictureMargin;
    const float right = trumpX - trumpHalf - kPictureMargin;
    const float width = std::min(kRankWidest, right - left);
    // With 96 or less to share, the picture keeps its old size and place. The width is never more
    // than right - left, which keeps the bounds of the clamp below in order.
    if (width <= 2 * kRankRowPad) return;
    Node& box = rank->GetNode();
    box.SetSizeDelta({width, box.SizeDelta().y});
    box.SetAnchoredPosition(
        {std::clamp(rankPos.x, left + width / 2, right - width / 2), box.AnchoredPosition().y});
    if (Node* row = box.Find("order")) row->SetSizeDelta({width - kRankRowPad, row->SizeDelta().y});
}

void RuleLesson::ShowTrump(bool isActive) {
    Node* picture = trump.Get();
    CanvasGroup* alpha = trumpGroup.Get();
    if (!picture) return;
    if (isActive) {
        // Hiding and GuideReset put the picture back at trumpPos, which is not fitted to the
        // window, so it is fitted again on each show.
        FitPictures();
        if (alpha) alpha->SetAlpha(1);
        picture->SetActive(true);
        SafeKill(trumpSeq);
        if (Node* bg = trumpBg.Get()) {
            trumpSeq = TweenHandle(Tweens::Sequence()
                                       .Append(Tweens::Scale(*bg, 0.95f, 1.5f))
                                       .AppendInterval(1)
                                       .Append(Tweens::Scale(*bg, 1, 1.5f))
                                       .AppendInterval(0.3f));
            trumpSeq.SetLoops(-1).SetUnscaled().SetOwner(GetLifetime());
        }
        // The goal is counted from trumpPos and not from the present height, so showing the
        // picture twice does not raise it further.
        Tweens::MoveAnchoredY(*picture, trumpPos.y + kTrumpRise, 0.7f)
            .SetEase(Ease::OutBack)
            .SetUnscaled()
            .SetOwner(GetLifetime());
        return;
    }
    if (!alpha) return;
    // The picture goes back to its resting place only when it has faded out, so the jump is not
    // seen.
    Tweens::Fade(*alpha, 0, kPictureFade).SetUnscaled().SetOwner(GetLifetime()).OnComplete([this] {
        if (Node* p = trump.Get()) {
            p->SetAnchoredPosition(trumpPos);
            p->SetActive(false);
        }
        SafeKill(trumpSeq);
    });
}

void RuleLesson::ShowRankSortImg(bool isShow) {
    CanvasGroup* picture = cardRankSort.Get();
    if (!picture) return;
    SafeKill(rankSeq);
    Node& node = picture->GetNode();
    if (isShow) {
        FitPictures();
        // The rise is added to the present height, so the picture has to start from rest at
        // rankPos, where the end of the hiding tween and GuideReset put it.
        const Vec3 at = node.LocalPosition();
        rankSeq = TweenHandle(
            Tweens::Sequence()
                .Append(Tweens::Fade(*picture, 1, kRankShow))
                .Join(Tweens::MoveLocalY(node, at.y + kRankRise, kRankShow).SetEase(Ease::OutBack)));
    } else {
        rankSeq = TweenHandle(
            Tweens::Sequence().Append(Tweens::Fade(*picture, 0, kPictureFade)).AppendCallback([this] {
                if (CanvasGroup* p = cardRankSort.Get()) p->GetNode().SetAnchoredPosition(rankPos);
            }));
    }
    rankSeq.SetUnscaled().SetOwner(GetLifetime());
}

// ---- start, end and reset

void RuleLesson::GuideStart() {
    // Only brings the lesson into view; the step count and the pictures are set back by
    // GuideReset.
    GetNode().SetActive(true);
    SafeActive(block.Get(), true);
    if (table_) table_->ShowLessonButtons(true);
    SafeActive(guideNextBtnGO.Get(), true);
}

void RuleLesson::GuideOver() {
    // Comes before the test for the table, so the panel goes away even when none is bound.
    GetNode().SetActive(false);
    if (!table_) return;
    table_->ClearAllD();
    for (Player seat : {Player::Opponent1, Player::Opponent2, Player::Opponent3})
        if (TableAvatar* panel = table_->SeatPanel(seat)) panel->HidePlayerType();
    table_->ShowLessonButtons(false);
}

void RuleLesson::GuideReset() {
    // First of all, since a routine or a typing tween still running could write to the label or
    // panel after they are cleared.
    EndPending();
    // The caption of Next is emptied along with the texts; OnActivate writes it again.
    for (Weak<Label>* label : {&text, &centerInfoTxt, &btnText})
        if (Label* l = label->Get()) l->SetText("");
    // PlayGuide adds one before it shows the counter, so the first step reads 1.
    curStep = 0;
    if (Label* counter = nextStep.Get()) counter->SetText(fmt::format("{}/{}", 0, totalStep));
    // The panel waits out of sight for the first step, which fades it in.
    SafeKill(panelFade_);
    if (CanvasGroup* panel = group.Get()) panel->SetAlpha(0);
    ResetNext();
    if (Node* picture = trump.Get()) {
        picture->SetAnchoredPosition(trumpPos);
        picture->SetActive(false);
    }
    if (CanvasGroup* alpha = trumpGroup.Get()) alpha->SetAlpha(0);
    if (Node* picture = trump.Get())
        log::Info("新Trump位置为：({}, {})，透明度为{} ", picture->AnchoredPosition().x,
                  picture->AnchoredPosition().y, trumpGroup ? trumpGroup->Alpha() : 0.0f);
    if (CanvasGroup* picture = cardRankSort.Get()) {
        picture->SetAlpha(0);
        picture->GetNode().SetAnchoredPosition(rankPos);
    }
    if (CanvasGroup* box = centerGroup.Get()) box->SetAlpha(0);
    // Without a table the panel's own state is still reset; only the canvas layers below need one.
    if (!table_) return;
    for (Player seat : kSeats) {
        // Every seat's two canvases, and then the human's table and hand cards, go to the Game
        // layer, whichever layer a step cut short had left them on.
        table_->SetCanvasLayer(LessonCanvas::Seat, seat, "Game");
        table_->SetCanvasLayer(LessonCanvas::SeatTablePanel, seat, "Game");
    }
    table_->SetCanvasLayer(LessonCanvas::TableCards, Player::Player, "Game");
    table_->SetCanvasLayer(LessonCanvas::HandCards, Player::Player, "Game");
}

}  // namespace pk
