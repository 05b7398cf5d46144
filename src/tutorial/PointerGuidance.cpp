/*
 * Drives the hints that point at one card or control on the table, working from the rows of
 * BuildGuideRows. Triggers find a row by type and go through ShowGuide, which makes it cur_, looks
 * up its target, places text and hand around it and, when asked, moves next_ on to the row's
 * nextId. HideGuide takes the hint down after a card play, a background tap or Skip, and leaves
 * next_ for the following trigger. cur_ and next_ point into rows_, so the rows must exist before
 * any trigger. The guide flags decide in TakesPlay which cards the human may play during the
 * scripted deal.
 */
#include "tutorial/PointerGuidance.h"

#include <algorithm>

#include "foundation/Events.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/PersistentPath.h"
#include "foundation/layout/ScreenLayout.h"
#include "model/DealerDraw.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/BidUI.h"
#include "table_views/GameCard.h"
#include "table_views/Scoreboard.h"
#include "table_views/TableAvatar.h"
#include "tutorial/GuidanceCircle.h"
#include "tutorial/LessonTable.h"
#include "tutorial/RuleLesson.h"
#include "tutorial/TutorialDeal.h"

namespace pk {

namespace {

// The fingertip and the wrist of the pointing hand's picture.
constexpr Vec2 kHandPivot{0.4f, 0.94f};
constexpr Vec2 kTapPivot{0.6f, 0.15f};
// Degrees turned one way and then back; each turn takes kTapHalf seconds, so a full tap lasts one
// second.
constexpr float kTapTurn = 15;
constexpr float kTapHalf = 0.5f;
// In screen pixels, because SeatClearance adds it to screen rectangles before it divides by the
// scale factor.
constexpr float kSeatGap = 16;
// The scoreboard's opening is a tween the player's own taps can cut short; the hint then comes
// after this much real time at the latest, so that the trick winner's lead is never lost.
constexpr float kBoardOpenLimit = 1.5f;
constexpr float kLessonWait = 0.1f;

}  // namespace

void PointerGuidance::OnCreate() {
    propData_ = std::make_unique<PersistentPropData>(PersistentFile(kPropFile).string());
    InitRows();
}

void PointerGuidance::OnRemove() {
    KillFingerTap();
}

// ---- set-up and persistence

void PointerGuidance::InitRows() {
    // Replacing rows_ invalidates what cur_ and next_ point at, so their types are noted first and
    // both are looked up again in the new rows.
    guideSpadeAttack = guideSpadeAttacking = guideMinDefend = guideMinDefending = false;
    spadeAttackExpected_ = false;
    const GuideType cur = cur_ ? cur_->guideType : GuideType::None;
    const GuideType next = next_ ? next_->guideType : GuideType::None;
    rows_ = BuildGuideRows();
    cur_ = Row(cur);
    next_ = Row(next);
    // A callback still stored by ShowGuidePos is dropped here without being called.
    reguidePosComplete_ = nullptr;
}

void PointerGuidance::Restore() {
    if (propData_) propData_->Restore();
}

bool PointerGuidance::IsRookieGuidanceSkip() const {
    return propData_ && propData_->GetBool(kSkipKey, false);
}

void PointerGuidance::SetRookieGuidanceSkip() {
    if (!propData_) return;
    propData_->Put(kSkipKey, true);
    Save();
}

void PointerGuidance::Save() {
    if (propData_ && !propData_->Save()) log::Warn("[Guide] {} could not be written", kPropFile);
}

// Null when no row has this type, which callers use as the sign that the hint does not exist. The
// pointer holds only until InitRows builds the rows again.
const GuideInfo* PointerGuidance::Row(GuideType type) const {
    const auto it =
        std::find_if(rows_.begin(), rows_.end(), [type](const GuideInfo& r) { return r.guideType == type; });
    return it == rows_.end() ? nullptr : &*it;
}

// The cast is allowed because rows_ itself is not const and this method runs on a non-const
// object.
GuideInfo* PointerGuidance::MutableRow(GuideType type) {
    return const_cast<GuideInfo*>(Row(type));
}

// A type of zero or below ends the chain, and so does a type that has no row.
void PointerGuidance::SetNext(GuideType type) {
    next_ = static_cast<int>(type) > 0 ? Row(type) : nullptr;
}

// The bound table's match goes first and the global one stands in for it; callers still test the
// result for null.
Game* PointerGuidance::CurrentGame() const {
    Game* game = table_ ? table_->Match() : nullptr;
    return game ? game : Game::Instance();
}

// ---- the round-start gate and the fixed deal

void PointerGuidance::NewRound(Game& game) {
    // Both flags are cleared before the tests, so the early return below leaves an ordinary deal.
    game.isTutorialDeal_1 = false;
    game.isTutorialDeal_2 = false;
    const bool fiveRounds = game.norvaneMode == Game::NorvaneMode::Round5;
    const bool lesson = game.isGuideGame && fiveRounds;
    // A rookie gets the scripted deal only until one five-round round is counted or the skip flag
    // is stored. A guide game does not look at either, so the lesson can be played again after a
    // skip.
    const bool rookie = GameData::Instance().PlayerIsRookie() && !IsRookieGuidanceSkip() && fiveRounds &&
                        SpadeStatistic::Instance().RoundCount(Game::NorvaneMode::Round5) == 0;
    if (!lesson && !rookie) return;
    if (table_) table_->HideGameAdBtn();
    SetNext(GuideType::Dealer);
    game.isTutorialDeal_2 = true;
}

void PointerGuidance::FillGuidanceBoard(std::array<int, 52>& board) {
    TutorialDeal::FillBoard(board);
}

// Null outside the scripted deal, where no play is prescribed for any seat.
CardPtr PointerGuidance::PinnedPlay(Player seat) {
    Game* game = CurrentGame();
    return game && game->isTutorialDeal_2 ? TutorialDeal::NextPinnedPlay(*game, seat) : nullptr;
}

// The pinned ids are tried in their scripted order and the first one still in hand is the target,
// so no separate play counter is needed. With ids 5 and 9 pinned and only 9 held, the result is
// the card with id 9.
CardPtr PointerGuidance::GuideTargetCard() const {
    Game* game = CurrentGame();
    if (!game || !game->isTutorialDeal_2) return nullptr;
    const CardList& hand = game->playerCards[Index(Player::Player)];
    for (int id : TutorialDeal::PinnedPlays(Player::Player))
        for (const CardPtr& card : hand)
            if (card->Id() == id) return card;
    return nullptr;
}

// Three cases in the scripted deal: with a pointer up only the target card is accepted, with a
// lesson due but its pointer not yet up no card is, and otherwise every card is.
bool PointerGuidance::TakesPlay(const Card& card) const {
    Game* game = CurrentGame();
    if (!game || !game->isTutorialDeal_2) return true;
    const bool pointerUp = guideMinDefending || guideSpadeAttacking;
    // OnPlayRule arms both lessons at once. After the defend play guideSpadeAttack is still set,
    // so it blocks only once ExpectSpadeAttack has been called; otherwise the plays in between
    // would be refused.
    const bool waiting = guideMinDefend || (guideSpadeAttack && spadeAttackExpected_);
    if (!pointerUp) return !waiting;
    const CardPtr target = GuideTargetCard();
    return target && target->Id() == card.Id();
}

// An armed lesson is cleared only if its pointer was up for this play, so a play made earlier
// leaves the lesson still to come.
void PointerGuidance::OnHumanPlayed() {
    HideGuide();
    if (guideSpadeAttacking) {
        guideSpadeAttack = guideSpadeAttacking = false;
        spadeAttackExpected_ = false;
    }
    if (guideMinDefending) {
        guideMinDefend = guideMinDefending = false;
        // Gives game time back its normal speed and takes away the lesson's blocks, so the trick
        // can go on.
        if (lesson_) lesson_->DefaultNext(true);
    }
}

// ---- triggers

void PointerGuidance::OnSelectDealer() {
    Game* game = CurrentGame();
    if (!game) return;
    // Read before ShowGuide below, which moves next_ on to the following row.
    GuideInfo* row = next_ ? MutableRow(next_->guideType) : nullptr;
    for (const CardPtr& card : game->Draw().Row()) {
        if (!card || !card->IsSpade()) continue;
        // TargetOf reads this id when ShowGuide runs, so it has to be written first. Only the
        // first spade in the row is used.
        if (row) row->cardId = card->Id();
        game->dealerSelectResult[Index(Player::Player)] = card;
        break;
    }
    // A new pick: the card views take the human's touch on that card again (a lesson watched
    // again has a pick of its own).
    GameCard::guideSelected = false;
    ShowGuide(GuideType::Dealer, true);
}

void PointerGuidance::OnSelectBid() {
    ShowGuide(GuideType::SelectBid, true);
}

void PointerGuidance::OnConfirmBid() {
    ShowGuide(GuideType::ConfirmBid, true);
}

bool PointerGuidance::NextToRule() const {
    return next_ && next_->guideType == GuideType::PlayRule;
}

void PointerGuidance::OnPlayRule() {
    guideMinDefend = true;
    guideSpadeAttack = true;
    // The PlayRule row is stepped over without being shown: next_ takes the row after it, and the
    // game is told to go on at once instead of waiting for a background tap.
    const GuideInfo* rule = Row(GuideType::PlayRule);
    next_ = rule ? Row(rule->nextId) : nullptr;
    HideGuide();
    if (Game* game = CurrentGame()) game->Played(DealerExtensions::Next(Player::Player));
}

void PointerGuidance::OnTeamScoreRule(std::function<void()> onNext) {
    if (table_)
        if (TableAvatar* seat = table_->SeatPanel(Player::Player)) seat->UpdateLight(false);
    if (lesson_) lesson_->GameRuleGuide7(std::move(onNext));
    // The caller's pause: it holds nothing else, and a cancelled match simply ends it.
    if (Game* game = CurrentGame(); game && game->scheduler)
        game->scheduler->After(kLessonWait, WaitClock::Scaled, game->CancelToken(), [] {});
}

void PointerGuidance::ShowLesson(int step) {
    if (lesson_) lesson_->ShowStep(step);
}

// Shown outside the chain: with moveNext false, next_ keeps its place for the next chained
// trigger. The same holds for the defend hint.
void PointerGuidance::GuideSpadeAttack() {
    ShowGuide(GuideType::SpadeAttack, false);
}

// The result tells the caller whether a hint went up; without a row nothing changes.
bool PointerGuidance::GuideMinDefend() {
    if (!Row(GuideType::MinDefend)) return false;
    ShowGuide(GuideType::MinDefend, false);
    return true;
}

void PointerGuidance::OnShowRewatch() {
    ShowGuide(GuideType::Rewatch, true);
}

void PointerGuidance::ShowGuidePos(std::function<void()> onNext) {
    SetNext(GuideType::Rewatch);
    // While this is set, a background tap runs it in place of the usual end of the Rewatch hint.
    // It is stored before input is let through again, so the first tap already finds it.
    reguidePosComplete_ = std::move(onNext);
    ShowGuide(GuideType::Rewatch, true);
    EatRaycasterEvt::DispatchEvt(false);
}

bool PointerGuidance::NeedGuideBid() const {
    // The default of true makes the hint due until BidGuided has stored false.
    return PersistenceData::GetBool(kGuideBidKey, true);
}

void PointerGuidance::BidGuided() {
    PersistenceData::SetBool(kGuideBidKey, false);
    PersistenceData::Save();
}

// Input stays blocked while the board opens, and the hint comes at the latest after a short real
// wait, so that no tap on the board can lose it and leave the trick's winner without the lead.
void PointerGuidance::DoGuideBid() {
    GuideInfo* row = MutableRow(GuideType::Bid);
    if (!row) return;
    row->guideText = Language("guide_bid_solo");
    row->SetTextAnchor(GuideTextAnchor::Top, {0, -280});
    // Both the board's opening and the timer call show, and the number lets only the first
    // through. From 0, wait is 1; the first call matches and raises boardWait_ to 2, so the second
    // finds 1 against 2 and returns.
    const int wait = ++boardWait_;
    auto show = [this, wait] {
        if (wait != boardWait_) return;
        ++boardWait_;
        EatRaycasterEvt::DispatchEvt(false);
        ShowGuide(GuideType::Bid, false);
    };
    // Blocked before the timer and the board are started, because show may run at once and is what
    // releases the input; the other order would leave it blocked.
    EatRaycasterEvt::DispatchEvt(true);
    DelayInvokeRealtime(kBoardOpenLimit, show);
    Scoreboard* board = table_ ? table_->Board() : nullptr;
    if (board)
        board->OpenBoard(show);
    else
        show();
}

void PointerGuidance::Skip() {
    SetAllCardInteractable(true);
    if (table_) table_->SetMenuButtonInteractable(true);
    HideGuide();
    next_ = nullptr;
    guideSpadeAttack = guideSpadeAttacking = guideMinDefend = guideMinDefending = false;
    spadeAttackExpected_ = false;
    // Makes a board hint that is still waiting in DoGuideBid return without showing.
    ++boardWait_;
    // With the flags down TakesPlay accepts every card, PinnedPlay prescribes none, and a delayed
    // ShowGuide does nothing when its wait ends.
    if (Game* game = CurrentGame()) game->isTutorialDeal_1 = game->isTutorialDeal_2 = false;
    SetRookieGuidanceSkip();
}

void PointerGuidance::SetAllCardInteractable(bool interactable) {
    if (!table_) return;
    for (GameCard* view : table_->GameCards())
        if (view) view->SetInteractable(interactable);
}

void PointerGuidance::ShowNextIf(std::initializer_list<GuideType> types) {
    if (!next_) return;
    for (GuideType type : types)
        if (next_->guideType == type) {
            ShowGuide(type, true);
            // Leaving here is required: ShowGuide has moved next_ on, perhaps to null. With Pass
            // and DrawFromWaste as the types, going on could also show the second hint straight
            // over the first.
            return;
        }
}

// The overload is picked by the argument's type, so pass a float: an int such as 1 would be
// ambiguous between bool and float. The deal flags are tested after the wait, since the deal may
// have been skipped meanwhile.
void PointerGuidance::ShowGuide(GuideType type, float delay) {
    SetAllCardInteractable(false);
    DelayInvoke(delay, [this, type] {
        SetAllCardInteractable(true);
        Game* game = CurrentGame();
        if (game && (game->isTutorialDeal_1 || game->isTutorialDeal_2)) ShowGuide(type, true);
    });
}

bool PointerGuidance::IsGuidancePass(const std::string& guidanceName) const {
    // The name first_round gives the key guidance_first_round_pass; SetGuidancePass must build it
    // the same way.
    return propData_ && propData_->GetBool(fmt::format("guidance_{}_pass", guidanceName), false);
}

void PointerGuidance::SetGuidancePass(const std::string& guidanceName) {
    if (!propData_) return;
    propData_->Put(fmt::format("guidance_{}_pass", guidanceName), true);
    Save();
}

std::string PointerGuidance::GetNstring(const std::string& text) {
    std::string out;
    int characters = 0;
    for (char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a break never
        // falls inside a character.
        const bool starts = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        // The break goes in before the character that follows a full 30: 30 characters get none,
        // 31 get one and 61 get two.
        if (starts && characters > 0 && characters % 30 == 0) out += '\n';
        if (starts) ++characters;
        out += byte;
    }
    return out;
}

// ---- the background tap

void PointerGuidance::OnBgBtnClick() {
    if (!cur_) return;
    switch (cur_->guideType) {
        case GuideType::Bid:
            // Clears cur_, so a second tap cannot hand out the lead twice.
            HideGuide();
            if (Game* game = CurrentGame()) {
                game->trickBeginner = game->trickBiggest;
                game->ToPlay(game->trickBiggest);
            }
            break;
        case GuideType::Rewatch:
            if (reguidePosComplete_) {
                // Taken out before the call, so the callback may store a new one through
                // ShowGuidePos. The member is nulled explicitly because a moved-from std::function
                // has no defined content. The hint is not hidden on this path; that is left to the
                // callback.
                auto complete = std::move(reguidePosComplete_);
                reguidePosComplete_ = nullptr;
                complete();
                break;
            }
            if (LessonMenu* menu = LessonMenu::Registered()) menu->Hide();
            HideGuide();
            if (LessonMenu* menu = LessonMenu::Registered()) menu->AdjustSortingLayer("UIAbove");
            // The match after the lesson starts with game time running, whatever paused it.
            GameContext::SetGameSpeed(1);
            if (table_) table_->TryPlayGame();
            break;
        case GuideType::PlayRule:
            HideGuide();
            if (Game* game = CurrentGame()) game->Played(Player::Opponent1);
            break;
        case GuideType::ShowScorePanel:
            HideGuide();
            if (Game* game = CurrentGame()) game->RaiseStepChange();
            break;
        case GuideType::ClickToPlay:
        case GuideType::ScoreChange:
            HideGuide();
            break;
        // Hints that want their target used, such as the dealer pick or a bid, stay up when the
        // dim is tapped.
        default:
            break;
    }
}

// ---- showing and hiding

void PointerGuidance::HideGuide() {
    cur_ = nullptr;
    if (GuidanceCircle* circle = guidanceCircle.Get()) circle->Hide();
    SafeKill(dimTween_);
    KillFingerTap();
}

// A card id goes before the row's type. Null means a hint without a target, which ShowGuide places
// by its offset alone.
Node* PointerGuidance::TargetOf(const GuideInfo& row) const {
    if (row.cardId > 0) {
        GameCard* view = table_ ? table_->GetGameCard(row.cardId) : nullptr;
        if (!view) return nullptr;
        // More than a lookup: the pointed card is made playable here even if all cards were
        // switched off before.
        view->SetInteractable(true);
        return &view->GetNode();
    }
    switch (row.guideType) {
        case GuideType::SelectBid:
            return table_ && table_->Bids() ? table_->Bids()->GuideSelectBid() : nullptr;
        case GuideType::ConfirmBid:
            return table_ && table_->Bids() ? table_->Bids()->GuideConfirm() : nullptr;
        case GuideType::Bid:
            return table_ && table_->Board() ? table_->Board()->playerScoreRT.Get() : nullptr;
        case GuideType::Rewatch: {
            LessonMenu* menu = LessonMenu::Registered();
            return menu ? menu->GuideButton() : nullptr;
        }
        case GuideType::ShowScorePanel:
        case GuideType::ScoreChange: {
            TableAvatar* seat = table_ ? table_->SeatPanel(Player::Player) : nullptr;
            return seat ? seat->soloPanel.Get() : nullptr;
        }
        default:
            return nullptr;
    }
}

void PointerGuidance::ShowGuide(GuideType type, bool moveNext) {
    const GuideInfo* row = Row(type);
    if (!row) return;
    log::Info("ShowGuide:{}", row->guideId);
    cur_ = row;
    GuidanceCircle* circle = guidanceCircle.Get();
    if (circle) {
        SpotlightMask* mask = circle->Mask();
        if (mask) {
            // Each hint starts from a clear screen and fades to kDimAlpha, in unscaled time
            // because a lesson may have stopped the game clock.
            mask->SetTint(Color::Clear());
            SafeKill(dimTween_);
            dimTween_ = Tweens::Fade(*mask, kDimAlpha, kDimFade).SetUnscaled().SetOwner(GetLifetime());
        }
    }
    // Must come before PlaceHand, as it sets the hand's rotation back and would undo the tilt
    // given there.
    KillFingerTap();
    Node* panel = table_ ? table_->CardPanel() : nullptr;
    Node* target = TargetOf(*row);
    if (target) {
        SafeActive(handRtf.Get(), row->showHand);
        if (circle) {
            circle->showCircle = row->showCircle;
            circle->SetTargetRect(panel, panel);
            circle->SetTarget(target, nullptr, row->rectClickable);
        }
        const Vec2 at = LocalPointOf(*target);
        // Pixels become layer units: a target 120 pixels high at scale 1.5 gives 120 * 0.5 / 1.5 =
        // 40.
        const float halfHeight = RectUtility::ScreenRect(*target).height * 0.5f / ScaleFactor();
        // A target right of the middle takes its text on its left, towards the table.
        const float side = at.x > GetNode().LocalRect().Center().x ? -1.0f : 1.0f;
        // With an x offset of 200, a target at x 300 right of a centre at 0 puts the text at 100,
        // and one at -300 puts it at -100. The y given is the text's lower edge, not its middle.
        PlaceText(*row, {at.x + side * row->textOffset.x, at.y + halfHeight + row->textOffset.y});
        PlaceHand(*row, at);
        if (row->handTap) StartFingerTap();
    } else {
        SafeActive(handRtf.Get(), false);
        if (circle) {
            circle->SetTargetRect(panel, panel);
            // Nothing lies under such a hint to be tapped: the dim takes every touch, so that
            // its tap can move the lesson on.
            circle->SetTarget(&circle->GetNode(), nullptr, false);
            circle->showCircle = row->showCircle;
        }
        PlaceText(*row, row->textOffset);
    }
    if (moveNext) SetNext(row->nextId);
}

float PointerGuidance::ScaleFactor() const {
    Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    const float factor = canvas ? canvas->ScaleFactor() : 1.0f;
    // Callers divide by this, so a zero or negative factor is replaced by 1.
    return factor > 0 ? factor : 1.0f;
}

// Goes by way of screen coordinates, so the target need not share this layer's parent. If the
// conversion fails the point is the layer's origin.
Vec2 PointerGuidance::LocalPointOf(const Node& target) const {
    const Vec2 screen = RectUtility::ScreenRect(target).Center();
    return RectUtility::ScreenPointToLocalPoint(GetNode(), screen, RectUtility::CameraAbove(GetNode()))
        .value_or(Vec2(0, 0));
}

void PointerGuidance::PlaceText(const GuideInfo& row, Vec2 at) {
    Node* box = guideTxtRtf.Get();
    Label* text = guideTxt.Get();
    if (!box || !text) return;
    // Hides the box that an earlier hint may have left up.
    if (row.guideText.empty()) {
        box->SetActive(false);
        return;
    }
    box->SetActive(true);
    text->SetText(row.guideText);
    const float width = static_cast<float>(row.textWidth);
    // The width is set before the height is asked for, since the wrapping decides how tall the
    // text is.
    text->GetNode().SetSizeDelta({width - 48, text->GetNode().SizeDelta().y});
    // A text 90 high gives a box of 130 and a label of 90; one 30 high gives 70, raised to 96, and
    // a label of 56.
    const float height = std::max(96.0f, text->PreferredHeight() + 40);
    text->GetNode().SetSizeDelta({width - 48, height - 40});
    box->SetSizeDelta({width, height});
    // Keep the box on screen: a hint beside a card at the edge would otherwise be cut.
    const Rect area = GetNode().LocalRect();
    const float y =
        std::clamp(at.y + height / 2, area.y + height / 2 + 16, area.y + area.height - height / 2 - 16);
    // Placed at the wanted x first, because SeatClearance measures the box where it stands on
    // screen. The final x is clamped afterwards, so staying on screen wins over clearing a seat.
    box->SetLocalPosition({at.x, y, 0});
    const float x =
        std::clamp(at.x + SeatClearance(*box), area.x + width / 2 + 16, area.x + area.width - width / 2 - 16);
    box->SetLocalPosition({x, y, 0});
}

// How far the box must move along x to leave the seats' pictures and plates beside it in sight: on
// a narrow window the side seats stand close to the cards the words point at.
float PointerGuidance::SeatClearance(const Node& box) const {
    if (!table_) return 0;
    const Rect words = RectUtility::ScreenRect(box);
    const float middle = words.x + words.width / 2;
    float shift = 0;
    for (Player seat : kSeats) {
        const TableAvatar* avatar = table_->SeatPanel(seat);
        if (!avatar) continue;
        for (const Node* part : {avatar->guideAvatar.Get(), avatar->soloPanel.Get()}) {
            if (!part || !part->ActiveInHierarchy()) continue;
            const Rect r = RectUtility::ScreenRect(*part);
            if (!words.Overlaps(r)) continue;
            // Words from 100 to 400 have their middle at 250. A seat part from 60 to 140 lies left
            // of it and pushes them right by 140 + 16 - 100 = 56; one starting at 380 pushes them
            // left by 36.
            if (r.x + r.width / 2 < middle)
                shift = std::max(shift, r.x + r.width + kSeatGap - words.x);
            else
                shift = std::min(shift, r.x - kSeatGap - words.x - words.width);
        }
    }
    return shift / ScaleFactor();
}

void PointerGuidance::PlaceHand(const GuideInfo& row, Vec2 at) {
    Node* hand = handRtf.Get();
    if (!hand) return;
    if (Node* parent = guidanceRtf.Get(); parent && hand->Parent() != parent) hand->SetParent(parent, false);
    hand->SetLocalEulerAngles({0, 0, 0});
    // StartFingerTap moves the pivot to the wrist, so it goes back to the fingertip before the
    // position, which is meant for the fingertip, is set.
    RectExtensions::SetPivot(*hand, kHandPivot);
    if (row.handAnchor == HandDirection::Left) hand->SetLocalEulerAngles({0, 180, 40});
    hand->SetLocalPosition({at.x + row.handOffset.x, at.y + row.handOffset.y, 0});
}

void PointerGuidance::StartFingerTap() {
    Node* hand = handRtf.Get();
    if (!hand) return;
    RectExtensions::SetPivot(*hand, kTapPivot);
    // The two relative turns cancel out, so the endless loop does not drift away from the angle
    // PlaceHand gave.
    fingerTapTween_ = Tweens::Sequence()
                          .Append(Tweens::RotateBy(*hand, {0, 0, kTapTurn}, kTapHalf))
                          .Append(Tweens::RotateBy(*hand, {0, 0, -kTapTurn}, kTapHalf));
    fingerTapTween_.SetLoops(-1).SetUnscaled().SetOwner(GetLifetime());
}

void PointerGuidance::KillFingerTap() {
    if (fingerTapTween_) fingerTapTween_.Kill();
    fingerTapTween_ = {};
    // A tap cut off halfway leaves the hand partly turned, hence the return to no rotation.
    if (Node* hand = handRtf.Get()) hand->SetLocalRotation(Quat(1, 0, 0, 0));
}

}  // namespace pk
