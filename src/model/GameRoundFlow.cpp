// The step machine of Game: the order of the steps of a round, their waits and events.
#include <numeric>

#include "foundation/Events.h"
#include "model/DealerDraw.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "model/MatchTable.h"
#include "model/ShuffleManager.h"
#include "model/TutorialGuide.h"
#include "platform/core/Log.h"

namespace pk {
namespace {
// Pauses in seconds: after each bid, between the short steps of the deal and lessons, and before
// the dealer draw.
constexpr double kBidPause = 0.5;
constexpr double kShortPause = 0.1;
constexpr double kBeforeDraw = 0.5;
}  // namespace

// The step is stored before the event goes out, so a listener reads the new value. Methods that
// must wait first set gameStep directly and raise the event later.
void Game::SetGameStep(GameStep step) {
    gameStep = step;
    RaiseStepChange();
}

void Game::BeforeNewRound() {
    if (!isTutorialDeal_2 && !isGuideGame && table) table->ShowAllAvatars();
}

// Empties the cards, bids, tricks won and history without raising an event. Dealer, last dealer
// and leader are kept, which lets SelectedDealer set them before calling this.
void Game::NewRoundClear() {
    for (int seat = 0; seat < 4; ++seat) {
        for (auto& card : playerCards[seat]) card->SetParent(nullptr);
        playerCards[seat].clear();
        bidValues[seat] = -1;
        gainValues[seat] = 0;
    }
    ResetCardOfSuitOnHand();
    gameStep = GameStep::Begin;
    opHistory = {};
    allCards.clear();
    for (auto& card : stock) card->SetParent(nullptr);
    stock.clear();
    waste.clear();
    idToCard.clear();
    GameRuleCommon::spadesBroken = false;
}

void Game::NewRound() {
    BeforeNewRound();
    NewRoundClear();
    if (table) table->ResetTable();
    // With a known last dealer the deal passes to the next seat and the round starts at once.
    // Without one, a dealer is drawn first, and SelectedDealer is the entry that records the seat
    // and deals.
    if (lastDealer) {
        currentDealer = DealerExtensions::Next(*lastDealer);
        lastDealer = currentDealer;
        trickBeginner = DealerExtensions::Next(currentDealer);
        if (table) table->ShowDealerToken(currentDealer);
        NewRound(RandomBoard());
        return;
    }
    Wait(kBeforeDraw, WaitClock::Unscaled, [this] {
        if (isTutorialDeal_2 && tutorial) {
            tutorial->ShowLesson(1);
            Wait(kShortPause, WaitClock::Scaled, [this] { draw_->SelectDealer(CancelToken()); });
        } else {
            draw_->SelectDealer(CancelToken());
        }
    });
}

std::array<int, 52> Game::RandomBoard() {
    std::array<int, 52> board{};
    if (isTutorialDeal_2 && tutorial)
        tutorial->FillGuidanceBoard(board);
    else
        board = ShuffleManager::Instance().Shuffle();
    // The test keeps the string from being built when debug logging is off.
    if (log::Enabled(log::Level::Debug)) {
        std::string ids;
        for (int id : board) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        log::Debug("board:{}", ids);
    }
    return board;
}

// Expects the stock and card lists to be empty; both callers run NewRoundClear first, otherwise
// cards of the previous round would remain among the new 52.
void Game::NewRound(const std::array<int, 52>& board) {
    gameBoard = board;
    for (int id : board) {
        CardPtr card = Card::Make(id);
        card->MoveTo(&stock);
        AddCard(card);
    }
    if (table) table->DealRound();
}

void Game::SelectedDealer(Player player) {
    currentDealer = player;
    // Setting lastDealer is what makes the next NewRound rotate the deal instead of drawing again.
    lastDealer = player;
    trickBeginner = DealerExtensions::Next(player);
    if (table) {
        table->RestoreTurnTimeout();
        table->ShowDealerToken(player);
    }
    NewRoundClear();
    NewRound(RandomBoard());
}

// Sets the bid step and the first bidder, the seat after the dealer, but raises no event yet. With
// a table, DealContinue runs only after the hand is sorted and turned up, so bidding can't start
// before that.
void Game::Deal() {
    allPlayerCards->Init();
    gameStep = GameStep::Bid;
    currentTurn = DealerExtensions::Next(currentDealer);
    if (!table) {
        DealContinue();
        return;
    }
    for (Player p : kSeats) table->UpdateBidScore(p);
    table->SortPlayerHand([this] {
        table->PlaySound("cards_turn_up", 0.5f);
        table->OpenPlayerCards([this] { DealContinue(); });
    });
}

// Announces the bid step after 0.1 seconds, or in the second tutorial deal after four such waits,
// 0.4 seconds plus whatever the lessons take.
void Game::DealContinue() {
    Wait(kShortPause, WaitClock::Scaled, [this] {
        if (!isTutorialDeal_2 || !tutorial) {
            RaiseStepChange();
            return;
        }
        tutorial->ShowLesson(4);
        Wait(kShortPause, WaitClock::Scaled, [this] {
            if (table) table->ShowTablePanels();
            Wait(kShortPause, WaitClock::Scaled, [this] {
                tutorial->ShowLesson(5);
                Wait(kShortPause, WaitClock::Scaled, [this] { RaiseStepChange(); });
            });
        });
    });
}

// The player's bid must already be in bidValues, because the total is taken from there. Bidding
// has come full circle when the next seat has a bid; that seat bid first and also leads the first
// trick, so currentTurn is right for play.
void Game::Bided(Player player) {
    const Player next = DealerExtensions::Next(player);
    currentTurn = next;
    if (bidValues[Index(next)] == -1) {
        gameStep = GameStep::Bid;
    } else {
        const int total = std::accumulate(bidValues.begin(), bidValues.end(), 0);
        if (total <= 8) {
            gameStep = GameStep::Reshuffle;
            // In a match of 3 rounds a total of 9 ends the round unplayed while 0 or 1 rounds are
            // scored; with 2 scored, the last round is played out. Bids of 3, 2, 3 and 1 then give
            // gains of 4, 3, 4 and 2, which share out all 13 tricks.
            log::Info("重新洗牌 ({})", total);
        } else if (total == 9 && ScoredRounds() < static_cast<int>(norvaneMode) - 1) {
            for (auto& list : cardsOnHand) list.clear();
            for (int i = 0; i < 4; ++i) gainValues[i] = bidValues[i] + 1;
            gameStep = GameStep::EndRoundBid9;
            EatRaycasterEvt::DispatchEvt(true);
            log::Info("叫分和9，小局结束");
        } else {
            gameStep = GameStep::PlayCard;
            log::Info("开始游戏");
        }
    }
    BidedContinue(gameStep);
}

void Game::BidedContinue(GameStep step) {
    // This branch returns without raising the step change, although gameStep is already PlayCard.
    if (isTutorialDeal_2 && tutorial && step == GameStep::PlayCard) {
        Wait(kBidPause, WaitClock::Scaled, [this] {
            tutorial->OnTeamScoreRule([this] {
                if (table) table->DisableAllCards();
                tutorial->ShowLesson(8);
            });
        });
        return;
    }
    Wait(kBidPause, WaitClock::Scaled, [this] { RaiseStepChange(); });
}

void Game::ToPlay(Player player) {
    gameStep = GameStep::PlayCard;
    currentTurn = player;
    RaiseStepChange();
}

// The card must have left the player's hand before this call. After the lead the hands are 12 and
// 13, so the turn moves on; after the fourth card both are 12, so the trick is complete.
// currentTurn then stays on the last player until ToPlay names the next one.
void Game::Played(Player player) {
    const Player next = DealerExtensions::Next(player);
    if (playerCards[Index(next)].size() == playerCards[Index(player)].size()) {
        gameStep = GameStep::TrickFinish;
        log::Debug("出牌完成，进入本轮结算");
    } else {
        currentTurn = next;
        gameStep = GameStep::PlayCard;
    }
    RaiseStepChange();
}

void Game::Finish() {
    SetGameStep(GameStep::Finish);
}

}  // namespace pk
