/*
 * Checks what is booked when the human leaves a match: a lost match, and a lost round as well once
 * cards are being played. The fixture seeds streaks in two places, the statistic object of the
 * application context and the key-value store, and the tests read both after the call. The step of
 * the game decides which counters move.
 */
#include "model/GameLifeEvent.h"

#include <gtest/gtest.h>

#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/Statistic.h"
#include "model/Game.h"
#include "model/MatchInfoManager.h"
#include "platform/ScratchFolder.h"
#include "platform/scene/World.h"
#include "platform/storage/KeyValueStore.h"

namespace pk {
namespace {

class GameLifeEventTest : public testing::Test {
  protected:
    void SetUp() override {
        // The store is replaced before the streaks are set, because GameData writes them into it.
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        World::Instance().Clear();
        Node& root = World::Instance().CreateScene("Boot").AddRoot("Boot");
        context = &root.AddComponent<GameContext>();
        context->statistic = std::make_unique<Statistic>(folder.Path());
        // The streaks start above zero, so a reset to 0 shows as a change and not as an unset
        // default.
        context->statistic->winStreak = 2;
        GameData& data = GameData::Instance();
        data.SetRoundWinStreak(3);
        data.SetWinStreak(1);
        MatchInfoManager::Instance().NewGame();
    }
    // Runs before the members are destroyed, so the context goes while the scratch folder still
    // exists. The context pointer must not be used after it.
    void TearDown() override { World::Instance().Clear(); }
    KeyValueStore& Store() { return KeyValueStore::Main(); }

    test::ScratchFolder folder;
    GameContext* context = nullptr;
    Game game;
};

TEST_F(GameLifeEventTest, LeavingDuringCardPlayBooksALostRoundAndALostMatch) {
    game.gameStep = Game::GameStep::PlayCard;
    GameLifeEvent::Instance().Abandon(&game);
    const Statistic& record = *context->statistic;
    EXPECT_EQ(record.roundCount, 1);
    EXPECT_EQ(record.gameCount, 1);
    EXPECT_EQ(record.winStreak, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "Tessolt_Statistic")) << "a match booked is written at once";
    for (const char* key : {"round_count", "round_lose_streak", "game_count", "lose_streak"})
        EXPECT_EQ(Store().GetInt(key), 1) << key;
    EXPECT_EQ(Store().GetInt("round_win_streak"), 0);
    EXPECT_EQ(Store().GetInt("win_streak"), 0);
    EXPECT_EQ(MatchInfoManager::Instance().GetOpponentWinCount(), 1);
}

TEST_F(GameLifeEventTest, LeavingWhileBiddingBooksTheMatchOnly) {
    game.gameStep = Game::GameStep::Bid;
    // The bid step has no trick played yet, so the round counter is not even created in the store.
    GameLifeEvent::Instance().Abandon(&game);
    EXPECT_EQ(context->statistic->roundCount, 0);
    EXPECT_EQ(context->statistic->gameCount, 1);
    EXPECT_FALSE(Store().Has("round_count"));
    EXPECT_EQ(Store().GetInt("game_count"), 1);
}

TEST_F(GameLifeEventTest, WithoutAMatchModelNothingIsBooked) {
    GameLifeEvent::Instance().OnGameEnd(nullptr, false);
    EXPECT_EQ(context->statistic->gameCount, 0);
    EXPECT_FALSE(Store().Has("game_count"));
    // Still the seeded 1: a booked loss would have set it to 0.
    EXPECT_EQ(Store().GetInt("win_streak"), 1);
}

}  // namespace
}  // namespace pk
