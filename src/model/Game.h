#pragma once
// The match model: the hands, the trick, the bids and tricks won, the ranks still unplayed, the
// known voids, dealer and leader, the seat on turn and the step of the round, the match settings,
// the move history and the match's cancellation. One model lives for the run (Game::Instance).
// The step machine raises GameStepChangeEvt at every change of step or turn; its listener (the
// table) drives the match and calls back into Deal, Bided, Played, ToPlay and Finish.

#include <array>
#include <functional>
#include <optional>
#include <stack>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/AllPlayerCards.h"
#include "model/Card.h"
#include "model/CardTransform.h"
#include "model/MatchScheduler.h"

namespace pk {

class MatchTable;
class DealerDrawTable;
class TutorialGuide;
class PlayObserver;
class DealerDraw;

enum class WasteType { None = 0, DiscardByPlayer = 1, DiscardByOpponent = 2 };

// A card played to the table this round and who played it.
struct PlayedCard {
    CardPtr card;
    WasteType type;
};

class Game {
  public:
    enum class GameStep {
        Begin = 0,
        Dealer = 1,
        Bid = 2,
        PlayCard = 3,
        TrickFinish = 4,
        Finish = 5,
        Idle = 6,
        Reshuffle = 7,
        EndRoundBid9 = 8
    };
    enum class GameMode { SOLO = 0 };
    enum class NorvaneMode { Round3 = 3, Round5 = 5 };
    // The tier of a table, passed by the home screen as the table's page when a match starts.
    enum class Difficulty {
        ROOKIE = 0,
        NEWBIE = 1,
        GinOnly = 2,
        EXPERIENCED = 3,
        Joker = 4,
        GIFTED = 5,
        OklahomaGin = 6,
        EXPERT = 7,
        TedescoGin = 8,
        HIGHROLLER = 9,
        MILLIONAIRE = 10,
        BANKER = 11,
        TYCOON = 12,
        BILLIONAIRE = 13,
    };

    // The model order: suits hearts, clubs, diamonds, spades; ranks up to the ace.
    struct SuitComparer {
        int Compare(const Card& a, const Card& b) const;
    };
    // The display order: spades first, then hearts, clubs, diamonds; ranks from the ace down.
    struct OnHandSortComparer {
        int Compare(const Card& a, const Card& b) const;
    };

    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    static Game* Instance() { return instance_; }
    static void SetPlayObserver(PlayObserver* observer) { playObserver_ = observer; }

    // ---- the parts the model talks to (none: the call is left out)
    MatchTable* table = nullptr;
    MatchScheduler* scheduler = nullptr;
    DealerDrawTable* drawTable = nullptr;
    TutorialGuide* tutorial = nullptr;

    // ---- round state
    std::array<CardList, 4> playerCards;
    CardList stock;
    CardList waste;
    CardList allCards;
    std::unordered_map<int, CardPtr> idToCard;
    std::array<int, 52> gameBoard{};
    std::array<CardPtr, 4> trickCards;
    Player trickBeginner = Player::Player;
    CardPtr trickBiggestCard;
    Player trickBiggest = Player::Player;
    std::array<int, 4> bidValues{-1, -1, -1, -1};
    std::array<int, 4> gainValues{};
    std::array<std::vector<int>, 4> cardsOnHand;
    std::array<std::array<bool, 4>, 4> playersNoneSuits{};
    Player currentDealer = Player::Opponent1;
    std::optional<Player> lastDealer;
    Player currentTurn = Player::Opponent1;
    GameStep gameStep = GameStep::Begin;
    // The dealer draw's cards by seat; slot 3 is the human's pick.
    std::array<CardPtr, 4> dealerSelectResult;
    std::unique_ptr<AllPlayerCards> allPlayerCards;
    std::stack<CardTransform> opHistory;
    MatchCancellation selectDealerSource;

    // ---- match settings
    NorvaneMode norvaneMode = NorvaneMode::Round3;
    GameMode gameMode = GameMode::SOLO;
    int bet = 0;
    int targetPoint = 0;
    int unlockLevel = 0;
    int maxMultiple = 0;
    int penaltyBags = 0;
    float betRatio = 1;  // a preview's own experience share; matches keep 1
    bool isGuideGame = false;
    bool isTutorialDeal_1 = false;
    bool isTutorialDeal_2 = false;

    // ---- match and round data
    void NewGame();
    MatchToken CancelToken() const { return selectDealerSource.Token(); }
    void AddCard(const CardPtr& card);
    CardPtr StockTop() const { return stock.empty() ? nullptr : stock.back(); }
    void ResetCardOfSuitOnHand();
    void DiscardCardOfSuitOnHand(const Card& card);
    void BackToOnHand(Suit suit, int rank);
    void PushCardTransform(const CardTransform& record) { opHistory.push(record); }
    GameStep CurrentGameStep() const { return gameStep; }
    bool PlayerTurn() const { return currentTurn == Player::Player; }
    bool OpponentTurn() const { return !PlayerTurn(); }
    bool OffGame() const { return gameStep == GameStep::Bid || gameStep == GameStep::Finish; }
    bool CanUndo() const;
    int RoundBag(Player player) const;
    Player SoloWinner() const;
    bool IsPlayerWin() const;
    int GetGameOverExp() const;
    int PlayerTotalScore() const { return 0; }
    int OpponentTotalScore() const { return 0; }
    // Every card played to the table this round, in play order: the collected tricks from the
    // move history, then the trick in progress from its leader, each card once.
    std::vector<PlayedCard> RoundRecord() const;
    // The kind of each card of `waste`, as the round's record has it.
    std::vector<WasteType> GetWasteTypes() const;
    CardList GetOpponentCardsVisible() const { return {}; }

    static void SortCard(CardList& cards);
    static void SortOnHand(CardList& cards);

    // ---- round flow
    void SetGameStep(GameStep step);
    void NewRound();
    void BeforeNewRound();
    void NewRoundClear();
    std::array<int, 52> RandomBoard();
    void NewRound(const std::array<int, 52>& board);
    void SelectedDealer(Player player);
    void Deal();
    void Bided(Player player);
    void ToPlay(Player player);
    void Played(Player player);
    void Finish();

    // ---- the dealer draw
    DealerDraw& Draw() { return *draw_; }

    // ---- bookkeeping the table does around the steps, shared by every table
    // Deals the stock from its top: the k-th card dealt (k = 1..52) to seat (k + dealer) mod 4.
    void DealStockToHands();
    // The stock's top card into the hand of the seat that the k-th card of the deal goes to: the
    // seat numbered one above the dealer (the one that acts before him) gets the first, the dealer
    // every fourth and the last. Answers the seat.
    Player DealStockTop(int k);
    // A card leaves its seat's hand for the trick: the led suit (when leading), the hand, the
    // unplayed ranks, the working set and the void record.
    void TakeFromHand(Player seat, const CardPtr& card);
    // The card lands on the seat's trick slot; true when it became the trick's best card.
    bool LandOnTrick(Player seat, const CardPtr& card);
    // The trick's winner gets the trick, one move record per card is pushed in play order from the
    // leader, the slots and the best card are cleared. Answers the winner.
    Player CollectTrick();
    bool AnyHandHoldsCards() const;
    // The table's clean-ups: between rounds and before a redeal; when a match is left.
    void RoundOverClear();
    void GameOverClear();
    bool AllRanksPlayed() const;
    // Rounds already scored, as the score keeper counts them.
    int ScoredRounds() const;

    // Raises GameStepChangeEvt.
    void RaiseStepChange() const;

  private:
    void Wait(double seconds, WaitClock clock, std::function<void()> then);
    void BidedContinue(GameStep step);
    void DealContinue();

    static inline Game* instance_ = nullptr;
    static inline PlayObserver* playObserver_ = nullptr;
    std::unique_ptr<DealerDraw> draw_;
};

const char* GameStepName(Game::GameStep step);

}  // namespace pk
