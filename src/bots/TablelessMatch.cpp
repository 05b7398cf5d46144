/*
 * Plays a match by answering the game's step events. The constructor hooks this object into the
 * game, the bots and the event bus, and StartMatch resets the state and opens the first round.
 * From there OnStep asks the seat in turn to act, or queues delayed work that moves the game on.
 * ScoreRound closes the loop: it either starts another round or ends the match.
 */
#include "bots/TablelessMatch.h"

#include "bots/AIManager.h"
#include "bots/Bot.h"
#include "bots/SpadeUtils.h"
#include "foundation/EventBusEx.h"
#include "foundation/GameTheme.h"
#include "model/DealerDraw.h"
#include "model/GameRecord.h"
#include "model/GameRuleCommon.h"
#include "model/ScoreManager.h"
#include "model/SpadeScore.h"
#include "model/SpadeStatistic.h"

namespace pk {

TablelessMatch::TablelessMatch(Game& game, ManualScheduler& scheduler) : game_(game), scheduler_(scheduler) {
    game_.table = this;
    game_.drawTable = this;
    game_.scheduler = &scheduler_;
    Bot::table = this;
    EventBusEx::Instance().AddListener(this, &TablelessMatch::OnStep);
}

// The table pointers are cleared only while they still point here, so a match created later keeps
// its own registration.
TablelessMatch::~TablelessMatch() {
    EventBusEx::Instance().RemoveListener(this, &TablelessMatch::OnStep);
    if (Bot::table == this) Bot::table = nullptr;
    if (game_.table == this) game_.table = nullptr;
    if (game_.drawTable == this) game_.drawTable = nullptr;
}

std::vector<std::string> TablelessMatch::Avatars(bool male) const {
    return GameTheme::BotAvatarNames(male);
}

// The cancel token is fetched when the work is queued, which ties the work to the token the game
// holds at that moment.
void TablelessMatch::After(double seconds, WaitClock clock, std::function<void()> work) {
    scheduler_.After(seconds, clock, game_.CancelToken(), std::move(work));
}

// The mode is set after NewGame and before the bots and the AI manager are told of the new match.
// The redeal and nine-bid counters are not reset, so they run on across matches played on one
// object.
void TablelessMatch::StartMatch(Game::NorvaneMode mode, int bet) {
    matchOver_ = false;
    game_.NewGame();
    game_.norvaneMode = mode;
    game_.bet = bet;
    game_.lastDealer.reset();
    ScoreManager::Instance().Clear();
    for (auto& bot : Bot::Instance()) bot.NewGame(game_);
    if (AIManager::Instance()) AIManager::Instance()->UpdateGameMode();
    game_.NewRound();
}

void TablelessMatch::DealRound() {
    for (auto& bot : Bot::Instance()) bot.NewRound();
    game_.DealStockToHands();
    for (auto& hand : game_.playerCards) Game::SortCard(hand);
    game_.Deal();
}

void TablelessMatch::OpenPlayerCards(std::function<void()> done) {
    for (auto& card : game_.playerCards[Index(Player::Player)]) card->faceUp = true;
    done();
}

void TablelessMatch::StartPick(double seconds) {
    // The time-out is queued whether or not a pick is set; the pick comes first whenever seconds
    // is above 1.
    if (humanDrawPick) {
        After(1.0, WaitClock::Scaled, [this] { game_.Draw().PickCard(*humanDrawPick); });
    }
    After(seconds, WaitClock::Scaled, [this] { game_.Draw().OnPickTimeout(); });
}

void TablelessMatch::FlyToTrick(Player, const CardPtr&, std::function<void()> landed) {
    After(0.3, WaitClock::Unscaled, std::move(landed));
}

void TablelessMatch::OnStep(const GameStepChangeEvt&) {
    using Step = Game::GameStep;
    const Player turn = game_.currentTurn;
    switch (game_.gameStep) {
        case Step::Bid:
            if (turn == Player::Player)
                HumanBid();
            else
                Bot::Instance()[Index(turn)].DecideBid();
            break;
        case Step::PlayCard:
            if (turn == Player::Player)
                HumanPlay();
            else
                Bot::Instance()[Index(turn)].DecidePlay();
            break;
        case Step::TrickFinish:
            // The trick's winner leads the next one; once no hand holds cards, the round finishes
            // instead.
            After(0.5, WaitClock::Unscaled, [this] {
                const Player winner = game_.CollectTrick();
                if (game_.AnyHandHoldsCards())
                    game_.ToPlay(winner);
                else
                    game_.Finish();
            });
            break;
        case Step::Reshuffle:
            ++redeals_;
            After(2.0, WaitClock::Scaled, [this] {
                game_.RoundOverClear();
                game_.NewRoundClear();
                game_.NewRound(game_.RandomBoard());
            });
            break;
        case Step::EndRoundBid9:
            ++endsByNine_;
            // Happens in two stages: after 2 s the step becomes Finish silently, and 0.5 s later
            // the event is raised, which brings control back to the Finish case below.
            After(2.0, WaitClock::Scaled, [this] {
                game_.gameStep = Step::Finish;
                After(0.5, WaitClock::Scaled, [this] { game_.RaiseStepChange(); });
            });
            break;
        case Step::Finish:
            // A Finish step that fails this check queues nothing, so no score is booked and no
            // next round starts from here.
            if (game_.AllRanksPlayed()) After(0.5, WaitClock::Unscaled, [this] { ScoreRound(); });
            break;
        default:
            break;
    }
}

void TablelessMatch::HumanBid() {
    GameRecord::SaveGame();
    if (onHumanTurn) onHumanTurn();
    After(0.3, WaitClock::Scaled, [this] {
        // The game may have moved on during the 0.3 s pause, so the step and the turn are checked
        // again before bidding.
        if (game_.gameStep != Game::GameStep::Bid || !game_.PlayerTurn()) return;
        // The bid has to be stored before Bided announces it.
        game_.bidValues[Index(Player::Player)] = SpadeUtils::CallBetterBid(Player::Player);
        game_.Bided(Player::Player);
    });
}

void TablelessMatch::HumanPlay() {
    GameRecord::SaveGame();
    if (onHumanTurn) onHumanTurn();
    After(0.3, WaitClock::Scaled, [this] {
        if (game_.gameStep != Game::GameStep::PlayCard || !game_.PlayerTurn()) return;
        CardPtr chosen;
        // Step must answer before it returns: chosen is a local captured by reference and is read
        // right below.
        if (AIManager* manager = AIManager::Instance())
            manager->Step(Player::Player, [&chosen](const CardPtr& card) { chosen = card; });
        const CardList legal = GameRuleCommon::CardPlayable(game_, Player::Player);
        // The first legal card is the fallback, used when there is no manager, no answer, or an
        // answer that isn't legal. The legal list must not be empty here.
        CardPtr card = legal.front();
        for (auto& c : legal)
            if (c == chosen) card = c;
        // The card leaves the hand at once but lands on the trick 0.3 s later. The Idle step
        // raised in between falls to OnStep's default branch, so this table prompts no seat while
        // the card is on its way.
        game_.TakeFromHand(Player::Player, card);
        game_.gameStep = Game::GameStep::Idle;
        game_.RaiseStepChange();
        After(0.3, WaitClock::Unscaled, [this, card] {
            game_.LandOnTrick(Player::Player, card);
            game_.Played(Player::Player);
        });
    });
}

void TablelessMatch::ScoreRound() {
    ScoreManager& scores = ScoreManager::Instance();
    for (Player p : kSeats)
        scores.AddScore(p, SpadeScore(game_.gainValues[Index(p)], game_.bidValues[Index(p)]));
    SpadeStatistic::Instance().Recore(game_.norvaneMode);
    EatRaycasterEvt::DispatchEvt(false);
    // Sorting has to follow the score updates and precede the match end, which reads the winner
    // from playerSort[0].
    scores.SortScore();
    GameRecord::SaveGame();
    if (onRoundScored) onRoundScored();
    // The mode's numeric value is the match length: with a value of 5, the match ends when
    // CurrentRound() reads 5. The record saved above is then cleared, and the early return keeps
    // another round from starting.
    if (scores.CurrentRound() == static_cast<int>(game_.norvaneMode)) {
        GameRecord::ClearRecord();
        Bot::BookMatchEnd(Bot::Instance(), game_.IsPlayerWin(), scores.playerSort[0]);
        matchOver_ = true;
        if (onMatchOver) onMatchOver();
        return;
    }
    game_.RoundOverClear();
    game_.NewRound();
}

}  // namespace pk
