// How the lesson leaves its round: the jump from the second trick to the trumping lesson, the
// fast-forward to the round's end, the last question, and the skip button.
#include <array>

#include "bots/Bot.h"
#include "foundation/Events.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "model/Game.h"
#include "model/GameRecord.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AnalyticsReporter.h"
#include "table_views/GameCard.h"
#include "table_views/TableAvatar.h"
#include "tutorial/LessonTable.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"

namespace pk {

namespace {

constexpr float kFade = 0.2f;
constexpr float kPause = 0.3f;
constexpr float kHandDrop = 200;
constexpr float kEndFade = 0.3f;
constexpr float kMenuPause = 0.5f;

// The cards each seat loses in the jump, by suit (hearts, clubs, diamonds). Some of them have been
// played already; a hand that no longer holds a card is left as it is.
using Removal = std::array<std::vector<int>, 3>;
// Four cards go from each seat, sixteen in all, which is four tricks and matches the sum of
// kTricksAfterJump, 0 + 2 + 0 + 2.
const Removal op1{{{8, 2}, {2}, {4}}};
const Removal op2{{{13, 7}, {1}, {5}}};
const Removal op3{{{10, 4}, {6}, {3}}};
const Removal p{{{1, 6}, {3}, {1}}};

// Tricks won by seat after each shortcut. The jump's are what the removed cards make: Opponent2's
// ace of clubs and one more trick each for him and the human.
constexpr std::array<int, 4> kTricksAfterJump{0, 2, 0, 2};
// Adds up to 13, one full round: 1 + 3 + 2 + 7.
constexpr std::array<int, 4> kTricksAtEnd{1, 3, 2, 7};

// The human's cards after the trumping trick, faded out by the fast-forward.
const std::array<int, 8> kHumanLeftovers{Card::ToId(Suit::SPADES, 1),   Card::ToId(Suit::SPADES, 13),
                                         Card::ToId(Suit::SPADES, 12),  Card::ToId(Suit::SPADES, 6),
                                         Card::ToId(Suit::CLUBS, 11),   Card::ToId(Suit::DIAMONDS, 12),
                                         Card::ToId(Suit::DIAMONDS, 8), Card::ToId(Suit::DIAMONDS, 2)};

// Both shortcuts fade the counts out, rewrite them and fade them back in through this. A seat
// without a panel or label is skipped.
void FadeTrickTexts(LessonTable& table, float alpha) {
    for (Player seat : kSeats)
        if (TableAvatar* panel = table.SeatPanel(seat))
            if (Label* tricks = panel->soloMB.Get()) Tweens::Fade(*tricks, alpha, kFade);
}

void FadeCard(LessonTable& table, int id) {
    if (GameCard* view = table.GetGameCard(id))
        if (CanvasGroup* group = view->cg.Get()) Tweens::Fade(*group, 0, kFade);
}

// The goal is worked out from the hand's position at the call, so the drop of 200 must be finished
// before the rise of 200 starts, or the hand would not come back to its old height.
void MoveHandBy(LessonTable& table, float dy) {
    if (Node* hand = table.HandCardsRoot())
        Tweens::MoveLocalY(*hand, hand->LocalPosition().y + dy, kFade).SetUnscaled();
}

// Works in two halves: the model, only when playerIndex names a seat, then the view in either
// case. With -1 no hand is searched and just the card's view is put away.
void RemoveCard(LessonTable& table, Game& game, const CardPtr& card, int playerIndex) {
    if (!card) return;
    if (playerIndex != -1) {
        const Player seat = Seat(playerIndex);
        CardList& hand = game.playerCards[playerIndex];
        const auto it =
            std::find_if(hand.begin(), hand.end(), [&](const CardPtr& c) { return c->Id() == card->Id(); });
        // A miss skips the waste pile as well, so a card played earlier is not moved there by the
        // jump.
        if (it != hand.end()) {
            // Copied before the erase, which invalidates the iterator; the steps below still need
            // the card.
            const CardPtr held = *it;
            hand.erase(it);
            game.DiscardCardOfSuitOnHand(*held);
            if (game.allPlayerCards) game.allPlayerCards->GetPlayerCards(seat).DropCard(*held);
            held->SetParent(nullptr);
            held->MoveTo(&game.waste);
            Game::SortCard(hand);
        }
    }
    GameCard* view = table.GetGameCard(card->Id());
    if (!view) return;
    view->discard = true;
    if (Node* panel = table.CardPanel()) view->GetNode().SetParent(panel, true);
    view->GetNode().SetActive(false);
    if (Image* face = view->cardImg.Get()) face->SetTint(Color::White());
    // Set after the reparenting, because a local position counts from the new parent.
    view->GetNode().SetLocalPosition(table.SeatPosition(Player::Opponent1));
}

void RPC(LessonTable& table, Game& game, const Removal& a, Player seat) {
    for (int s = 0; s < 3; ++s)
        for (int rank : a[s]) {
            const int id = Card::ToId(SuitAt(s), rank);
            CardPtr card;
            // The card behind the view is preferred; one made anew serves as well, since
            // RemoveCard finds the held card by id. For op2, a[0] holds 13 and 7, so the first two
            // passes take the king and the 7 of hearts.
            if (GameCard* view = table.GetGameCard(id)) card = view->card;
            if (!card) card = Card::Make(id);
            RemoveCard(table, game, card, Index(seat));
        }
}

}  // namespace

// ---- the mid-round jump

Task RuleLesson::MidRoundJump(MatchToken token) {
    EatRaycasterEvt::DispatchEvt(true);
    if (table_) {
        MoveHandBy(*table_, -kHandDrop);
        FadeTrickTexts(*table_, 0);
        FadeCard(*table_, Card::ToId(Suit::HEARTS, 7));
        FadeCard(*table_, Card::ToId(Suit::HEARTS, 8));
    }
    co_await RealWait(kPause, token);
    // The match can be cancelled during a wait, so the token is tested after each one, before the
    // table is touched again.
    if (token.IsCancelled()) co_return;
    // Runs while the hand is lowered and the counts are faded out, so the player does not watch
    // the cards being swapped.
    GameStateJump1();
    co_await RealWait(kPause, token);
    if (token.IsCancelled()) co_return;
    if (table_) {
        MoveHandBy(*table_, kHandDrop);
        FadeTrickTexts(*table_, 1);
    }
    DefaultNext(true);
    EatRaycasterEvt::DispatchEvt(false);
}

void RuleLesson::GameStateJump1() {
    Game* game = Match();
    if (!game || !table_) return;
    RPC(*table_, *game, op1, Player::Opponent1);
    RPC(*table_, *game, op2, Player::Opponent2);
    RPC(*table_, *game, op3, Player::Opponent3);
    RPC(*table_, *game, p, Player::Player);
    // These two go without a seat, so only their views are cleared. The 8 of hearts is also in
    // op1; the second pass sets the same values on its view again.
    for (int id : {Card::ToId(Suit::HEARTS, 7), Card::ToId(Suit::HEARTS, 8)}) {
        GameCard* view = table_->GetGameCard(id);
        RemoveCard(*table_, *game, view ? view->card : nullptr, -1);
    }
    // The second trick is abandoned half played: its slots and best card go with it.
    game->trickCards = {};
    game->trickBiggestCard = nullptr;
    game->gainValues = kTricksAfterJump;
    for (Player seat : kSeats) table_->UpdatePlayerBidScore(seat);
    table_->UpdatePlayerCardLayout(false);
    // Turn and lead go to the same seat, so Opponent2 opens the next trick; both are set before
    // the step changes to PlayCard.
    game->currentTurn = Player::Opponent2;
    game->trickBeginner = Player::Opponent2;
    game->SetGameStep(Game::GameStep::PlayCard);
}

// ---- the fast-forward

Task RuleLesson::FastForward(MatchToken token) {
    EatRaycasterEvt::DispatchEvt(true);
    if (table_) {
        if (TableAvatar* human = table_->SeatPanel(Player::Player)) human->UpdateLight(false);
        FadeTrickTexts(*table_, 0);
        for (int id : kHumanLeftovers) {
            FadeCard(*table_, id);
            // Unlike the jump, this fades and marks views without calling RemoveCard, so the hand
            // lists stay as they are.
            if (GameCard* view = table_->GetGameCard(id)) view->discard = true;
        }
    }
    co_await RealWait(kPause, token);
    if (token.IsCancelled()) co_return;
    if (Game* game = Match()) game->gainValues = kTricksAtEnd;
    if (table_)
        for (Player seat : kSeats) table_->UpdatePlayerBidScore(seat);
    co_await RealWait(kPause, token);
    if (token.IsCancelled()) co_return;
    if (table_) FadeTrickTexts(*table_, 1);
    co_await RealWait(kPause, token);
    if (token.IsCancelled()) co_return;
    NoFlashNext();
    EatRaycasterEvt::DispatchEvt(false);
    GameRuleGuide11();
    co_await GameWait(0.1f);
    if (token.IsCancelled()) co_return;
    GameRuleGuide12();
    co_await GameWait(0.1f);
}

// ---- the end of the lesson and its question

Task RuleLesson::EndOfLesson() {
    if (CanvasGroup* box = centerGroup.Get())
        Tweens::Fade(*box, 0, kEndFade).SetUnscaled().SetOwner(GetLifetime());
    if (table_)
        for (Player seat : kSeats) {
            table_->SetCanvasLayer(LessonCanvas::Seat, seat, "Game");
            table_->SetCanvasLayer(LessonCanvas::SeatTablePanel, seat, "Game");
        }
    DefaultNext(true);
    GuideOver();
    GameData::Instance().SetPlayerIsRookie(false);
    if (table_)
        for (Player seat : {Player::Player, Player::Opponent1, Player::Opponent2, Player::Opponent3})
            if (TableAvatar* panel = table_->SeatPanel(seat)) panel->Hide();
    for (Bot& bot : Bot::Instance()) bot.ChangeName();
    OpenGuideEndDialog();
    // Nothing above waits, so this co_return is what makes the function a coroutine and lets it
    // return a Task.
    co_return;
}

// No close button: the lesson ends only by one of the two answers.
void RuleLesson::OpenGuideEndDialog() {
    // The dialog holds the lesson weakly, so an answer given after the lesson is gone is ignored.
    Weak<RuleLesson> self(this);
    BaseDialog::Build<GuideEndDialog>(
        [self](GuideEndDialog& dialog) {
            dialog.SetContent(Language("guide_rule_14"));
            dialog.SetPositiveBtn(Language("guide_end_play_btn"));
            dialog.SetNegativeBtn(Language("guide_end_rewatch_btn"));
            dialog.onYesOrNo = [self](bool yes) {
                if (RuleLesson* lesson = self.Get()) lesson->OnGuideEndAnswer(yes);
            };
        },
        true);
}

// The answer takes one of three ways: no starts the lesson over, the first yes opens the menu with
// the pointer at its lesson button, and a later yes starts an ordinary match at once. The record
// is cleared on all three.
void RuleLesson::OnGuideEndAnswer(bool yes) {
    GameRecord::ClearRecord();
    LessonMenu* menu = LessonMenu::Registered();
    if (!yes) {
        AnalyticsReporter::Send("Guide-Steps", {"Each-Select", "13-Rewatch"});
        if (table_) {
            table_->RoundOverClear();
            table_->GameOverClear();
        }
        GuideReset();
        // Forgotten before NewLessonGame, so that no dealer is carried over into the new lesson's
        // draw.
        if (Game* game = Match()) game->lastDealer.reset();
        GameContext::SetGameSpeed(1);
        if (table_) table_->NewLessonGame();
        return;
    }
    AnalyticsReporter::Send("Guide-Steps", {"Each-Select", "13-PlayNow"});
    // A key not yet stored counts as true, the first time. Without a registered menu the ordinary
    // way is taken and the key keeps its value, leaving the menu for a later answer.
    if (PersistenceData::GetBool(kFirstGuideKey, true) && menu) {
        PersistenceData::SetBool(kFirstGuideKey, false);
        PersistenceData::Save();
        menu->AdjustSortingLayer("Guidance");
        menu->ShowGameMenu();
        EatRaycasterEvt::DispatchEvt(true);
        // FirstPlayNow sends the false that answers the true above, after its pause and the
        // table's clean-up.
        Start(FirstPlayNow(Token()));
        return;
    }
    if (table_) {
        table_->RoundOverClear();
        table_->GameOverClear();
    }
    GameContext::SetGameSpeed(1);
    if (table_) table_->TryPlayGame();
    if (guidance_) guidance_->HideGuide();
    EatRaycasterEvt::DispatchEvt(false);
}

// The pointer then waits at the menu's lesson button; a tap on the dim starts the match.
Task RuleLesson::FirstPlayNow(MatchToken token) {
    co_await RealWait(kMenuPause, token);
    if (token.IsCancelled()) co_return;
    if (guidance_) guidance_->OnShowRewatch();
    if (table_) {
        table_->RoundOverClear();
        table_->GameOverClear();
    }
    EatRaycasterEvt::DispatchEvt(false);
}

}  // namespace pk
