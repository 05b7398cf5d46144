#include "app/drive/MonkeyDrive.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>

#include "app/drive/Driver.h"
#include "app/drive/DriverProtocol.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "model/PlayObserver.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"

namespace pk {
namespace {

using nlohmann::json;

// Longest game time the screen may stay blocked, or offer no control, before the run counts it
// as stuck. The longest waits in the game (a rewarded card, a bot's think, a flight of coins)
// are far shorter.
constexpr double kStuckSeconds = 60;

struct Size {
    int w, h;
};
// The window sizes a resize picks from: the usual one most often, then small, tall and large.
constexpr Size kSizes[] = {{1920, 1080}, {1920, 1080}, {1280, 720},  {1024, 768},
                           {800, 600},   {1080, 1920}, {2560, 1440}, {3840, 2160}};

// Watches every card that leaves a hand for the trick, while the run lasts.
class PlayCheck : public PlayObserver {
  public:
    PlayCheck() { Game::SetPlayObserver(this); }
    ~PlayCheck() override { Game::SetPlayObserver(nullptr); }
    PlayCheck(const PlayCheck&) = delete;
    PlayCheck& operator=(const PlayCheck&) = delete;

    int plays = 0;
    std::string fault;

    // A new start deals from what was saved: nothing is in flight any more.
    void Forget() { inFlight_.clear(); }

  private:
    void OnPlay(Game& game, Player seat, const CardPtr& card) override {
        ++plays;
        if (!fault.empty()) return;
        const CardList legal = GameRuleCommon::CardPlayable(game, seat);
        if (std::none_of(legal.begin(), legal.end(), [&](const CardPtr& c) { return c->Id() == card->Id(); }))
            fault =
                fmt::format("seat {} played {}, which the rules do not allow", Index(seat), card->ToString());
        CheckDeck(game, card);
    }

    // Each card of the deck lies in one hand, on the trick, among the collected tricks, or in
    // flight to the trick (taken from a hand and not yet landed).
    void CheckDeck(Game& game, const CardPtr& card) {
        std::multiset<int> placed;
        std::size_t inHands = 0;
        for (const CardList& hand : game.playerCards) {
            inHands += hand.size();
            for (const CardPtr& c : hand) placed.insert(c->Id());
        }
        if (inHands == 52) inFlight_.clear();  // a fresh deal
        for (const CardPtr& c : game.trickCards)
            if (c) placed.insert(c->Id());
        for (auto history = game.opHistory; !history.empty(); history.pop()) placed.insert(history.top().id);
        for (int id : inFlight_)
            if (!placed.count(id)) placed.insert(id);
        inFlight_.insert(card->Id());
        const std::set<int> distinct(placed.begin(), placed.end());
        if (fault.empty() && (placed.size() != 52 || distinct.size() != 52))
            fault = fmt::format("as {} was played the deck held {} cards, {} of them distinct",
                                card->ToString(), placed.size(), distinct.size());
    }

    std::set<int> inFlight_;
};

class Monkey {
  public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    json Run(long long inputs) {
        const auto start = std::chrono::steady_clock::now();
        const int errorsBefore = log::ErrorCount();
        PlayCheck plays;
        lastFree_ = driver_.FramesRun();
        for (long long i = 0; i < inputs; ++i) {
            const std::string input = NextInput();
            const json answer = driver_.Execute(input);
            if (MonkeyDrive::afterInput) MonkeyDrive::afterInput();
            std::string fault = Fault(answer, plays, errorsBefore);
            // A player who closes the game opens it again: the run goes on from what was saved.
            if (fault.empty() && driver_.Finished()) fault = StartAgain(plays);
            if (!fault.empty()) return drive::Fail(fmt::format("input {} ({}): {}", i + 1, input, fault));
            ++done_;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return drive::Ok({{"inputs", done_},
                          {"taps", taps_},
                          {"tapsAnywhere", tapsAnywhere_},
                          {"drags", drags_},
                          {"backs", backs_},
                          {"waits", waits_},
                          {"resizes", resizes_},
                          {"plays", plays.plays},
                          {"restarts", restarts_},
                          {"coins", GameData::Instance().CoinCount()},
                          {"gameSeconds", static_cast<double>(driver_.FramesRun()) * Driver::kFrame},
                          {"wallSeconds", wall}});
    }

  private:
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int Below(std::size_t n) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_);
    }

    // A point of the rectangle [x, y, w, h], away from its edge.
    std::string PointIn(const json& rect) {
        const double x = rect[0].get<double>(), y = rect[1].get<double>();
        const double w = rect[2].get<double>(), h = rect[3].get<double>();
        return fmt::format("{:.0f} {:.0f}", x + w * Uniform(0.2, 0.8), y + h * Uniform(0.2, 0.8));
    }
    std::string AnyPoint() {
        return fmt::format("{:.0f} {:.0f}", Uniform(0, Screen::Width() - 1),
                           Uniform(0, Screen::Height() - 1));
    }

    std::string NextInput() {
        const json screen = driver_.Execute("screen");
        const json controls = screen.value("controls", json::array());
        const double roll = Uniform(0, 100);
        if (roll < 50 && !controls.empty()) {
            ++taps_;
            return "tap " + PointIn(controls[static_cast<std::size_t>(Below(controls.size()))]["rect"]);
        }
        if (roll < 60) {
            ++tapsAnywhere_;
            return "tap " + AnyPoint();
        }
        if (roll < 72) {
            ++drags_;
            // Mostly from a control (a card pulled up to play it, a slider), at times from anywhere.
            const std::string from =
                !controls.empty() && roll < 69
                    ? PointIn(controls[static_cast<std::size_t>(Below(controls.size()))]["rect"])
                    : AnyPoint();
            return "drag " + from + " " + AnyPoint();
        }
        if (roll < 77) {
            ++backs_;
            return "back";
        }
        if (roll < 98.5) {
            ++waits_;
            // Mostly a short pause, at times long enough for a timer to run out.
            const double seconds = Uniform(0, 1) < 0.85 ? Uniform(0.05, 1.5) : Uniform(1.5, 25);
            return fmt::format("wait {:.2f}", seconds);
        }
        ++resizes_;
        const Size size = kSizes[Below(std::size(kSizes))];
        return fmt::format("resize {} {}", size.w, size.h);
    }

    std::string Fault(const json& answer, const PlayCheck& plays, int errorsBefore) {
        if (!answer.value("ok", false)) {
            const std::string why = answer.value("error", std::string{});
            // A tap on a control that a resize or an animation moved away is no fault of the game.
            if (why.rfind("the game ended", 0) == 0 || why.rfind("the command failed", 0) == 0) return why;
        }
        if (log::ErrorCount() > errorsBefore) return "an error was logged: " + log::LastError();
        if (!plays.fault.empty()) return plays.fault;
        // The stored balance: the profile reads a negative one back as its magnitude, which would
        // hide the fault.
        if (const std::int64_t stored = PersistenceData::GetLong("coin_count_long", 0); stored < 0)
            return fmt::format("the balance is negative: {}", stored);
        if (driver_.Finished()) return {};
        const json screen = driver_.Execute("screen");
        const bool free = !screen.value("blocked", false) && !screen.value("controls", json::array()).empty();
        if (free) lastFree_ = driver_.FramesRun();
        const double stuck = static_cast<double>(driver_.FramesRun() - lastFree_) * Driver::kFrame;
        if (stuck > kStuckSeconds)
            return fmt::format("for {:.0f} s of game time the screen was {} ({})", stuck,
                               screen.value("blocked", false) ? "blocked" : "without a control",
                               Situation(screen));
        return {};
    }

    // What a stuck screen showed: its dialogs, the match's step and whose turn it was.
    static std::string Situation(const json& screen) {
        std::string open;
        for (const json& name : screen.value("dialogs", json::array())) open += " " + name.get<std::string>();
        const Game* game = Game::Instance();
        // What a finger in the middle of the screen would touch first.
        const auto hit = EventSystem::Instance().Raycast(
            Vec2(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2));
        const std::string top = hit && hit->graphic ? hit->graphic->GetNode().Path() : "nothing";
        return fmt::format(
            "dialogs:{}; {}; the middle shows {}; step {}, turn {}", open.empty() ? " none" : open,
            screen.value("paused", false) ? "paused" : "running", top,
            game ? GameStepName(game->gameStep) : "none", game ? Index(game->currentTurn) : -1);
    }

    std::string StartAgain(PlayCheck& plays) {
        if (driver_.ExitCode() != 0) return fmt::format("the game closed with code {}", driver_.ExitCode());
        std::string error;
        if (!driver_.Restart(error)) return "the game did not start again: " + error;
        ++restarts_;
        plays.Forget();
        lastFree_ = driver_.FramesRun();
        return {};
    }

    Driver& driver_;
    std::mt19937_64 random_;
    long long lastFree_ = 0;
    long long done_ = 0;
    int taps_ = 0, tapsAnywhere_ = 0, drags_ = 0, backs_ = 0, waits_ = 0, resizes_ = 0, restarts_ = 0;
};

json RunMonkey(Driver& driver, const std::vector<std::string>& words) {
    long long seed = 0, inputs = 0;
    if (words.size() != 3 || !drive::ParseInt(words[1], seed) || !drive::ParseInt(words[2], inputs) ||
        inputs < 0)
        return drive::Fail("usage: monkey SEED N");
    return Monkey(driver, static_cast<std::uint64_t>(seed)).Run(inputs);
}

}  // namespace

void MonkeyDrive::Register() {
    Driver::Register("monkey", RunMonkey);
}

}  // namespace pk
