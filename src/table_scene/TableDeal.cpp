/*
 * Binds the card views to the model's cards, stacks them as a pile, deals them and opens the
 * human's hand, either freshly dealt or resumed. The animations are coroutines that carry the
 * match's token and check it after their waits, because the match can end while they sleep. A
 * fresh deal runs from DealAnimation through Deal and DealCard to FinishDeal, with input blocked
 * until the hand is sorted. MapCardAndGameCard has to run first, since the other steps look views
 * up by card.
 */
#include "table_scene/TableDeal.h"

#include <fmt/format.h>

#include "foundation/sound/GameAudios.h"
#include "model/Game.h"
#include "platform/core/Log.h"
#include "table_scene/MatchWait.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableRoles.h"
#include "table_views/CardLook.h"
#include "table_views/GameCard.h"

namespace pk {
namespace {
// With the last index of 25 this gives six sounds, at cards 0, 5, 10, 15, 20 and 25; the rest of
// the pile appears silently.
constexpr int kShuffleSoundEvery = 5;
constexpr int kShuffleSoundLast = 25;
constexpr int kFullHand = 13;
}  // namespace

void TableDeal::MapCardAndGameCard() {
    Game& game = *scene_.game;
    scene_.cardToGameCard.clear();
    // Cards and views are paired by index, and the shorter list sets the end. A card left without
    // a view is tolerated by the null checks further on.
    for (std::size_t i = 0; i < game.allCards.size() && i < scene_.gameCards.size(); ++i) {
        GameCard* view = scene_.gameCards[i];
        view->Bind(game.allCards[i]);
        view->UpdateSprite();
        view->discard = false;
        scene_.cardToGameCard[game.allCards[i]->Id()] = view;
    }
}

void TableDeal::InitCardsLayout() {
    Game& game = *scene_.game;
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    // The pile stands at the stock anchor of seat 2, or at the origin when there is no display.
    const Vec3 pile = ui && ui->stockBgRtf[2] ? ui->stockBgRtf[2]->LocalPosition() : Vec3{};
    const Vec2 size = scene_.layoutResolve ? scene_.layoutResolve->cardSize
                                           : Vec2{CardLook::kCardWidth, CardLook::kCardHeight};
    const Vec3 tilt = CardLook::TableRotation();
    for (const CardPtr& card : game.allCards) {
        GameCard* view = scene_.GetGameCard(*card);
        if (!view) continue;
        Node& node = view->GetNode();
        node.SetActive(true);
        if (Node* panel = scene_.cardPanel.Get()) node.SetParent(panel, false);
        view->SetSize(size.x, size.y);
        view->SetScale(Vec3(CardLook::TableScale()));
        view->SetPos(pile);
        view->SetRotation(tilt.x, tilt.y, tilt.z);
        view->SetHint(false);
        view->SetSuitImageActive(false);
        view->HideStockRemainTxt();
    }
}

// Moving the cards to the end one after another leaves them in list order, with the last card of
// the list on top.
void TableDeal::UpdateSibling(const CardList& cards) {
    for (const CardPtr& card : cards)
        if (GameCard* view = scene_.GetGameCard(*card)) view->SetAsLastSibling();
}

void TableDeal::DealAnimation() {
    Game& game = *scene_.game;
    SingleGameScene::BlockInput(true);
    UpdateSibling(game.stock);
    const GameLayoutResolve* layout = scene_.layoutResolve.get();
    for (std::size_t k = 0; k < scene_.gameCards.size(); ++k) {
        GameCard* view = scene_.gameCards[k];
        // Hidden at first; Deal reveals the cards one at a time.
        view->Show(false);
        view->SetDisableCard(false);
        view->SetLieShadowAlpha(kPileShadow);
        if (layout) view->SetPos(layout->GetStockPos(static_cast<int>(k), game.currentDealer));
    }
    GameRuleGuide* lesson = GameRuleGuide::Registered();
    const bool afterLesson = game.isTutorialDeal_2 && lesson;
    if (afterLesson) lesson->GameRuleGuide3();
    deal_ = Routines::Start(scene_, Deal(game.CancelToken(), afterLesson));
}

// The pile shows card by card, then goes round one card a frame; the flights are on real time, so
// a dialog that pauses the game holds only the scaled waits.
Task TableDeal::Deal(MatchToken token, bool afterLesson) {
    if (afterLesson) {
        co_await MatchWait(kLessonPause, WaitClock::Scaled, token);
        if (token.IsCancelled()) co_return;
    }
    // A round started beneath an ad deals once the ad is gone.
    co_await MatchWait(0, WaitClock::Unscaled, token);
    if (token.IsCancelled()) co_return;
    // Fetched after the waits, once the token has shown that the match is still running.
    Game& game = *scene_.game;
    for (std::size_t b = 0; b < game.stock.size(); ++b) {
        if (b <= kShuffleSoundLast && b % kShuffleSoundEvery == 0) GameAudios::CardAdded();
        if (GameCard* view = scene_.GetGameCard(*game.stock[b])) view->Show(true);
        co_await MatchWait(kCardStep, WaitClock::Unscaled, token);
        if (token.IsCancelled()) co_return;
    }
    std::string line = "[DealCards] ";
    // DealCard takes one card off the pile per pass, so the loop ends when the pile is empty. The
    // count starts at 1 because DealStockTop works out the seat from the card's number in the
    // deal.
    for (int k = 1; game.StockTop(); ++k) {
        GameCard* view = DealCard(k, line);
        co_await MatchWait(kCardStep, WaitClock::Unscaled, token);
        if (token.IsCancelled()) co_return;
        // Comes one step after take-off, so a card leaves the pile with the pile's shadow and
        // changes on the way.
        if (view) view->SetLieShadowAlpha(kDealtShadow);
    }
    log::Debug("{}", line);
    co_await MatchWait(kAfterDeal, WaitClock::Scaled, token);
    if (token.IsCancelled()) co_return;
    FinishDeal();
}

// The top card of the pile as the k-th card of the deal, into its seat's hand and on its way there.
GameCard* TableDeal::DealCard(int k, std::string& line) {
    Game& game = *scene_.game;
    // Held before dealing, since StockTop names another card afterwards.
    const CardPtr card = game.StockTop();
    const Player seat = game.DealStockTop(k);
    GameCard* view = scene_.GetGameCard(*card);
    // The card is already in the hand, so its slot is the size less one: the fifth card gets slot
    // 4.
    const int h = static_cast<int>(game.playerCards[Index(seat)].size()) - 1;
    const GameLayoutResolve& layout = *scene_.layoutResolve;
    if (seat == Player::Player) {
        // Aims at the slot in a full fan of 13, not in the hand so far, so cards that have landed
        // need not shift as more arrive. The human's card is not turned here; Open does that
        // later.
        const Vec3 at = layout.GetPlayerCardPos(h, kFullHand, false);
        if (view) view->DealToPlayer(at, layout.GetPlayerCardRotate(h, kFullHand), nullptr);
        line += fmt::format("{}-{}-({}, {}, {}) ", card->Id(), h, at.x, at.y, at.z);
        return view;
    }
    card->faceUp = true;
    // The face goes on once the card has vanished at the seat, never in flight.
    if (view)
        view->DealToOpponent(layout.GetOpponentCardPos(h, kFullHand, seat), [view] { view->UpdateSprite(); });
    return view;
}

// The order counts: the views are sorted first, then the model's hands, then input is released,
// and the model's deal goes on last with sorted hands.
void TableDeal::FinishDeal() {
    scene_.CheckPlayerCards();
    scene_.Hand().SortPlayerCard([this] {
        Game& game = *scene_.game;
        for (auto& hand : game.playerCards) Game::SortCard(hand);
        SingleGameScene::BlockInput(false);
        game.Deal();
    });
}

void TableDeal::OpenCards(std::function<void()> onComplete) {
    // A copy, so that putting the cards in turning order leaves the game's own list alone.
    CardList order = scene_.game->playerCards[Index(Player::Player)];
    Game::SortOnHand(order);
    Routines::Start(scene_, Open(std::move(order), scene_.game->CancelToken(), std::move(onComplete)));
}

// Once the match is over the waits end early: the rest of the hand turns at once and the
// completion still runs (the model's deal drops it with the match).
Task TableDeal::Open(CardList order, MatchToken token, std::function<void()> onComplete) {
    // Shared by both loops so that no card is turned twice. If the match ends during the wait
    // after the fifth of 13 cards, the counter stands at 5 and the second loop turns cards 5 to 12
    // without animation.
    std::size_t turned = 0;
    for (; turned < order.size() && !token.IsCancelled(); ++turned) {
        order[turned]->faceUp = true;
        if (GameCard* view = scene_.GetGameCard(*order[turned])) {
            view->Show(true);
            view->OpenPlayerCards(CardTimings::kOpenPlayerCards);
        }
        co_await MatchWait(kOpenStep, WaitClock::Unscaled, token);
    }
    if (!token.IsCancelled()) co_await MatchWait(kAfterOpen, WaitClock::Unscaled, token);
    for (; turned < order.size(); ++turned) {
        order[turned]->faceUp = true;
        if (GameCard* view = scene_.GetGameCard(*order[turned])) view->UpdateSprite();
    }
    if (onComplete) onComplete();
}

void TableDeal::PlayOpenCards(std::function<void()> onComplete) {
    Routines::Start(scene_, OpenResumed(scene_.game->CancelToken(), std::move(onComplete)));
}

Task TableDeal::OpenResumed(MatchToken token, std::function<void()> onComplete) {
    co_await Wait::Frames(1);
    // Unlike Open, a cancelled resume drops the completion altogether.
    if (token.IsCancelled()) co_return;
    LayOutResumedHand();
    co_await MatchWait(kResumeOpen, WaitClock::Scaled, token);
    if (token.IsCancelled()) co_return;
    if (onComplete) onComplete();
}

void TableDeal::LayOutResumedHand() {
    Game& game = *scene_.game;
    scene_.Hand().UpdateCardsLayout();
    CardList order = game.playerCards[Index(Player::Player)];
    Game::SortOnHand(order);
    // The real size of the hand, not 13, because a resumed hand may already have played cards.
    const int n = static_cast<int>(order.size());
    const GameLayoutResolve& layout = *scene_.layoutResolve;
    for (int i = 0; i < n; ++i) {
        order[i]->faceUp = true;
        GameCard* view = scene_.GetGameCard(*order[i]);
        if (!view) continue;
        if (Node* panel = scene_.playerCardPanel.Get()) view->GetNode().SetParent(panel, false);
        view->Show(true);
        view->SetDisableCard(false);
        view->ShowShadow(true);
        // The cards start together at the fan's middle slot, 6 of 13 for instance, and
        // AdjustPlayerCard then sends each to its own place.
        view->SetPos(layout.GetPlayerCardPos(n / 2, n, false));
        view->UpdateSprite();
        view->AdjustPlayerCard(layout.GetPlayerCardPos(i, n, false), layout.GetPlayerCardRotate(i, n),
                               Vec3(CardLook::PlayerScale()), nullptr);
    }
}

}  // namespace pk
