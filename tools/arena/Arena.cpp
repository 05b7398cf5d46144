// pikora-arena: plays rounds on the game's own model and bots and prints, for each seat, the share
// of bids made, the points a round (bid score plus a tenth of a point per overtrick, as the match
// total counts them) and the time of a decision.
//   pikora-arena --rounds N --seed S --seats tree,greedy,greedy,greedy [--records]
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <numeric>
#include <vector>

#include "ArenaSeats.h"
#include "bots/AIManager.h"
#include "bots/SpadeUtils.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "model/ShuffleManager.h"
#include "model/SpadeScore.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace pk::arena {
namespace {

// Running totals of one seat over the rounds played. Choose adds to micros for a tree seat and
// leaves it empty for greedy and random ones, which is how PrintSummary knows that there is no
// time to show.
struct SeatStats {
    long rounds = 0;
    long made = 0;
    double points = 0;
    long failures = 0;
    std::vector<float> micros;
};

// What one round leaves for PrintRecord: card ids as dealt, the bids, and the 52 plays in table
// order. The hands are copied before play starts, because playing takes the cards out of the
// game's own hands.
struct Round {
    Player dealer = Player::Opponent1;
    std::array<std::vector<int>, 4> hands;
    std::array<int, 4> bids{};
    std::vector<int> plays;
};

class Arena {
  public:
    Arena(std::array<SeatKind, 4> seats, bool records) : seats_(seats), records_(records) {}

    // Plays one deal to its end. The lead is read from game_ afresh for each trick, so the seat
    // the model names after CollectTrick leads the next one; the dealer's neighbour leads the
    // first.
    void PlayRound(Player dealer) {
        Round round;
        round.dealer = dealer;
        DealUntilPlayable(round);
        Player leader = DealerExtensions::Next(dealer);
        game_.trickBeginner = leader;
        for (int trick = 0; trick < 13; ++trick) {
            Player seat = game_.trickBeginner;
            for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat)) {
                game_.currentTurn = seat;
                CardPtr card = Choose(seat);
                // The card is held by value and its id noted first, so it stays valid once
                // TakeFromHand has removed it from the hand that Choose looked in.
                round.plays.push_back(card->Id());
                game_.TakeFromHand(seat, card);
                game_.LandOnTrick(seat, card);
            }
            game_.CollectTrick();
        }
        for (Player p : kSeats) {
            const SpadeScore score(game_.gainValues[Index(p)], game_.bidValues[Index(p)]);
            auto& s = stats_[Index(p)];
            ++s.rounds;
            // The comparison adds 1 or 0: a bid of 3 counts as made with 3 tricks or with 5. In
            // points, two overtricks add 0.2.
            s.made += score.Make() >= score.Bid();
            s.points += score.BidScore() + 0.1 * score.RoundBags();
        }
        // PrintRecord takes the tricks from game_, so it has to run before the next deal clears
        // the round.
        if (records_) PrintRecord(round);
    }

    void PrintSummary(long rounds, std::uint64_t seed) const {
        fmt::print("{} rounds, seed {}\n", rounds, seed);
        // The order must follow the SeatKind enumerators, since the seat's kind is used as the
        // index.
        constexpr const char* names[] = {"tree", "greedy", "random"};
        for (int i = 0; i < 4; ++i) {
            const auto& s = stats_[i];
            std::string timing = "-";
            if (!s.micros.empty()) {
                // nth_element reorders its input and this method is const, so it works on a copy.
                // With an even count the upper middle is taken: of four times, index 2, the third
                // smallest.
                auto sorted = s.micros;
                std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
                const double mean = std::accumulate(s.micros.begin(), s.micros.end(), 0.0) / s.micros.size();
                timing = fmt::format("median {:.2f} us, mean {:.2f} us", sorted[sorted.size() / 2], mean);
            }
            fmt::print(
                "seat {} {:<6} bids made {:5.2f} %  points a round {:5.3f}  decision {}  failures {}\n", i,
                names[static_cast<int>(seats_[i])], 100.0 * s.made / std::max(1L, s.rounds),
                s.points / std::max(1L, s.rounds), timing, s.failures);
        }
    }

    long Failures() const {
        long n = 0;
        for (auto& s : stats_) n += s.failures;
        return n;
    }

  private:
    // Deals again until two tests pass: the shuffle must satisfy ShuffleManager, and the four bids
    // must add up to at least 10. Bids of 3, 2, 2 and 2 make 9 and are thrown away; 3, 3, 2 and 2
    // are played.
    void DealUntilPlayable(Round& round) {
        for (;;) {
            std::array<int, 52> board{};
            do {
                std::iota(board.begin(), board.end(), 1);
                // Fisher-Yates: slot i swaps with one of slots 0 to i. RandomCard draws from the
                // same Random, so with equal seeds a different choice of seats can still change
                // the later deals.
                for (int i = 51; i > 0; --i) std::swap(board[i], board[Random::Below(i + 1)]);
            } while (ShuffleManager::IsNeedReshuffle(board));
            // Cleared on each pass, because a deal rejected for its low bids has already put hands
            // and bids into game_.
            game_.RoundOverClear();
            game_.NewRoundClear();
            game_.currentDealer = round.dealer;
            game_.NewRound(board);
            game_.DealStockToHands();
            for (auto& hand : game_.playerCards) Game::SortCard(hand);
            game_.allPlayerCards->Init();
            int total = 0;
            // CallBetterBid is given just the seat, so the sorted hands and allPlayerCards have to
            // be ready before this line. The assignment runs first, then its value joins the
            // total.
            for (Player p : kSeats) total += game_.bidValues[Index(p)] = SpadeUtils::CallBetterBid(p);
            if (total < 10) continue;
            for (Player p : kSeats) {
                round.hands[Index(p)].clear();
                for (auto& c : game_.playerCards[Index(p)]) round.hands[Index(p)].push_back(c->Id());
                round.bids[Index(p)] = game_.bidValues[Index(p)];
            }
            game_.gameStep = Game::GameStep::PlayCard;
            return;
        }
    }

    // Returns a card the seat may play, whatever its kind. Only the tree's decision is timed, and
    // only the tree's answer is checked here.
    CardPtr Choose(Player seat) {
        switch (seats_[Index(seat)]) {
            case SeatKind::Greedy:
                return GreedyCard(game_, seat);
            case SeatKind::Random:
                return RandomCard(game_, seat);
            case SeatKind::Tree:
                break;
        }
        CardList handedBack;
        const auto start = std::chrono::steady_clock::now();
        // The callback fills a local list that is read as soon as Step returns, so a decision
        // counts only if it is delivered during the call.
        ai_.Step(seat, [&handedBack](const CardPtr& c) { handedBack.push_back(c); });
        const auto elapsed = std::chrono::steady_clock::now() - start;
        auto& s = stats_[Index(seat)];
        s.micros.push_back(std::chrono::duration<float, std::micro>(elapsed).count());
        const CardList& hand = game_.playerCards[Index(seat)];
        // No card or several cards leave this null, which matches nothing in the hand and ends in
        // the failure branch below.
        CardPtr card = handedBack.size() == 1 ? handedBack.front() : nullptr;
        auto it = std::find(hand.begin(), hand.end(), card);
        if (it != hand.end() && GameRuleCommon::CheckCardCanPlay(**it, seat)) return *it;
        // A failed decision is counted and replaced by the first playable card, so the round still
        // reaches 13 tricks and the program can report the failure in its exit code.
        ++s.failures;
        log::Error("[Arena] seat {} handed back {} card(s), {}", Index(seat), handedBack.size(),
                   it == hand.end() ? "none of its hand" : "not a legal one");
        return GameRuleCommon::CardPlayable(game_, seat).front();
    }

    void PrintRecord(const Round& round) const {
        // The ordered type keeps the keys in the order they are added here, so the lines of all
        // rounds have the same layout.
        nlohmann::ordered_json line;
        line["dealer"] = Index(round.dealer);
        line["hands"] = round.hands;
        line["bids"] = round.bids;
        line["plays"] = round.plays;
        line["tricks"] = game_.gainValues;
        std::cout << line.dump() << '\n';
    }

    std::array<SeatKind, 4> seats_;
    bool records_;
    Game game_;
    AIManager ai_;
    std::array<SeatStats, 4> stats_;

  public:
    AIManager& Ai() { return ai_; }
};

std::string DefaultTrees() {
    return AssetFolder::Path("bots").string();
}

}  // namespace
}  // namespace pk::arena

// Exit codes: 0 for a run without failed decisions, 1 when the trees do not load, 2 for a bad seat
// list, 3 when a tree seat handed back an unusable card. Option errors leave through CLI11_PARSE
// with its own codes.
int main(int argc, char** argv) {
    using namespace pk;
    CLI::App app{"Plays rounds of the game's own model and bots and measures the seats."};
    long rounds = 1000;
    std::uint64_t seed = 1;
    std::string seatList = "tree,greedy,greedy,greedy";
    std::string trees = arena::DefaultTrees();
    bool records = false;
    app.add_option("--rounds", rounds, "rounds to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the deals and the bots' draws");
    app.add_option("--seats", seatList, "seats 0 to 3: tree, greedy or random");
    app.add_option("--trees", trees, "folder of the bots' tree files");
    app.add_flag("--records", records, "print one line of JSON a round instead of the summary");
    CLI11_PARSE(app, argc, argv);

    std::array<arena::SeatKind, 4> seats{};
    std::vector<std::string> parts;
    for (auto& s : CLI::detail::split(seatList, ',')) parts.push_back(s);
    if (parts.size() != 4) {
        std::cerr << "--seats needs four seats\n";
        return 2;
    }
    for (int i = 0; i < 4; ++i)
        if (!arena::ParseSeatKind(parts[i], seats[i])) {
            std::cerr << "unknown seat: " << parts[i] << '\n';
            return 2;
        }
    log::SetLevel(log::Level::Warning);
    // Seeded before the table is built and the trees are loaded, so draws made from here on repeat
    // with the same seed.
    Random::Seed(seed);
    arena::Arena table(seats, records);
    std::string error;
    if (!table.Ai().LoadTrees(trees, &error) || !table.Ai().UpdateGameMode()) {
        std::cerr << "cannot load the trees: " << error << '\n';
        return 1;
    }
    Player dealer = Player::Opponent1;
    // The deal moves on one seat a round, so rounds in multiples of four give the seats equal
    // turns as dealer.
    for (long r = 0; r < rounds; ++r, dealer = DealerExtensions::Next(dealer)) table.PlayRound(dealer);
    if (!records) table.PrintSummary(rounds, seed);
    return table.Failures() == 0 ? 0 : 3;
}
