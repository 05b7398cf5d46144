// The card record against the cards the table saw played: in a match played by taps, and in the
// same match killed in mid-trick and resumed from the home screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "model/Game.h"
#include "model/GameRecord.h"
#include "model/PlayObserver.h"
#include "platform/ScratchFolder.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_views/NoteBoard.h"
#include "table_views/NoteBoardGrid.h"
#include "table_views/NoteBoardItem.h"

namespace pk {
namespace {

using nlohmann::json;

struct Play {
    int id;
    Player seat;
};

// Every card that leaves a hand for the trick, as the table plays it. An undo takes back the
// newest plays, so a play made after one drops those that the hands hold again.
class PlayLog : public PlayObserver {
  public:
    explicit PlayLog(std::size_t before = 0) : before_(before) { Game::SetPlayObserver(this); }
    ~PlayLog() override { Game::SetPlayObserver(nullptr); }
    void OnPlay(Game& game, Player seat, const CardPtr& card) override {
        std::size_t held = 0;
        for (const CardList& hand : game.playerCards) held += hand.size();
        plays.resize(std::min(plays.size(), 52 - held - before_));
        plays.push_back({card->Id(), seat});
    }
    std::vector<Play> plays;

  private:
    std::size_t before_;
};

class CardRecordJourney : public testing::Test {
  protected:
    std::unique_ptr<Driver> Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 7;
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        if (driver) {
            driver->Execute("wait 6");
            GameData::Instance().SetPlayerIsRookie(false);
        }
        return driver;
    }
    static json Run(Driver& driver, const std::string& line) {
        json answer = driver.Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }

    // The model's record and the board's detail grid list exactly `plays`, in order, each marked
    // for the side that played it.
    static void ExpectRecord(const std::vector<Play>& plays, const std::string& when) {
        const Game& game = *Game::Instance();
        const std::vector<PlayedCard> record = game.RoundRecord();
        ASSERT_EQ(record.size(), plays.size()) << when;
        for (std::size_t i = 0; i < plays.size(); ++i) {
            EXPECT_EQ(record[i].card->Id(), plays[i].id) << when << ", entry " << i;
            const WasteType kind =
                plays[i].seat == Player::Player ? WasteType::DiscardByPlayer : WasteType::DiscardByOpponent;
            EXPECT_EQ(record[i].type, kind) << when << ", entry " << i;
        }
        const SingleGameSceneUI* ui = SingleGameScene::Instance()->singleGameSceneUI;
        ASSERT_TRUE(ui && ui->noteBoard && ui->noteBoard->IsActiveAndEnabled()) << when;
        const NoteBoardGrid& grid = *ui->noteBoard->detailWasteGrid;
        ASSERT_GE(grid.CellCount(), plays.size()) << when;
        for (std::size_t i = 0; i < grid.CellCount(); ++i) {
            const NoteBoardItem& cell = *grid.Cell(i);
            if (i >= plays.size()) {
                EXPECT_FALSE(cell.GetNode().ActiveSelf()) << when << ", spare cell " << i;
                continue;
            }
            const Card card = *Card::Make(plays[i].id);
            EXPECT_TRUE(cell.GetNode().ActiveSelf()) << when << ", cell " << i;
            EXPECT_EQ(cell.rankTxt->Text(), NoteBoardItem::RankText(card.rank())) << when << ", cell " << i;
            EXPECT_TRUE(cell.suitImg->GetSprite() == cell.suitSprites[Index(card.suit())])
                << when << ", cell " << i;
            const bool human = plays[i].seat == Player::Player;
            EXPECT_EQ(cell.underLineImg->Enabled(), human) << when << ", cell " << i;
            EXPECT_EQ(cell.overLineImg->Enabled(), !human) << when << ", cell " << i;
        }
    }

    test::ScratchFolder folder;
};

TEST_F(CardRecordJourney, TheRecordListsTheTricksPlayedAlsoAfterAResume) {
    std::vector<Play> played;
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        PlayLog log;
        EXPECT_FALSE(Run(*driver, "match 3 seed 5 record stop-trick 3")["finished"]);
        played = log.plays;
        ASSERT_GT(played.size(), 12u);
        ASSERT_NE(played.size() % 4, 0u) << "stopped in mid-trick";
        ExpectRecord(played, "before the kill");
        driver->Execute("kill");
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    ASSERT_TRUE(GameRecord::HasRecord());
    PlayLog log(played.size());
    EXPECT_FALSE(Run(*driver, "match resume record stop-trick 5")["finished"]);
    ASSERT_EQ(Game::Instance()->ScoredRounds(), 0) << "the round went on past the stop";
    played.insert(played.end(), log.plays.begin(), log.plays.end());
    ExpectRecord(played, "after the resume");
}

// An undo takes the trick back off the record; the cards played again take their places.
TEST_F(CardRecordJourney, AnUndoneTrickLeavesTheRecordAndItsReplayReturns) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    PlayLog log;
    const json answer = Run(*driver, "match 3 seed 8 undo record stop-trick 4");
    EXPECT_FALSE(answer["finished"]);
    ASSERT_EQ(answer["undos"], 1);
    ExpectRecord(log.plays, "after an undo and the plays since");
}

}  // namespace
}  // namespace pk
