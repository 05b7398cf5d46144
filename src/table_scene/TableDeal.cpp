#include "table_scene/TableDeal.h"

#include <fmt/format.h>

#include "foundation/sound/GameAudios.h"
#include "model/Game.h"
#include "platform/core/Log.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableRoles.h"
#include "table_views/CardLook.h"
#include "table_views/GameCard.h"

namespace pk {
namespace {
constexpr int kShuffleSoundEvery = 5;
constexpr int kShuffleSoundLast = 25;
constexpr int kFullHand = 13;
}  // namespace

void TableDeal::MapCardAndGameCard() {
    Game& game = *scene_.game;
    scene_.cardToGameCard.clear();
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
        view->Show(false);
        view->SetDisableCard(false);
        view->SetLieShadowAlpha(kPileShadow);
        if (layout) view->SetPos(layout->GetStockPos(static_cast<int>(k), game.currentDealer));
    }
    GameRuleGuide* lesson = GameRuleGuide::Registered();
    if (game.isTutorialDeal_2 && lesson) {
        lesson->GameRuleGuide3();
        scene_.Later(0.1, WaitClock::Scaled, [this] { DealMove(); });
        return;
    }
    DealMove();
}

void TableDeal::DealMove() {
    dealLog_ = "[DealCards] ";
    ShowPile(0);
}

void TableDeal::ShowPile(int index) {
    Game& game = *scene_.game;
    if (index >= static_cast<int>(game.stock.size())) {
        dealt_ = 0;
        DealNext();
        return;
    }
    if (index <= kShuffleSoundLast && index % kShuffleSoundEvery == 0) GameAudios::CardAdded();
    if (GameCard* view = scene_.GetGameCard(*game.stock[index])) view->Show(true);
    scene_.Later(kCardStep, WaitClock::Unscaled, [this, index] { ShowPile(index + 1); });
}

// One card from the top of the pile; the k-th card dealt goes to seat (k + dealer) mod 4.
void TableDeal::DealNext() {
    Game& game = *scene_.game;
    CardPtr card = game.StockTop();
    if (!card) {
        FinishDeal();
        return;
    }
    const int k = ++dealt_;
    const Player seat = Seat((k + Index(game.currentDealer)) % 4);
    GameCard* view = scene_.GetGameCard(*card);
    auto& hand = game.playerCards[Index(seat)];
    card->MoveTo(&hand);
    const int h = static_cast<int>(hand.size()) - 1;
    const GameLayoutResolve& layout = *scene_.layoutResolve;
    if (seat == Player::Player) {
        const Vec3 at = layout.GetPlayerCardPos(h, kFullHand, false);
        if (view) view->DealToPlayer(at, layout.GetPlayerCardRotate(h, kFullHand), nullptr);
        dealLog_ += fmt::format("{}-{}-({}, {}, {}) ", card->Id(), h, at.x, at.y, at.z);
    } else {
        card->faceUp = true;
        // The face goes on once the card has vanished at the seat, never in flight.
        if (view)
            view->DealToOpponent(layout.GetOpponentCardPos(h, kFullHand, seat),
                                 [view] { view->UpdateSprite(); });
    }
    scene_.Later(kCardStep, WaitClock::Unscaled, [this, view] {
        if (view) view->SetLieShadowAlpha(kDealtShadow);
        DealNext();
    });
}

void TableDeal::FinishDeal() {
    log::Debug("{}", dealLog_);
    dealLog_.clear();
    scene_.Later(kAfterDeal, WaitClock::Scaled, [this] {
        scene_.CheckPlayerCards();
        scene_.Hand().SortPlayerCard([this] {
            Game& game = *scene_.game;
            for (auto& hand : game.playerCards) Game::SortCard(hand);
            SingleGameScene::BlockInput(false);
            game.Deal();
        });
    });
}

void TableDeal::OpenCards(std::function<void()> onComplete) {
    CardList order = scene_.game->playerCards[Index(Player::Player)];
    Game::SortOnHand(order);
    OpenNext(std::move(order), 0, std::move(onComplete));
}

// Once the match is over the waits stop: the rest of the hand turns at once and the completion
// still runs (the model's deal drops it with the match).
void TableDeal::OpenNext(CardList order, std::size_t index, std::function<void()> onComplete) {
    const MatchToken token = scene_.game->CancelToken();
    if (token.IsCancelled()) {
        for (std::size_t i = index; i < order.size(); ++i) {
            order[i]->faceUp = true;
            if (GameCard* view = scene_.GetGameCard(*order[i])) view->UpdateSprite();
        }
        if (onComplete) onComplete();
        return;
    }
    if (index >= order.size()) {
        scene_.Later(kAfterOpen, WaitClock::Unscaled, std::move(onComplete));
        return;
    }
    const CardPtr card = order[index];
    card->faceUp = true;
    if (GameCard* view = scene_.GetGameCard(*card)) {
        view->Show(true);
        view->OpenPlayerCards(CardTimings::kOpenPlayerCards);
    }
    scene_.Later(kOpenStep, WaitClock::Unscaled,
                 [this, order = std::move(order), index, onComplete = std::move(onComplete)]() mutable {
                     OpenNext(std::move(order), index + 1, std::move(onComplete));
                 });
}

void TableDeal::PlayOpenCards(std::function<void()> onComplete) {
    scene_.Later(0, WaitClock::Unscaled, [this, onComplete = std::move(onComplete)]() mutable {
        Game& game = *scene_.game;
        scene_.Hand().UpdateCardsLayout();
        CardList order = game.playerCards[Index(Player::Player)];
        Game::SortOnHand(order);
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
            view->SetPos(layout.GetPlayerCardPos(n / 2, n, false));
            view->UpdateSprite();
            view->AdjustPlayerCard(layout.GetPlayerCardPos(i, n, false), layout.GetPlayerCardRotate(i, n),
                                   Vec3(CardLook::PlayerScale()), nullptr);
        }
        scene_.Later(kResumeOpen, WaitClock::Scaled, std::move(onComplete));
    });
}

}  // namespace pk
