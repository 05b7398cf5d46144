/*
 * Checks two conversions with no app started: the match's step into a small state number, and a
 * coin balance into the amount reported.
 */
#include "app/GameApplicationEvent.h"

#include <gtest/gtest.h>

#include "model/Game.h"

namespace pk {
namespace {

TEST(GameApplicationEventTest, TheGameStateSaysWhetherARoundIsUnderWay) {
    // Asked before `game` exists: the function takes no argument and finds the match by itself, so
    // this must stay above the declaration.
    EXPECT_EQ(GameApplicationEvent::GameState(), 0) << "no match model";
    Game game;
    using S = Game::GameStep;
    const std::pair<S, int> cases[] = {{S::Begin, 1},    {S::Dealer, 2},      {S::Bid, 2},
                                       {S::PlayCard, 2}, {S::TrickFinish, 2}, {S::Finish, 1},
                                       {S::Idle, 2},     {S::Reshuffle, 1},   {S::EndRoundBid9, 1}};
    for (auto [step, state] : cases) {
        game.gameStep = step;
        EXPECT_EQ(GameApplicationEvent::GameState(), state) << static_cast<int>(step);
    }
}

// From 100 on the remainder is dropped, 1234 giving 1200; below that the exact balance stands, so
// 99 stays 99.
TEST(GameApplicationEventTest, TheBalanceIsReportedInHundredsFromAHundredOn) {
    for (auto [coins, account] :
         {std::pair<std::int64_t, std::int64_t>{1234, 1200}, {99, 99}, {100, 100}, {0, 0}})
        EXPECT_EQ(GameApplicationEvent::Account(coins), account) << coins;
}

}  // namespace
}  // namespace pk
