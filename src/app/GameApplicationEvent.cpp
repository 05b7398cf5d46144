/*
 * Reports the app's life as analytics events and stores the days and times behind them in
 * PersistenceData. OnBegin settles the first-open record, then sends the player's state with the
 * days since the previous start. After that OnAppFocus sends the exits and returns, using flags on
 * the shared GameContext to keep quiet about the cold start and about ads. OnAppQuit goes through
 * the same exit path.
 */
#include "app/GameApplicationEvent.h"

#include "app/LaunchRecords.h"

#include "foundation/AnalyticsSink.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "model/Game.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

using P = PersistenceData;

}  // namespace

std::int64_t GameApplicationEvent::GameState() {
    const Game* game = Game::Instance();
    if (!game) return 0;
    switch (game->CurrentGameStep()) {
        case Game::GameStep::Dealer:
        case Game::GameStep::Bid:
        case Game::GameStep::PlayCard:
        case Game::GameStep::TrickFinish:
        case Game::GameStep::Idle:
            return 2;
        default:
            return 1;
    }
}

void GameApplicationEvent::OnBegin() {
    const std::int64_t today = LaunchRecords::TodayTicks();
    // A first-open flag that is no longer a number is damage, not a first start: the day of the
    // real first start, when stored, is kept.
    const bool damagedFlag = P::HasKey("Norvane.FirstOpen") &&
                             P::GetInt("Norvane.FirstOpen", 0) != P::GetInt("Norvane.FirstOpen", 1);
    // GetInt gives its default back for an unreadable value, so the reads with defaults 0 and 1
    // disagree only then; a stored 0 or 1 reads the same twice.
    if (damagedFlag && P::HasKey("Norvane.FirstOpenDay")) {
        log::Warn("[Launch] Norvane.FirstOpen holds no flag; this start is not the first");
        P::SetBool("Norvane.FirstOpen", false);
    } else if (P::GetBool("Norvane.FirstOpen", true)) {
        AnalyticsSink::Send("User-open-first");
        P::SetBool("Norvane.FirstOpen", false);
        P::SetLong("Norvane.FirstOpenDay", today);
    } else if (!P::HasKey("Norvane.FirstOpenDay")) {
        // The flag says an earlier start happened but its day is lost: today stands in, and no
        // first-open event is sent.
        P::SetLong("Norvane.FirstOpenDay", today);
    }
    GameData& data = GameData::Instance();
    // Read before today overwrites it below; 0 means no earlier start is on record, and Day is
    // then reported as 0.
    const std::int64_t lastOpen = P::GetLong("Norvane.LastOpenDay", 0);
    const std::int64_t day = lastOpen != 0 ? LaunchRecords::DaysBetween(today, lastOpen) : 0;
    AnalyticsSink::Send("UserInfo-open-all", {{"Account", Account(data.CoinCount())},
                                              {"Level", std::int64_t{data.PlayerLevel()}},
                                              {"Avatar", data.PlayerAvatar()},
                                              {"Day", day}});
    P::SetLong("Norvane.LastOpenDay", today);
    P::Save();
}

void GameApplicationEvent::OnAppFocus(bool hasFocus) {
    away_ = !hasFocus;
    GameContext* context = GameContext::Instance();
    if (hasFocus) {
        // Each flag excuses one return and is cleared by it, so the next return sends Launch
        // again.
        if (context && context->lastCoolLaunch) {
            context->lastCoolLaunch = false;
        } else if (context && context->adClose) {
            context->adClose = false;
        } else {
            AnalyticsSink::Send("Launch", {{"Interval", LaunchRecords::SecondsSinceLastClose()},
                                           {"Game-State", GameState()},
                                           {"Hot", std::int64_t{1}}});
        }
        return;
    }
    // The flag stays set here, so that the matching return finds it and is silent too.
    if (context && context->adClose) return;
    const std::int64_t now = LaunchRecords::NowTicks();
    AnalyticsSink::Send("Exit-Game", {{"Game-State", GameState()}});
    P::SetLong("Norvane.LastCloseTime", now);
    P::Save();
}

void GameApplicationEvent::OnAppQuit() {
    // If focus was already lost, that exit is reported and its close time stored; a second pass
    // would send Exit-Game twice.
    if (!away_) OnAppFocus(false);
}

}  // namespace pk
