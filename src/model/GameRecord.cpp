/*
 * Writes the running match to the key-value store as flat text and number keys, and rebuilds the
 * model from them. SaveGame fills the keys and sets a flag; HasRecord looks at the flag, runs
 * Damage over the stored text and drops a record that fails; LoadGame passes through HasRecord
 * first and then parses the same keys without repeating the checks. A key added to the save
 * therefore needs a check in Damage if LoadGame indexes, casts or dereferences by it. Card ids run
 * from 1 to 52, and -1 stands for an empty trick slot, a missing bid or no last dealer.
 */
#include "model/GameRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "foundation/PersistenceData.h"
#include "model/BotInfo.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "model/MatchTable.h"
#include "model/ScoreManager.h"
#include "model/TextLists.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace pk {
namespace {

using Step = Game::GameStep;
using PD = PersistenceData;

std::string HandKey(int seat) {
    return fmt::format("Norvane.CardsOnHand.{}", PlayerName(Seat(seat)));
}
std::string BotKey(int seat) {
    return fmt::format("Norvane.BotInfo.{}", seat);
}
std::string ScoreKey(int seat) {
    return fmt::format("Norvane.Score.PlayerScores.{}", seat);
}

std::vector<int> Ids(const CardList& cards) {
    std::vector<int> ids;
    for (auto& c : cards) ids.push_back(c->Id());
    return ids;
}

// Returns the records in stored order, which is newest first because SaveGame writes the stack
// from its top. Pieces that don't parse are skipped, so a caller that must notice them has to
// parse the pieces itself, as RoundDamage does.
std::vector<CardTransform> ReadHistory() {
    std::vector<CardTransform> records;
    for (auto& piece : SplitText(PD::GetString("Norvane.HisRecord", ""), ';', true))
        if (auto r = CardTransform::Parse(piece)) records.push_back(*r);
    return records;
}

// Reduces the stored step to the three that can be resumed. Anything other than Bid or Finish,
// such as TrickFinish, comes back as PlayCard, and both Damage and LoadGame use this mapping so
// that they judge and restore the same step.
Step RestoredStep(int stored) {
    if (stored == static_cast<int>(Step::Bid)) return Step::Bid;
    if (stored == static_cast<int>(Step::Finish)) return Step::Finish;
    return Step::PlayCard;
}

bool InSeats(int v) {
    return v >= 0 && v <= 3;
}

// The checks of a round in play: 52 distinct cards, hand sizes that fit the trick.
std::optional<std::string> RoundDamage(Step step, int leader) {
    std::set<int> seen;
    // Accepts an id once: a second insert of the same id fails, so a card found in two places is
    // caught wherever the second copy lies.
    auto take = [&](int id) { return id >= 1 && id <= 52 && seen.insert(id).second; };
    std::array<int, 4> sizes{};
    for (int seat = 0; seat < 4; ++seat) {
        auto ids = ParseIntList(PD::GetString(HandKey(seat), ""), ',');
        if (!ids) return "a hand is not a list of cards";
        sizes[seat] = static_cast<int>(ids->size());
        for (int id : *ids)
            if (!take(id)) return "a card is repeated or unknown";
    }
    const auto historyPieces = SplitText(PD::GetString("Norvane.HisRecord", ""), ';', true);
    for (auto& piece : historyPieces) {
        auto record = CardTransform::Parse(piece);
        if (!record || !InSeats(record->from.player) || !InSeats(record->to.player) ||
            !InSeats(record->beginPlayer))
            return "a move record is malformed";
        if (!take(record->id)) return "a card is repeated or unknown";
    }
    auto trick = ParseIntList(PD::GetString("Norvane.TrickCards", ""), ',');
    if (!trick || trick->size() != 4) return "the trick is not four slots";
    int played = 0;
    // Walks the slots in play order from the leader, with seat counting turns and p naming the
    // slot. Filled slots must come first: if the leader has played, the next slot is empty and the
    // third is filled, played is 1 while seat is 2, which is a gap. The leader must be in 0..3
    // already, since p indexes the trick.
    for (int seat = 0, p = leader; seat < 4; ++seat, p = Index(DealerExtensions::Next(Seat(p)))) {
        const int id = (*trick)[p];
        if (id == -1) continue;
        if (played != seat) return "the trick has a gap";
        if (!take(id)) return "a card is repeated or unknown";
        ++played;
    }
    // Every id taken is distinct and within 1..52, so a count of 52 means the whole deck is
    // accounted for.
    if (seen.size() != 52) return "the round does not hold 52 cards";
    if (historyPieces.size() % 4 != 0) return "the history holds part of a trick";
    if (step == Step::Bid && (played != 0 || !historyPieces.empty()))
        return "cards were played before the bids";
    // Each collected trick took one card from every hand. With 20 move records, 5 tricks are gone
    // and held is 8; if two cards lie in the trick, the first two seats from the leader must hold
    // 7 and the others 8, which gives 30 + 2 + 20 = 52 cards.
    const int held = 13 - static_cast<int>(historyPieces.size()) / 4;
    for (int seat = 0, p = leader; seat < 4; ++seat, p = Index(DealerExtensions::Next(Seat(p))))
        if (sizes[p] != held - (seat < played ? 1 : 0)) return "a hand size does not fit the trick";
    // Four cards on the table pass the size check above, but then no seat is left to play, so the
    // match could not resume at a turn.
    if (played == 4) return "a full trick was not collected";
    return std::nullopt;
}

}  // namespace

bool GameRecord::IsInGame() {
    const Game* game = Game::Instance();
    return game && game->table && game->table->IsShowing();
}

// Needs a live Game. Guide games are not recorded, and nothing is written unless the table is
// showing, so an earlier record survives such a call.
void GameRecord::SaveGame() {
    Game& game = *Game::Instance();
    if (game.isGuideGame) return;
    log::Debug("===============存档");
    if (!IsInGame()) return;
    PD::SetBool("Norvane.GameRecord", true);
    for (int seat = 0; seat < 4; ++seat)
        PD::SetString(HandKey(seat), JoinIntList(Ids(game.playerCards[seat]), ','));
    std::string history;
    // A stack can only be read from its top, so a copy is emptied and the game's own history stays
    // intact. The text ends up newest first, and LoadGame has to reverse it.
    for (auto copy = game.opHistory; !copy.empty(); copy.pop()) history += copy.top().ToFileStr() + ";";
    PD::SetString("Norvane.HisRecord", history);
    std::vector<int> trick;
    // Empty slots are written as -1 to keep four entries, because the position in the list is the
    // seat.
    for (auto& c : game.trickCards) trick.push_back(c ? c->Id() : -1);
    PD::SetString("Norvane.TrickCards", JoinIntList(trick, ','));
    PD::SetInt("Norvane.GameStep", static_cast<int>(game.gameStep));
    // This key holds the match length in rounds, 3 or 5, which Damage also uses as the limit on
    // scored rounds.
    PD::SetInt("Norvane.SpadeMode", static_cast<int>(game.norvaneMode));
    PD::SetInt("Norvane.Bet", game.bet);
    PD::SetInt("Norvane.TargetPoint", game.targetPoint);
    PD::SetInt("Norvane.UnlockLevel", game.unlockLevel);
    PD::SetInt("Norvane.MaxMultiple", game.maxMultiple);
    PD::SetInt("Norvane.PenaltyBags", game.penaltyBags);
    PD::SetInt("Norvane.TrickBeginner", Index(game.trickBeginner));
    PD::SetInt("Norvane.CurrentDealer", Index(game.currentDealer));
    PD::SetInt("Norvane.LastDealer", game.lastDealer ? Index(*game.lastDealer) : -1);
    PD::SetBool("Norvane.SpadesBroken", GameRuleCommon::spadesBroken);
    PD::SetInt("Norvane.CurrentSuit", Index(GameRuleCommon::currentSuit));
    PD::SetBool("Norvane.BreakThisTick", GameRuleCommon::breakThisTrick);
    PD::SetInt("Norvane.Breaker", Index(GameRuleCommon::breaker));
    PD::SetString("Norvane.BidValues", JoinIntList({game.bidValues.begin(), game.bidValues.end()}, ','));
    PD::SetString("Norvane.GainValues", JoinIntList({game.gainValues.begin(), game.gainValues.end()}, ','));
    ScoreManager::Instance().SaveRecord();
    const float now = static_cast<float>(Time::RealTime());
    // Adds the time since the last mark to both totals, then moves the mark to now so that the
    // next save doesn't count it again. With a mark of 100, a total of 50 and now at 130, the
    // total becomes 80 and the mark 130.
    const float slice = now - PD::GetFloat("Norvane.GameStartTime", 0);
    PD::SetFloat("Norvane.GameUsedTime", PD::GetFloat("Norvane.GameUsedTime", 0) + slice);
    PD::SetFloat("Norvane.RoundUsedTime", PD::GetFloat("Norvane.RoundUsedTime", 0) + slice);
    PD::SetFloat("Norvane.GameStartTime", now);
    if (roster_)
        for (int seat = 0; seat < 3; ++seat) PD::SetString(BotKey(seat), roster_->GetBotInfo(seat).ToJson());
    PD::Save();
}

// Removes only the flag that HasRecord tests; the other keys stay in the store. It does not call
// PD::Save, so HasRecord does that itself after dropping a record.
void GameRecord::ClearRecord() {
    PD::DeleteKey("Norvane.GameRecord");
}

// Reads the store only and changes nothing. The order matters: the match length is checked before
// it limits the round count, and the leader before RoundDamage uses it as an index. The first
// failure is returned as text for the log.
std::optional<std::string> GameRecord::Damage() {
    const int mode = PD::GetInt("Norvane.SpadeMode", 0);
    if (mode != 3 && mode != 5) return fmt::format("match length {}", mode);
    // Holds the round count of the first seat, which the other three must match; after the loop it
    // is always set.
    std::optional<std::size_t> rounds;
    for (int seat = 0; seat < 4; ++seat) {
        std::size_t n = 0;
        for (auto& piece : SplitText(PD::GetString(ScoreKey(seat), ""), ';', true)) {
            if (!SpadeScore::Deserialize(piece)) return "a round result is malformed";
            ++n;
        }
        if (rounds && *rounds != n) return "the seats hold different numbers of rounds";
        rounds = n;
    }
    const int stored = PD::GetInt("Norvane.GameStep", 0);
    if (stored < 0 || stored > static_cast<int>(Step::EndRoundBid9)) return "an unknown step";
    const Step step = RestoredStep(stored);
    // A match still being played must have a round left. With a length of 3, a bid or play step
    // allows at most 2 scored rounds, while Finish allows 3.
    if (*rounds > static_cast<std::size_t>(mode) ||
        (step != Step::Finish && *rounds >= static_cast<std::size_t>(mode)))
        return fmt::format("{} rounds in a match of {}", *rounds, mode);
    const int leader = PD::GetInt("Norvane.TrickBeginner", 0);
    const int lastDealer = PD::GetInt("Norvane.LastDealer", -1);
    if (!InSeats(leader) || !InSeats(PD::GetInt("Norvane.CurrentDealer", 0)) || lastDealer < -1 ||
        lastDealer > 3 || !InSeats(PD::GetInt("Norvane.Breaker", 0)) ||
        !InSeats(PD::GetInt("Norvane.CurrentSuit", 0)))
        return "a seat or suit out of range";
    auto bids = ParseIntList(PD::GetString("Norvane.BidValues", ""), ',');
    auto gains = ParseIntList(PD::GetString("Norvane.GainValues", ""), ',');
    if (!bids || !gains || bids->size() != 4 || gains->size() != 4)
        return "the bids or tricks are not four numbers";
    for (int i = 0; i < 4; ++i) {
        // A bid of -1 means the seat has not bid yet, which is accepted here but not once play has
        // begun.
        if ((*bids)[i] < -1 || (*bids)[i] > 13 || (*gains)[i] < 0 || (*gains)[i] > 14)
            return "a bid out of range";
        if (step == Step::PlayCard && (*bids)[i] < 0) return "play began before every seat bid";
    }
    for (int seat = 0; seat < 3; ++seat) {
        const auto text = PD::GetString(BotKey(seat), "");
        // A bot without stored text is accepted, and LoadGame gives it a default BotInfo.
        if (!text.empty() && !BotInfo::FromJson(text)) return "a bot's identity is malformed";
    }
    // A finished step restores no cards, so the hands, trick and history are not examined.
    if (step == Step::Finish) return std::nullopt;
    if (auto damage = RoundDamage(step, leader)) return damage;
    // Each trick won left four move records, so gains of 2, 1, 0 and 2 need exactly 20.
    const int tricks = std::accumulate(gains->begin(), gains->end(), 0);
    if (step == Step::PlayCard && tricks * 4 != static_cast<int>(ReadHistory().size()))
        return "the tricks won do not fit the history";
    return std::nullopt;
}

// A query with a side effect: a damaged record loses its flag and the store is saved, so the next
// call returns false at once without checking again.
bool GameRecord::HasRecord() {
    if (!PD::GetBool("Norvane.GameRecord", false)) return false;
    if (auto damage = Damage()) {
        log::Warn("[GameRecord] the saved match is damaged ({}) and is dropped", *damage);
        ClearRecord();
        PD::Save();
        return false;
    }
    return true;
}

// Nothing in the model is touched until the record has passed its checks, so a false return leaves
// it as the caller prepared it.
bool GameRecord::LoadGame() {
    if (!HasRecord()) return false;
    Game& game = *Game::Instance();
    game.norvaneMode = static_cast<Game::NorvaneMode>(PD::GetInt("Norvane.SpadeMode", 0));
    game.bet = PD::GetInt("Norvane.Bet", 0);
    game.targetPoint = PD::GetInt("Norvane.TargetPoint", 0);
    game.unlockLevel = PD::GetInt("Norvane.UnlockLevel", 0);
    game.maxMultiple = PD::GetInt("Norvane.MaxMultiple", 0);
    game.penaltyBags = PD::GetInt("Norvane.PenaltyBags", 3);
    game.trickBeginner = Seat(PD::GetInt("Norvane.TrickBeginner", 0));
    game.currentDealer = Seat(PD::GetInt("Norvane.CurrentDealer", 0));
    const int lastDealer = PD::GetInt("Norvane.LastDealer", -1);
    game.lastDealer = lastDealer < 0 ? std::nullopt : std::optional<Player>(Seat(lastDealer));
    const auto bids =
        ParseIntList(PD::GetString("Norvane.BidValues", ""), ',').value_or(std::vector<int>(4, -1));
    const auto gains =
        ParseIntList(PD::GetString("Norvane.GainValues", ""), ',').value_or(std::vector<int>(4, 0));
    // Damage has made sure that both lists hold four numbers, so the copies fit the arrays.
    std::copy(bids.begin(), bids.end(), game.bidValues.begin());
    std::copy(gains.begin(), gains.end(), game.gainValues.begin());
    ScoreManager& scores = ScoreManager::Instance();
    scores.Clear();
    scores.LoadRecord();
    scores.SortScore();  // a match resumed after its last round ranks as it ended
    for (int seat = 0; seat < 3 && roster_; ++seat) {
        const auto text = PD::GetString(BotKey(seat), "");
        // The dereference relies on Damage having parsed this same text successfully.
        roster_->LoadBot(seat, text.empty() ? BotInfo{} : *BotInfo::FromJson(text));
    }
    const Step step = RestoredStep(PD::GetInt("Norvane.GameStep", 0));
    game.gameStep = step;
    // Scores, bids and settings are enough for a finished step; hands, history, trick and rule
    // state are left as they were.
    if (step == Step::Finish) return true;

    auto add = [&game](const CardPtr& card) {
        if (std::any_of(game.allCards.begin(), game.allCards.end(), [&](auto& c) { return *c == *card; }))
            log::Warn("卡牌已存在");
        else
            game.AddCard(card);
    };
    for (int seat = 0; seat < 4; ++seat) {
        const auto ids = ParseIntList(PD::GetString(HandKey(seat), ""), ',').value_or(std::vector<int>{});
        for (int id : ids) {
            CardPtr card = Card::Make(id);
            // Only the human's own hand during bidding is restored face down. Cards in hand are
            // not removed from the unplayed ranks, because they have yet to be played.
            card->faceUp = !(step == Step::Bid && seat == Index(Player::Player));
            card->MoveTo(&game.playerCards[seat]);
            add(card);
        }
    }
    auto history = ReadHistory();
    // The list is newest first, so going backwards pushes the oldest move first and leaves the
    // latest on top of the stack, where an undo expects it.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        game.PushCardTransform(*it);
        CardPtr card = Card::Make(it->id);
        // Played face up: an undo brings it back to the table or the hand as it was.
        card->faceUp = true;
        game.DiscardCardOfSuitOnHand(*card);
        add(card);
    }
    const auto trick =
        ParseIntList(PD::GetString("Norvane.TrickCards", ""), ',').value_or(std::vector<int>(4, -1));
    for (int i = 0; i < 4; ++i) {
        if (trick[i] == -1) continue;
        CardPtr card = Card::Make(trick[i]);
        card->faceUp = true;
        game.trickCards[i] = card;
        add(card);
        game.DiscardCardOfSuitOnHand(*card);
    }
    game.trickBiggestCard = nullptr;
    // Replays the trick from the leader to find its best card again, since that is not stored. The
    // current best stays only if it beats the card that follows, so the seats must be visited in
    // play order.
    Player p = game.trickBeginner;
    for (int i = 0; i < 4; ++i, p = DealerExtensions::Next(p)) {
        const CardPtr& card = game.trickCards[Index(p)];
        if (!card) continue;
        if (!game.trickBiggestCard || !game.trickBiggestCard->BiggerThanFollow(*card)) {
            game.trickBiggestCard = card;
            game.trickBiggest = p;
        }
    }
    // The rule state is static and shared by the whole game, so it has to be replaced along with
    // the model.
    GameRuleCommon::spadesBroken = PD::GetBool("Norvane.SpadesBroken", false);
    GameRuleCommon::currentSuit = SuitAt(PD::GetInt("Norvane.CurrentSuit", 0));
    GameRuleCommon::breakThisTrick = PD::GetBool("Norvane.BreakThisTick", false);
    GameRuleCommon::breaker = Seat(PD::GetInt("Norvane.Breaker", 0));
    return true;
}

}  // namespace pk
