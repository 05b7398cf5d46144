#include "table_scene/UndoBoost.h"

#include <algorithm>
#include <string>

#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/core/Log.h"
#include "services/AdStrategy.h"
#include "services/RewardedOffer.h"
#include "table_scene/MatchWait.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableSteps.h"
#include "table_views/CardLook.h"
#include "table_views/CountDownView.h"
#include "table_views/GameCard.h"
#include "table_views/NoteBoard.h"

namespace pk {
namespace {
using Step = Game::GameStep;
constexpr const char* kUndoClicks = "Button-Click-Gamepage-Undo";
}  // namespace

void UndoBoost::OnUndoBtnClick() {
    log::Debug("----------OnUndoBtnClick");
    const Game& game = *scene_.game;
    if (game.gameStep != Step::PlayCard || !game.PlayerTurn() || running_) return;
    PersistenceData::SetInt(kUndoClicks, PersistenceData::GetInt(kUndoClicks, 0) + 1);
    PersistenceData::Save();
    GameData& data = GameData::Instance();
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    const auto refill = [](bool rewarded) {
        if (!rewarded) return;
        GameData::Instance().SetUndoItemCount(kRefill);
        if (SingleGameScene* scene = SingleGameScene::Instance(); scene && scene->singleGameSceneUI)
            scene->singleGameSceneUI->UpdateUndoBtnCount(kRefill);
    };
    if (data.UndoItemCount() > 0) {
        if (!scene_.Hand().TurnOpen()) return;
        data.SetUndoItemCount(data.UndoItemCount() - 1);
        if (ui) ui->UpdateUndoBtnCount(data.UndoItemCount());
        Undo();
        return;
    }
    RewardedOffer::Ask ask{AdStrategy::RewardVideoType::undo, GameBehaviour::Language("more_undo_title"),
                           GameBehaviour::LanFormat("more_undo_content")};
    ask.undoOffer = true;
    RewardedOffer::Show(scene_.GetLifetime(), std::move(ask), refill);
}

bool UndoBoost::Undo() {
    Game& game = *scene_.game;
    if (running_ || game.gameStep != Step::PlayCard || !game.PlayerTurn() || !scene_.Hand().TurnOpen())
        return false;
    running_ = true;
    scene_.Hand().EndTurn();
    SingleGameScene::BlockInput(true);
    scene_.SetCountDownActive(false);
    scene_.EndTimerWarning();
    scene_.Steps().EndCollection();
    scene_.AllCardsHideHint();
    scene_.selectingGameCard = nullptr;
    if (SingleGameSceneUI* ui = scene_.singleGameSceneUI) ui->UpdateUndoBtnInteractable(false);
    routine_ = Routines::Start(scene_, TakeBack(game.CancelToken()));
    return true;
}

void UndoBoost::Abort() {
    routine_.Stop();
    running_ = false;
}

// The bots' cards of the current trick back to their hands, the last one to play first; then the
// last collected trick back to where it was when the human played into it, or the bids when no
// trick has been collected; then his turn again.
Task UndoBoost::TakeBack(MatchToken token) {
    Game& game = *scene_.game;
    for (Player seat = Player::Player; seat != game.trickBeginner; seat = DealerExtensions::Pre(seat)) {
        TakeBackTrickCard(seat);
        co_await MatchWait(kUndoStep, WaitClock::Scaled, token);
        if (token.IsCancelled()) co_return;
    }
    co_await MatchWait(kLeaderPause, WaitClock::Scaled, token);
    if (token.IsCancelled()) co_return;
    if (game.opHistory.empty()) {
        ResetBids();
        co_await MatchWait(kUndoStep, WaitClock::Scaled, token);
    } else {
        UndoHistory();
        co_await MatchWait(kTrickPause, WaitClock::Scaled, token);
    }
    if (token.IsCancelled()) co_return;
    Resume();
}

// The card that the seat before `seat` played into the trick.
void UndoBoost::TakeBackTrickCard(Player seat) {
    Game& game = *scene_.game;
    const Player before = DealerExtensions::Pre(seat);
    if (const CardPtr card = game.trickCards[Index(before)]) {
        game.trickCards[Index(before)] = nullptr;
        ReturnToHand(card, before);
    }
}

// The last collected trick back to where it was when the human played into it.
void UndoBoost::UndoHistory() {
    Game& game = *scene_.game;
    const int n = std::min<int>(static_cast<int>(game.opHistory.size()), 4);
    const CardTransform top = game.opHistory.top();
    const Player leader = Seat(top.beginPlayer);
    const Player winner = Seat(top.to.player);
    game.trickBeginner = leader;
    --game.gainValues[Index(winner)];
    scene_.UpdatePlayerBidScore(winner);
    std::vector<Player> returning;
    Player seat = leader;
    do {
        seat = DealerExtensions::Pre(seat);
        returning.push_back(seat);
    } while (seat != Player::Player && seat != leader);
    game.trickCards.fill(nullptr);
    for (int i = 0; i < n; ++i) {
        const CardTransform record = game.opHistory.top();
        game.opHistory.pop();
        auto found = game.idToCard.find(record.id);
        if (found == game.idToCard.end()) continue;
        const Player from = Seat(record.from.player);
        if (std::find(returning.begin(), returning.end(), from) != returning.end())
            ReturnToHand(found->second, from);
        else
            ReturnToTable(found->second, from, leader);
    }
    TintTrick(leader);
    RecomputeVoids(game);
}

// The human and every seat after him up to the dealer bid again.
void UndoBoost::ResetBids() {
    Game& game = *scene_.game;
    // The step first: a seat panel without a bid reads "bidding" only during the bid.
    game.gameStep = Step::Bid;
    Player seat = Player::Player;
    while (true) {
        game.bidValues[Index(seat)] = -1;
        game.gainValues[Index(seat)] = 0;
        scene_.UpdatePlayerBidScore(seat);
        if (seat == game.currentDealer) break;
        seat = DealerExtensions::Next(seat);
    }
    game.trickBiggestCard = nullptr;
    game.trickCards.fill(nullptr);
    RecomputeVoids(game);
    scene_.Hand().EnableAllCards();
}

void UndoBoost::ReturnToHand(const CardPtr& card, Player seat) {
    Game& game = *scene_.game;
    auto& hand = game.playerCards[Index(seat)];
    card->MoveTo(&hand);
    game.BackToOnHand(card->suit(), card->rank());
    GameCard* view = scene_.GetGameCard(*card);
    const GameLayoutResolve& layout = *scene_.layoutResolve;
    if (!view) {
        Game::SortCard(hand);
        return;
    }
    view->discard = false;
    view->GetNode().SetActive(true);
    view->SetScale(Vec3(CardLook::PlayerScale()));
    if (seat == Player::Player) {
        Game::SortOnHand(hand);
        const int index = card->OriginIndexInParent();
        const int total = static_cast<int>(hand.size());
        if (Node* panel = scene_.playerCardPanel.Get()) view->GetNode().SetParent(panel, true);
        view->SetDisableCard(false);
        view->ShowShadow(true);
        view->ToPlayerHand(layout.GetPlayerCardPos(index, total, false),
                           layout.GetPlayerCardRotate(index, total), kHistoryMove,
                           [this] { scene_.Hand().UpdatePlayerCardLayout(nullptr, false, false); });
        Game::SortCard(hand);
        return;
    }
    Game::SortCard(hand);
    // A bot's card goes back face unseen: it shrinks to the seat and is put away.
    SequenceHandle move =
        view->MoveAndScaleTo(layout.GetOpponentCardPos(0, static_cast<int>(hand.size()), seat),
                             CardLook::kOpponentScale, kTrickMove);
    move.OnComplete([view] { view->Show(false); });
}

void UndoBoost::ReturnToTable(const CardPtr& card, Player seat, Player leader) {
    Game& game = *scene_.game;
    game.trickCards[Index(seat)] = card;
    if (seat == leader) GameRuleCommon::currentSuit = card->suit();
    GameCard* view = scene_.GetGameCard(*card);
    if (!view) return;
    view->GetNode().SetActive(true);
    view->Show(true);
    view->discard = true;
    view->SetScale(Vec3(CardLook::PlayerScale()));
    view->MoveAndScaleTo(scene_.TrickSlot(seat), CardLook::TableScale(), kHistoryMove, true);
    if (seat == Player::Opponent1) view->SetHint(true);
}

// The trick's best card, over the cards back on the table in play order, is the bright one.
void UndoBoost::TintTrick(Player leader) {
    Game& game = *scene_.game;
    CardPtr best;
    Player bestSeat = game.trickBiggest;
    Player seat = leader;
    for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat)) {
        const CardPtr& card = game.trickCards[Index(seat)];
        if (!card) continue;
        if (!best || !best->BiggerThanFollow(*card)) best = card, bestSeat = seat;
    }
    game.trickBiggestCard = best;
    game.trickBiggest = best ? bestSeat : game.trickBiggest;
    for (const CardPtr& card : game.trickCards)
        if (card)
            if (GameCard* view = scene_.GetGameCard(*card)) view->SetIsBiggest(card == best);
}

void UndoBoost::RecomputeVoids(Game& game) {
    for (auto& row : game.playersNoneSuits) row.fill(false);
    std::vector<CardTransform> records;
    for (auto copy = game.opHistory; !copy.empty(); copy.pop()) records.push_back(copy.top());
    std::reverse(records.begin(), records.end());
    const auto mark = [&game](Player seat, const Card& card, Suit led) {
        if (card.suit() != led) game.playersNoneSuits[Index(seat)][Index(led)] = true;
    };
    for (std::size_t t = 0; t + 4 <= records.size(); t += 4) {
        auto lead = game.idToCard.find(records[t].id);
        if (lead == game.idToCard.end()) continue;
        const Suit led = lead->second->suit();
        for (std::size_t i = t; i < t + 4; ++i)
            if (auto c = game.idToCard.find(records[i].id); c != game.idToCard.end())
                mark(Seat(records[i].from.player), *c->second, led);
    }
    if (const CardPtr& lead = game.trickCards[Index(game.trickBeginner)]) {
        for (int seat = 0; seat < 4; ++seat)
            if (const CardPtr& card = game.trickCards[seat]) mark(Seat(seat), *card, lead->suit());
    }
}

// The bots' working sets from the hands as they now are, and the human's turn again.
void UndoBoost::Resume() {
    Game& game = *scene_.game;
    game.allPlayerCards->Clear();
    game.allPlayerCards->Init();
    std::string line = "[HandCardLog]";
    for (const auto& hand : game.playerCards) {
        for (const CardPtr& card : hand) line += card->ToString() + ",";
        line += ";";
    }
    log::Debug("{}", line);
    running_ = false;
    SingleGameScene::BlockInput(false);
    scene_.RaiseStep();
}

void UndoBoost::OnNoteBoardBtnClick() {
    GameData& data = GameData::Instance();
    if (data.NoteBoardCount() > 0) {
        UseNoteBoard();
        return;
    }
    // The card record takes the video only: a held interstitial offers no charges.
    RewardedOffer::Ask ask{AdStrategy::RewardVideoType::card_board};
    ask.offer = false;
    RewardedOffer::Show(scene_.GetLifetime(), std::move(ask), [](bool rewarded) {
        SingleGameScene* scene = SingleGameScene::Instance();
        if (!rewarded || !scene) return;
        GameData& profile = GameData::Instance();
        profile.SetNoteBoardCount(profile.NoteBoardCount() + kRefill);
        if (scene->singleGameSceneUI)
            scene->singleGameSceneUI->UpdateNoteBoardCount(profile.NoteBoardCount());
        // On real time: the board's detail view may hold game time at 0 when the reward
        // arrives, and a scaled pause would then keep the table blocked for ever.
        SingleGameScene::BlockInput(true);
        scene->DelayInvokeRealtime(static_cast<float>(kBoardRefillPause), [scene] {
            SingleGameScene::BlockInput(false);
            scene->Boosts().UseNoteBoard();
        });
    });
}

// Every use spends a charge, also while the board is already up.
void UndoBoost::UseNoteBoard() {
    GameData& data = GameData::Instance();
    data.SetNoteBoardCount(data.NoteBoardCount() - 1);
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    if (!ui) return;
    ui->UpdateNoteBoardCount(data.NoteBoardCount());
    if (NoteBoard* board = ui->noteBoard) {
        board->ShowThumbnail();
        board->UpdateGame(*scene_.game);
    }
}

}  // namespace pk
