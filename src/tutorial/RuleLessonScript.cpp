// The twelve steps of the lesson: what each says, what the table acts out once its text is typed,
// and what its Next button does. The model, the table and the pointer call them at fixed points
// of the lesson match's first round; steps 11 and 12 come from the fast-forward.
#include <algorithm>
#include <array>

#include "foundation/Events.h"
#include "foundation/GameContext.h"
#include "model/Game.h"
#include "model/SpadeScore.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "table_scene/HudSeatLayout.h"
#include "table_views/GameCard.h"
#include "table_views/ScoreText.h"
#include "table_views/TableAvatar.h"
#include "tutorial/LessonTable.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"

namespace pk {

namespace {

constexpr float kSeatAppearGap = 0.5f;
constexpr float kShortPause = 0.5f;
constexpr float kLongPause = 1.0f;
constexpr float kSecondTextDelay = 2.0f;
constexpr float kLineGap = 0.3f;
constexpr float kCenterShow = 0.3f;
// The frame around the centre box's lines.
constexpr float kCenterChrome = 96;
constexpr float kCenterWidest = 800;
// Where the box stands when the window leaves it room: right of the panel, over the emptied trick.
constexpr float kCenterRightOf = 240;
// Half a seat's picture and the gap the box keeps from it, which also clears the human's score
// plate.
constexpr float kSeatHalf = 74 + 72;

int SpadeId(int rank) {
    return Card::ToId(Suit::SPADES, rank);
}

// The human's five spades, lit at the trump step.
constexpr std::array<int, 5> kSpadeRanks{4, 6, 12, 13, 1};
// The seven cards greyed while the human counts his winners: he bids on the other six.
const std::array<int, 7> kGreyedAtBid{Card::ToId(Suit::HEARTS, 6),   Card::ToId(Suit::CLUBS, 3),
                                      Card::ToId(Suit::CLUBS, 11),   Card::ToId(Suit::DIAMONDS, 2),
                                      Card::ToId(Suit::DIAMONDS, 8), Card::ToId(Suit::SPADES, 4),
                                      Card::ToId(Suit::SPADES, 6)};

}  // namespace

// The table plays a step; a lesson without one presents it itself.
void RuleLesson::Present(const std::string& value, std::function<void()> nextAction,
                         std::function<void()> showComplete, bool pauseGame, bool backBlack, bool eb) {
    if (table_)
        table_->ShowRuleGuide(value, std::move(nextAction), std::move(showComplete), pauseGame, backBlack,
                              eb);
    else
        PlayGuide(value, std::move(nextAction), std::move(showComplete), pauseGame, backBlack, eb);
}

void RuleLesson::ShowStep(int step) {
    switch (step) {
        case 1:
            GameRuleGuide1();
            break;
        case 2:
            GameRuleGuide2();
            break;
        case 3:
            GameRuleGuide3();
            break;
        case 4:
            GameRuleGuide4();
            break;
        case 5:
            GameRuleGuide5();
            break;
        case 6:
            GameRuleGuide6();
            break;
        case 8:
            GameRuleGuide8();
            break;
        case 9:
            GameRuleGuide9();
            break;
        case 10:
            GameRuleGuide10();
            break;
        case 11:
            GameRuleGuide11();
            break;
        case 12:
            GameRuleGuide12();
            break;
        default:
            log::Warn("[Guide] no lesson step {}", step);
            break;
    }
}

// ---- step 1: the four seats

void RuleLesson::GameRuleGuide1() {
    Present(
        Language("guide_rule_2"),
        [this] {
            if (table_) {
                for (Player seat : {Player::Opponent3, Player::Opponent2, Player::Opponent1})
                    if (TableAvatar* panel = table_->SeatPanel(seat)) panel->ShowPlayerType(false);
                for (Player seat : kSeats) table_->SetCanvasLayer(LessonCanvas::Seat, seat, "Game");
            }
            DefaultNext(true);
        },
        [this] { Start(Step1AfterTyping(Token())); }, true, true, true);
}

Task RuleLesson::Step1AfterTyping(MatchToken token) {
    EatRaycasterEvt::DispatchEvt(true);
    if (table_)
        for (Player seat : kSeats)
            if (TableAvatar* panel = table_->SeatPanel(seat)) panel->ShowTablePalel(false);
    struct Entrance {
        Player seat;
        Vec2 offset;
        bool mark;
    };
    static constexpr Entrance kOrder[] = {{Player::Player, {0, -20}, false},
                                          {Player::Opponent3, {40, 0}, true},
                                          {Player::Opponent2, {0, 20}, true},
                                          {Player::Opponent1, {-40, 0}, true}};
    for (const Entrance& entrance : kOrder) {
        if (table_) {
            table_->SetCanvasLayer(LessonCanvas::Seat, entrance.seat, "UIAbove");
            if (TableAvatar* panel = table_->SeatPanel(entrance.seat)) {
                panel->Appear(entrance.offset);
                if (entrance.mark) panel->ShowPlayerType(true);
            }
        }
        co_await RealWait(kSeatAppearGap, token);
    }
    BtnActive(true);
    EatRaycasterEvt::DispatchEvt(false);
}

// ---- step 2: the dealer draw

void RuleLesson::GameRuleGuide2() {
    Present(
        Language("guide_rule_3"),
        [this] {
            if (table_) table_->SetCanvasLayer(LessonCanvas::TableCards, Player::Player, "Game");
            DefaultNext(true);
        },
        [this] { Start(Step2AfterTyping(Token())); }, true, true, true);
}

Task RuleLesson::Step2AfterTyping(MatchToken token) {
    EatRaycasterEvt::DispatchEvt(true);
    co_await RealWait(kLongPause, token);
    if (token.IsCancelled()) co_return;
    if (table_) table_->SetCanvasLayer(LessonCanvas::TableCards, Player::Player, "UIAbove");
    co_await RealWait(kShortPause, token);
    if (token.IsCancelled()) co_return;
    BtnActive(true);
    EatRaycasterEvt::DispatchEvt(false);
    log::Info("[Guide] guide_rule_3 展示完成");
}

// ---- step 3: the deal

void RuleLesson::GameRuleGuide3() {
    Present(
        Language("guide_rule_4"),
        [this] {
            EatRaycasterEvt::DispatchEvt(true);
            DefaultNext(true);
        },
        nullptr, true, true, true);
}

// ---- step 4: trump and rank order

void RuleLesson::GameRuleGuide4() {
    Present(
        Language("guide_rule_5"),
        [this] {
            ShowRankSortImg(false);
            if (table_)
                for (int rank : kSpadeRanks)
                    if (GameCard* view = table_->GetGameCard(SpadeId(rank))) view->SetFrontHint(false);
            ShowTrump(false);
            if (table_) table_->SetCanvasLayer(LessonCanvas::HandCards, Player::Player, "Game");
            NoFlashNext();
        },
        [this] { Start(Step4AfterTyping(Token())); }, true, true, true);
}

Task RuleLesson::Step4AfterTyping(MatchToken token) {
    EatRaycasterEvt::DispatchEvt(true);
    if (table_) table_->SetCanvasLayer(LessonCanvas::HandCards, Player::Player, "UIAbove");
    co_await RealWait(kShortPause, token);
    if (token.IsCancelled()) co_return;
    ShowRankSortImg(true);
    co_await RealWait(kShortPause, token);
    if (token.IsCancelled()) co_return;
    if (table_)
        for (int rank : kSpadeRanks)
            if (GameCard* view = table_->GetGameCard(SpadeId(rank))) view->SetFrontHint(true);
    ShowTrump(true);
    co_await RealWait(kLongPause, token);
    if (token.IsCancelled()) co_return;
    BtnActive(true);
    EatRaycasterEvt::DispatchEvt(false);
}

// ---- step 5: bidding; it ends as soon as it is typed

void RuleLesson::GameRuleGuide5() {
    Present(
        Language("guide_rule_6"), nullptr,
        [this] {
            GameContext::SetGameSpeed(1);
            DefaultNext(true);
        },
        true, true, true);
}

// ---- step 6: counting winners before the human's bid

void RuleLesson::GameRuleGuide6() {
    Present(
        Language("guide_rule_7"), nullptr, [this] { Start(Step6AfterTyping(Token())); }, true, false, true);
}

Task RuleLesson::Step6AfterTyping(MatchToken token) {
    EatRaycasterEvt::DispatchEvt(true);
    if (table_) table_->SetCanvasLayer(LessonCanvas::HandCards, Player::Player, "UIAbove");
    co_await RealWait(kLongPause, token);
    if (table_)
        for (int id : kGreyedAtBid)
            if (GameCard* view = table_->GetGameCard(id)) view->SetDisableCardAnim(true);
    co_await RealWait(kShortPause, token);
    // The input block stays up, and touch stays blocked until the bid panel opens.
    DefaultNext(false);
}

// ---- step 7: the bids

void RuleLesson::GameRuleGuide7(std::function<void()> onNext) {
    Game* game = Match();
    const int opponent = game ? game->bidValues[Index(Player::Opponent2)] : 0;
    const int human = game ? game->bidValues[Index(Player::Player)] : 0;
    Present(
        LanFormat("guide_rule_8", opponent, human, opponent + human),
        [this, onNext] {
            if (guidance_) guidance_->HideGuide();
            if (Game* g = Match()) g->RaiseStepChange();
            DefaultNext(true);
            if (onNext) onNext();
        },
        [this] { Start(AfterTypingThenNext(Token())); }, true, true, true);
}

// Steps 7 and 11: Next one second after the text.
Task RuleLesson::AfterTypingThenNext(MatchToken token) {
    EatRaycasterEvt::DispatchEvt(true);
    co_await RealWait(kLongPause, token);
    if (token.IsCancelled()) co_return;
    BtnActive(true);
    EatRaycasterEvt::DispatchEvt(false);
}

// ---- step 8: following suit; it ends when the human plays the 3 of clubs

void RuleLesson::GameRuleGuide8() {
    Present(
        Language("guide_rule_9"), nullptr, [this] { Start(Step8AfterFirst(Token())); }, true, false, false);
}

// The second text speaks of the three cards before the human's, so it waits for his turn.
Task RuleLesson::Step8AfterFirst(MatchToken token) {
    curStep = curStep - 1;
    GameContext::SetGameSpeed(1);
    co_await RealWait(kSecondTextDelay, token);
    if (token.IsCancelled()) co_return;
    co_await UntilHumanTurn(token);
    if (token.IsCancelled()) co_return;
    Present(
        Language("guide_rule_9_2"), nullptr,
        [this] {
            if (table_) table_->EnablePlayableCards();
            if (guidance_) {
                guidance_->guideMinDefending = true;
                guidance_->GuideMinDefend();
            }
            SafeActive(eventBlock.Get(), false);
            if (table_)
                if (GameCard* club = table_->GetGameCard(Card::ToId(Suit::CLUBS, 3))) club->SetHint(true);
        },
        false, false, false);
}

// Written as the score dialog writes a round, so that the lesson reads its figures the same way.
std::string RuleLesson::RoundScoreOf(Player seat) const {
    const Game* game = Match();
    if (!game) return "";
    return ScoreText::Round(SpadeScore(game->gainValues[Index(seat)], game->bidValues[Index(seat)]));
}

WaitAwaiter RuleLesson::UntilHumanTurn(MatchToken token) const {
    return Wait::Until([this, token] {
        const Game* game = Match();
        return token.IsCancelled() ||
               (game && game->gameStep == Game::GameStep::PlayCard && game->currentTurn == Player::Player);
    });
}

// ---- step 9: the first trick won; Next jumps ahead

void RuleLesson::GameRuleGuide9() {
    Present(
        Language("guide_rule_10"), [this] { Start(MidRoundJump(Token())); },
        [this] {
            DefaultNext(false);
            if (table_) table_->DisableAllCards();
        },
        true, true, true);
}

// ---- step 10: trumping with a spade; Next fast-forwards

void RuleLesson::GameRuleGuide10() {
    if (guidance_) guidance_->ExpectSpadeAttack();
    Present(
        Language("guide_rule_11"), [this] { Start(FastForward(Token())); }, [this] { DefaultNext(true); },
        true, false, false);
}

// ---- step 11: the round's end

void RuleLesson::GameRuleGuide11() {
    Present(
        Language("guide_rule_12"), [this] { NoFlashNext(); }, [this] { Start(AfterTypingThenNext(Token())); },
        true, true, true);
}

// ---- step 12: the scores

void RuleLesson::GameRuleGuide12() {
    Present(
        Language("guide_rule_13"), [this] { Start(EndOfLesson()); },
        [this] { Start(Step12CenterBox(Token())); }, true, true, true);
}

// The box keeps between the side seats, which the lines name: on a narrow window it narrows and
// moves to the middle.
void RuleLesson::FitCenterBox(Node& box) {
    const Node* parent = box.Parent();
    if (!parent) return;
    const float inner = HudSeatLayout::SeatPosition(2, parent->Size().x).x - kSeatHalf;
    const float width = std::min(kCenterWidest, 2 * inner);
    box.SetSizeDelta({width, box.SizeDelta().y});
    box.SetAnchoredPosition(
        {std::clamp(kCenterRightOf, -inner + width / 2, inner - width / 2), box.AnchoredPosition().y});
}

Task RuleLesson::Step12CenterBox(MatchToken token) {
    EatRaycasterEvt::DispatchEvt(true);
    CanvasGroup* box = centerGroup.Get();
    Label* info = centerInfoTxt.Get();
    if (box) {
        box->GetNode().SetLocalScale(0.5f);
        SafeKill(centerSeq);
        centerSeq =
            TweenHandle(Tweens::Sequence()
                            .Append(Tweens::Fade(*box, 1, kCenterShow))
                            .Join(Tweens::Scale(box->GetNode(), 1, kCenterShow).SetEase(Ease::OutBack)));
        centerSeq.SetUnscaled().SetOwner(GetLifetime());
    }
    // The seat that each line scores: the human, then the order of play.
    static constexpr std::array<Player, 4> kSeatOfLine{Player::Player, Player::Opponent3, Player::Opponent2,
                                                       Player::Opponent1};
    std::array<std::string, 4> lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = LanFormat(fmt::format("guide_rule_13_{}", i + 1), RoundScoreOf(kSeatOfLine[i]));
    // The box is sized for all four lines first, so that it does not grow as they are typed.
    if (box) FitCenterBox(box->GetNode());
    if (info) {
        if (box) info->GetNode().SetSizeDelta({box->GetNode().SizeDelta().x - kCenterChrome, 0});
        info->SetRichText(true);
        info->SetText(lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3]);
        const float height = info->PreferredHeight();
        info->GetNode().SetSizeDelta({info->GetNode().SizeDelta().x, height});
        if (box) box->GetNode().SetSizeDelta({box->GetNode().SizeDelta().x, height + kCenterChrome});
        info->SetText("");
    }
    std::string shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (table_) {
            table_->SetCanvasLayer(LessonCanvas::Seat, kSeatOfLine[i], "UIAbove");
            table_->SetCanvasLayer(LessonCanvas::SeatTablePanel, kSeatOfLine[i], "UIAbove");
        }
        co_await RealWait(kLineGap, token);
        if (token.IsCancelled()) co_return;
        const float seconds = TypingSeconds(lines[i]);
        if (info) {
            const int from = shown.empty() ? 0 : info->ClusterCount();
            shown += (i ? "\n" : "") + lines[i];
            info->SetText(shown);
            const int upTo = info->ClusterCount();
            info->SetVisibleClusters(from);
            SafeKill(textSeq);
            textSeq = Tweens::Value(from, upTo, seconds,
                                    [this](int n) {
                                        if (Label* l = centerInfoTxt.Get()) l->SetVisibleClusters(n);
                                    })
                          .SetUnscaled()
                          .SetOwner(GetLifetime());
        }
        co_await RealWait(seconds + 0.1f, token);
        if (token.IsCancelled()) co_return;
    }
    BtnActive(true);
    EatRaycasterEvt::DispatchEvt(false);
}

}  // namespace pk
