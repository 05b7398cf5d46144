// pikora-economy: a new player's first matches on the game's own model, bots, table pages and level
// curve. Each match he takes the highest bet he has unlocked and can pay, plays it out (his seat by
// the game's tree, greedy or random cards), is paid the prize, the experience and any level bonus, and
// collects the free coins, the daily reward and the wheel's free spin whenever they are ready.
// Prints one line a match.
//   pikora-economy [--matches 100] [--seed 1] [--human tree|greedy|random] [--row 3|5|any]
//                  [--session 8] [--tables DIR]
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "ArenaSeats.h"
#include "bots/AIManager.h"
#include "bots/Bot.h"
#include "bots/TablelessMatch.h"
#include "foundation/EventBusEx.h"
#include "home/CountDownUtility.h"
#include "home/DailyReward.h"
#include "home/LuckyWheel.h"
#include "home/MatchSettlement.h"
#include "home/MemoryProfile.h"
#include "home/PlayerLevelManager.h"
#include "home/TableConfigPages.h"
#include "home/TableUnlocks.h"
#include "model/GameRecord.h"
#include "model/GameRuleCommon.h"
#include "model/ManualScheduler.h"
#include "model/PlayerProgress.h"
#include "model/ScoreManager.h"
#include "model/ShuffleStrategies.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/KeyValueStore.h"

namespace pk::economy {
namespace {

// Minutes at the table: a 3-round and a 5-round match, and the break between two evenings.
constexpr double kRound3Minutes = 7;
// The scheduler plays a match without moving the clock by these minutes, so PlayMatch() adds them
// afterwards. That is how the free coins' countdown gets on between matches.
constexpr double kRound5Minutes = 12;

// One line a match: the level and the coins collected before it, the balance he sits down with,
// the table (row:page column), its bet, his place and prize, the level reached and its bonus, the
// balance afterwards and the unlock indices newly reached.
constexpr auto kRowFormat =
    "{:>5} {:>5} {:>6} {:>5} {:>10} {:>8} {:>7} {:>5} {:>7} {:>8} {:>7} {:>10} {:>7}\n";

// Holds a copy of the table entry, so that it stands apart from the pages. The page and column
// serve only to name the table in the printed line.
struct Choice {
    int page = 0;
    Game::NorvaneMode mode = Game::NorvaneMode::Round3;
    int column = 0;
    TableEntry entry;
};

// Lets the shuffle strategy read the level as it is at the moment of asking, not as it was at the
// start. It keeps a reference, so the profile must outlive it.
class ProfileLevel : public PlayerProgress {
  public:
    explicit ProfileLevel(const EconomyProfile& profile) : profile_(profile) {}
    int PlayerLevel() const override { return profile_.PlayerLevel(); }

  private:
    const EconomyProfile& profile_;
};

// One player's career from first match to last. Run() drives it: coins are collected, BestTable()
// picks a table, PlayMatch() plays and books it, and the profile carries level and balance into
// the next turn. Its constructor hooks members into globals, so only one may exist at a time.
class Simulation {
  public:
    Simulation(const TableConfigPages& pages, arena::SeatKind human, std::optional<Game::NorvaneMode> row,
               int session)
        : pages_(pages),
          levels_(pages, profile_),
          settlement_(levels_, profile_),
          table_(game_, scheduler_),
          progress_(profile_),
          human_(human),
          row_(row),
          session_(session) {
        // The globals now point at members of this object. The destructor sets both back to null,
        // so that nothing is left pointing at a dead simulation.
        GameRecord::SetRoster(&seats_);
        LevelDistributionShuffleStrategy::progress = &progress_;
        Bot::BOT_NAME_MALE = {"Aron", "Bram"};
        Bot::BOT_NAME_FEMALE = {"Cleo", "Dana"};
        for (int i = 0; i < 3; ++i) {
            Bot::Instance()[i].male = i == 1;
            Bot::Instance()[i].RandomBot();
        }
        SpadeStatistic::Instance().BuildRecentResult();
        // With the tree in his seat no hook is set, and the table plays his cards as it does the
        // others'.
        if (human_ != arena::SeatKind::Tree) table_.onHumanTurn = [this] { PlayYardstickFirst(); };
    }
    ~Simulation() {
        GameRecord::SetRoster(nullptr);
        LevelDistributionShuffleStrategy::progress = nullptr;
    }

    // To be called, with success, before Run(). The game mode is updated only once the trees have
    // loaded.
    bool LoadTrees(const std::string& folder, std::string& error) {
        return ai_.LoadTrees(folder, &error) && ai_.UpdateGameMode();
    }

    // The order within a turn matters: a new evening and its daily reward come first, then the
    // free coins, and only then the choice of table, so that he chooses with everything he could
    // have collected.
    void Run(int matches) {
        // A fixed start keeps the countdown and the daily rewards independent of the real date. It
        // is set before the countdown is initialised, and its hour is the one NextEvening()
        // returns to.
        Clock::SetVirtualLocal(*Clock::ParseIso("2026-01-05T19:00:00"));
        CountDownUtility::Init();
        PrintHeader();
        for (int n = 1; n <= matches; ++n) {
            // With 8 matches an evening, new evenings begin before matches 9, 17, 25 and so on.
            if (n > 1 && (n - 1) % session_ == 0) NextEvening();
            // NextEvening() collects the daily reward itself, so only the first evening needs it
            // here.
            if (n == 1) CollectDaily();
            CollectFreeCoins();
            std::optional<Choice> choice = BestTable();
            // Each pass moves the clock to the next free coins and tries again. It ends only if
            // some table in the chosen rows is unlocked at his level and the free coins add up to
            // its bet.
            while (!choice) {
                WaitForFreeCoins();
                choice = BestTable();
            }
            PlayMatch(n, *choice);
        }
        PrintSummary(matches);
    }

  private:
    // Scans every page, row and column and keeps the highest bet. A later table must beat the best
    // strictly, so among equal bets the first one stays: the lower page, then 3 rounds before 5,
    // then the lower column. Empty when he can pay for none of the unlocked tables.
    std::optional<Choice> BestTable() const {
        std::optional<Choice> best;
        for (int page = 0; page < pages_.PageCount(); ++page)
            for (auto mode : {Game::NorvaneMode::Round3, Game::NorvaneMode::Round5}) {
                if (row_ && mode != *row_) continue;
                for (int column = 0; column < TableConfigPages::kColumns; ++column) {
                    const TableEntry& entry = pages_.Row(page, mode)[column];
                    // A bet equal to the balance is allowed and takes him down to 0. With 600
                    // coins and bets of 100, 500 and 1000 unlocked, he sits down at 500.
                    if (entry.unlockLevel > profile_.PlayerLevel() || entry.bet > profile_.CoinCount())
                        continue;
                    if (!best || entry.bet > best->entry.bet) best = Choice{page, mode, column, entry};
                }
            }
        return best;
    }

    // Takes the bet, runs the whole match in one call, books the result and prints its line.
    // Several steps read what the one before left behind, so their order is fixed.
    void PlayMatch(int n, const Choice& choice) {
        const std::int64_t before = profile_.CoinCount();
        // The bet leaves the balance before the match starts. The old balance is kept for the
        // printed line.
        profile_.SetCoinCount(before - choice.entry.bet);
        game_.targetPoint = choice.entry.target;
        game_.unlockLevel = choice.entry.unlockLevel;
        game_.maxMultiple = 1;
        table_.StartMatch(choice.mode, choice.entry.bet);
        scheduler_.RunUntilIdle();
        // An idle scheduler means nothing is left that could move the match on. If it isn't over
        // by then it never will be, so the program stops here instead of booking half a match.
        if (!table_.MatchOver()) {
            log::Error("[Economy] match {} did not finish", n);
            std::exit(3);
        }
        // Worked out from the finished game, so it must come before GameOverClear().
        const MatchReward reward = MatchReward::Of(game_);
        const MatchSettlement::Booking booking = settlement_.Book(reward);
        // Booking only says what is owed. The coins reach the balance here, before the balance is
        // recorded and printed below.
        profile_.PayOwedCoins({booking.prizeOwed, booking.bonusOwed});
        game_.GameOverClear();
        // Asked for after the booking, because the match's experience may just have raised the
        // level.
        const std::vector<int> unlocks = TableUnlocks::TakeNewUnlocks(profile_.PlayerLevel());
        Clock::Advance(60 * (choice.mode == Game::NorvaneMode::Round5 ? kRound5Minutes : kRound3Minutes));

        ++placeCounts_[reward.place - 1];
        // The balance after the match in units of the bet just played: 5000 coins after a bet of
        // 1000 count as 5.0.
        covers_.push_back(static_cast<double>(profile_.CoinCount()) / choice.entry.bet);
        if (!unlocks.empty()) lastUnlockMatch_ = n, unlockMatches_.push_back(n);
        std::string unlockText;
        for (int k : unlocks) unlockText += fmt::format("{}{}", unlockText.empty() ? "" : ",", k);
        const std::string table = fmt::format("{}:p{}c{}", choice.mode == Game::NorvaneMode::Round5 ? 5 : 3,
                                              choice.page, choice.column);
        const std::string levelUp = booking.levelsGained > 0 ? std::to_string(profile_.PlayerLevel()) : "-";
        fmt::print(kRowFormat, n, booking.levelBefore, freeCoinsSince_, dailySince_, before, table,
                   choice.entry.bet, reward.place, reward.prize, levelUp, booking.levelBonus,
                   profile_.CoinCount(), unlockText.empty() ? "-" : unlockText);
        // Both counters cover the time since the last printed line, so they start again from zero
        // once shown.
        freeCoinsSince_ = 0;
        dailySince_ = 0;
    }

    // The yardstick plays the human's card before the tree's turn comes.
    void PlayYardstickFirst() {
        if (game_.gameStep != Game::GameStep::PlayCard) return;
        scheduler_.After(0.1, WaitClock::Scaled, game_.CancelToken(), [this] {
            // Asked again because 0.1 s has passed since the hook ran, and the step or the turn
            // may have changed meanwhile.
            if (game_.gameStep != Game::GameStep::PlayCard || !game_.PlayerTurn()) return;
            CardPtr card = human_ == arena::SeatKind::Greedy ? arena::GreedyCard(game_, Player::Player)
                                                             : arena::RandomCard(game_, Player::Player);
            game_.TakeFromHand(Player::Player, card);
            // Leaving PlayCard closes the turn while the card is on its way: another timer set for
            // the same turn now stops at the check above and can't play a second card.
            game_.gameStep = Game::GameStep::Idle;
            game_.RaiseStepChange();
            // The card reaches the trick 0.3 s after it left the hand, and only then is the play
            // reported. The lambda holds its own copy of the pointer until then.
            scheduler_.After(0.3, WaitClock::Unscaled, game_.CancelToken(), [this, card] {
                game_.LandOnTrick(Player::Player, card);
                game_.Played(Player::Player);
            });
        });
    }

    void CollectFreeCoins() {
        // Does nothing before the countdown has run out, so it can be called before every match.
        if (!CountDownUtility::TimeUP()) return;
        // The income goes by the level at the time of collecting, not the level when the countdown
        // began.
        const std::int64_t income = levels_.GetLevelIncome(profile_.PlayerLevel());
        const std::int64_t paid = profile_.PayOwedCoins(CountDownUtility::Collect(profile_, income, 1));
        freeCoinsSince_ += paid;
        freeCoinsTotal_ += paid;
    }

    // The daily reward and the wheel's free spin of the day.
    void CollectDaily() {
        DailyReward daily(profile_);
        daily.Open();
        daily.Collect();
        std::int64_t paid = daily.Pay();
        // Without a free spin he leaves the wheel alone, and only the daily reward counts.
        if (LuckyWheel::CheckSpinType(false) == LuckyWheel::SpinType::Free) {
            wheel_.LoadWheel();
            wheel_.Spin(LuckyWheel::TicketType::Daily, profile_);
            // The prize is read between the spin and its collection, and added to the coins of the
            // day.
            paid += wheel_.RewardCoinCount();
            wheel_.Collection(profile_);
        }
        dailySince_ += paid;
        dailyTotal_ += paid;
    }

    // Broke: he comes back when the free coins are ready.
    void WaitForFreeCoins() {
        ++waits_;
        // Ticks become seconds as a double, so that a fraction of a second isn't cut off. Stopping
        // short would leave the countdown unfinished and the collection below without effect.
        Clock::Advance(static_cast<double>(CountDownUtility::GetTimeSpanLeft()) / Clock::kTicksPerSecond);
        CollectFreeCoins();
    }

    // The next day at seven in the evening.
    void NextEvening() {
        const std::int64_t now = Clock::NowTicks();
        // Midnight of today plus one day plus 19 hours. From 20:30 on a Monday that is 22.5 hours
        // ahead.
        const std::int64_t next =
            Clock::MidnightOf(now) + Clock::kTicksPerDay + 19 * 3600 * Clock::kTicksPerSecond;
        Clock::Advance(static_cast<double>(next - now) / Clock::kTicksPerSecond);
        // Counts the breaks between evenings, so the summary adds one to get the evenings.
        ++days_;
        CollectDaily();
    }

    // Uses the format of the match lines, so headings and figures share their column widths.
    void PrintHeader() const {
        fmt::print(kRowFormat, "match", "level", "free", "daily", "balance", "table", "bet", "place", "prize",
                   "level-up", "bonus", "after", "unlocks");
    }

    void PrintSummary(int matches) const {
        fmt::print("\n{} matches over {} evenings: level {}, balance {}, places 1-4: {} {} {} {}\n", matches,
                   days_ + 1, profile_.PlayerLevel(), profile_.CoinCount(), placeCounts_[0], placeCounts_[1],
                   placeCounts_[2], placeCounts_[3]);
        std::string gaps;
        // The first figure counts from the start of the run and the others from the unlock before:
        // unlocks after matches 3, 8 and 20 print as "3 5 12".
        for (std::size_t i = 0; i < unlockMatches_.size(); ++i)
            gaps += fmt::format("{}{}", i ? " " : "", unlockMatches_[i] - (i ? unlockMatches_[i - 1] : 0));
        fmt::print(
            "unlocks at matches: {} apart; free coins {}, daily rewards and spins {}, waits for free coins "
            "{}\n",
            gaps.empty() ? "none" : gaps, freeCoinsTotal_, dailyTotal_, waits_);
        // How many of his bets the balance holds after a match, by tenths of the run.
        std::string covers;
        // 100 matches give a step of 10 and figures after matches 10, 20 up to 100. Runs shorter
        // than 10 would give 0, so the step is held at 1 and the loop below always moves on.
        const std::size_t step = std::max<std::size_t>(covers_.size() / 10, 1);
        for (std::size_t i = step - 1; i < covers_.size(); i += step)
            covers += fmt::format("{}{:.1f}", covers.empty() ? "" : " ", covers_[i]);
        fmt::print("balance in bets after matches {}, {}, ...: {}\n", step, 2 * step, covers);
    }

    // Only a reference: the caller's pages must outlive the simulation.
    const TableConfigPages& pages_;
    // Members are built in the order they stand here, whatever the constructor's list says. The
    // profile comes before the levels, settlement and progress that refer to it, and the game and
    // scheduler before the table. Keep that order when adding members.
    MemoryProfile profile_;
    PlayerLevelManager levels_;
    MatchSettlement settlement_;
    Game game_;
    ManualScheduler scheduler_;
    TablelessMatch table_;
    AIManager ai_;
    BotSeats seats_;
    LuckyWheel wheel_;
    ProfileLevel progress_;
    arena::SeatKind human_;
    // Empty means that he may play both rows.
    std::optional<Game::NorvaneMode> row_;
    int session_;
    std::array<int, 4> placeCounts_{};
    std::vector<int> unlockMatches_;
    std::vector<double> covers_;
    int lastUnlockMatch_ = 0;
    int waits_ = 0;
    int days_ = 0;
    std::int64_t freeCoinsSince_ = 0, freeCoinsTotal_ = 0;
    std::int64_t dailySince_ = 0, dailyTotal_ = 0;
};

// The environment variable wins. Without it the folder is taken relative to the working directory.
std::string AssetsFolder() {
    const char* assets = std::getenv("PIKORA_ASSETS");
    return assets ? assets : "assets";
}

}  // namespace
}  // namespace pk::economy

// Returns 1 when the tables or trees can't be loaded, and 3 when errors were logged during the
// run.
int main(int argc, char** argv) {
    using namespace pk;
    CLI::App app{"Plays a new player's first matches through the game's economy."};
    int matches = 100;
    std::uint64_t seed = 1;
    std::string human = "tree";
    int session = 8;
    // Both defaults are worked out before the options are parsed, so --tables and --trees override
    // the environment variable.
    std::string tables = economy::AssetsFolder() + "/tables";
    std::string trees = economy::AssetsFolder() + "/bots";
    app.add_option("--matches", matches, "matches to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the deals and the bots' draws");
    std::string row = "any";
    app.add_option("--human", human, "who plays the human's seat: tree, greedy or random")
        ->check(CLI::IsMember({"tree", "greedy", "random"}));
    app.add_option("--row", row, "the rows he plays: 3, 5 or any")->check(CLI::IsMember({"3", "5", "any"}));
    app.add_option("--session", session, "matches an evening")->check(CLI::PositiveNumber);
    app.add_option("--tables", tables, "folder of the table pages");
    app.add_option("--trees", trees, "folder of the bots' tree files");
    CLI11_PARSE(app, argc, argv);

    log::SetLevel(log::Level::Warning);
    // Seeded before the simulation is built, because its constructor already makes random bots.
    Random::Seed(seed);
    KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
    TableConfigPages pages;
    // Without a single page BestTable() would find nothing however long he waited, and Run() would
    // never end.
    if (pages.Load(tables) == 0) {
        std::cerr << "no table pages in " << tables << '\n';
        return 1;
    }
    arena::SeatKind seat = arena::SeatKind::Tree;
    // The option's check has already limited the word to the three kinds.
    arena::ParseSeatKind(human, seat);
    std::optional<Game::NorvaneMode> onlyRow;
    if (row != "any") onlyRow = row == "3" ? Game::NorvaneMode::Round3 : Game::NorvaneMode::Round5;
    economy::Simulation simulation(pages, seat, onlyRow, session);
    std::string error;
    if (!simulation.LoadTrees(trees, error)) {
        std::cerr << "cannot load the trees: " << error << '\n';
        return 1;
    }
    simulation.Run(matches);
    // Logged errors fail the run even though all its lines were printed. A match that doesn't
    // finish ends with the same code.
    return log::ErrorCount() == 0 ? 0 : 3;
}
