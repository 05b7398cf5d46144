// Whole matches at the real table, the human's moves made by taps and drags through the driver:
// both match lengths, redeals, the end by nine, both time-outs, the boosts, left-hand play, and
// restarts after the game was killed at the draw, in mid-trick and as the result screen opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "bots/Bot.h"
#include "foundation/GameData.h"
#include "foundation/dialog/BaseDialog.h"
#include "home/PlayerLevelManager.h"
#include "model/Game.h"
#include "model/GameRecord.h"
#include "model/MatchReward.h"
#include "model/PlayObserver.h"
#include "platform/ScratchFolder.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/ExpectLog.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableRoles.h"
#include "table_views/GameHint.h"
#include "table_views/NoteBoard.h"
#include "table_views/NoteBoardGrid.h"
#include "table_views/NoteBoardItem.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {

using nlohmann::json;

constexpr std::int64_t kStartCoins = 500;
constexpr int kBet = 100;

class MatchJourney : public testing::Test {
  protected:
    std::unique_ptr<Driver> Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = seed;
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        if (driver) {
            driver->Execute("wait 6");
            // Not a new player: the first five-round match is an ordinary one, not the lesson's deal.
            GameData::Instance().SetPlayerIsRookie(false);
        }
        return driver;
    }
    static json Play(Driver& driver, const std::string& line) {
        json answer = driver.Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    static std::int64_t Coins() { return GameData::Instance().CoinCount(); }

    test::ScratchFolder folder;
    int seed = 7;
};

TEST_F(MatchJourney, ThreeAndFiveRoundMatchesRunToTheirEndByTapsAndDrags) {
    struct Case {
        const char* line;
        int rounds;
    } cases[] = {{"match 3 seed 5", 3}, {"match 5 seed 3", 5}, {"autoplay 3 seed 11", 3}};
    for (const Case& c : cases) {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        const std::int64_t before = Coins();
        const json answer = Play(*driver, c.line);
        EXPECT_TRUE(answer["finished"]) << c.line;
        EXPECT_EQ(answer["rounds"], c.rounds) << c.line;
        EXPECT_EQ(answer["plays"], 13 * c.rounds - 13 * answer["endsByNine"].get<int>()) << c.line;
        EXPECT_GT(answer["taps"], 0) << c.line;
        EXPECT_GT(answer["drags"], 0) << c.line;
        // Back home, nothing saved, and the balance is the bet less plus what the place paid.
        SingleGameScene* table = SingleGameScene::Instance();
        ASSERT_TRUE(table);
        EXPECT_FALSE(table->Showing());
        EXPECT_FALSE(GameRecord::HasRecord());
        EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
        const std::int64_t coins = answer["coins"];
        EXPECT_TRUE(coins == before - kBet || coins == before - kBet + MatchReward::Prize(kBet, 1) ||
                    coins == before - kBet + MatchReward::Prize(kBet, 2))
            << c.line << ": " << coins;
        driver->Execute("quit");
    }
}

// Without drawing, a whole three-round match takes the driver well under two seconds.
TEST_F(MatchJourney, AThreeRoundMatchPlaysInUnderTwoSeconds) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    const json answer = Play(*driver, "match 3 seed 5");
    EXPECT_TRUE(answer["finished"]);
#ifndef PIKORA_SANITIZED
    EXPECT_LT(answer["wallSeconds"].get<double>(), 2.0);
#endif
}

TEST_F(MatchJourney, ARedealAndAnEndByNineLeadOnToTheMatchEnd) {
    for (const char* line : {"match 3 seed 5 redeal", "match 3 seed 5 nine"}) {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        const json answer = Play(*driver, line);
        EXPECT_TRUE(answer["finished"]) << line;
        EXPECT_EQ(answer["rounds"], 3) << line;
        const bool redeal = std::string(line).find("redeal") != std::string::npos;
        EXPECT_GE(answer["redeals"], redeal ? 1 : 0) << line;
        EXPECT_EQ(answer["endsByNine"], redeal ? 0 : 1) << line;
        driver->Execute("quit");
    }
}

TEST_F(MatchJourney, TheDealerPickAndAPlayTurnRunOutAndTheMatchGoesOn) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    const json answer = Play(*driver, "match 3 seed 6 pick-timeout play-timeout");
    EXPECT_TRUE(answer["finished"]);
    EXPECT_EQ(answer["pickTimeouts"], 1);
    EXPECT_EQ(answer["playTimeouts"], 1);
    EXPECT_EQ(answer["rounds"], 3);
}

// The pick's countdown keeps time with the pick itself: while the menu pauses the table, neither
// runs, and the banner never counts past 1.
TEST_F(MatchJourney, TheDealerPickCountdownStandsStillWhileTheMenuIsOpen) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    Play(*driver, "match 3 seed 5 stop-at dealer");
    const auto countdown = [&driver] {
        const json screen = driver->Execute("screen");
        for (const json& text : screen["texts"]) {
            const std::string name = text["name"];
            if (name.ends_with("gameHint/trans/subInfo")) return text["text"].get<std::string>();
        }
        return std::string("no countdown");
    };
    Play(*driver, "wait 1.2");
    const std::string before = countdown();
    Play(*driver, "tap menuBtn");
    Play(*driver, "wait 6");
    Play(*driver, "tap closeBtn");
    Play(*driver, "wait 0.5");
    EXPECT_EQ(Game::Instance()->gameStep, Game::GameStep::Dealer) << "the pick is still open";
    EXPECT_EQ(countdown(), before) << "six seconds in the menu took nothing off the pick";
    // The banner goes with the pick's time-out; until then it reads 5 down to 1.
    const std::vector<std::string> legal{"5 s left", "4 s left", "3 s left", "2 s left", "1 s left"};
    int reads = 0;
    for (std::string shown = countdown(); shown != "no countdown" && reads < 20; shown = countdown()) {
        EXPECT_TRUE(std::find(legal.begin(), legal.end(), shown) != legal.end()) << shown;
        Play(*driver, "wait 0.5");
        ++reads;
    }
    EXPECT_LT(reads, 20) << "the pick ran out";
    EXPECT_TRUE(Game::Instance()->dealerSelectResult[Index(Player::Player)]) << "the time-out picked";
}

// A hint of one line, as at a redeal, stands in the middle of its banner; the pick's, with its
// second line, keeps above it.
TEST_F(MatchJourney, AOneLineHintStandsInTheMiddleOfItsBanner) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    const auto lineOffset = [] {
        const GameHint* hint = SingleGameScene::Instance()->gameHint.Get();
        EXPECT_TRUE(hint && hint->text && hint->trans && hint->trans->ActiveInHierarchy());
        if (!hint || !hint->text || !hint->trans) return 0.0f;
        return hint->text->GetNode().WorldPosition().y - hint->trans->WorldPosition().y;
    };
    Play(*driver, "match 3 seed 5 redeal stop-at dealer");
    Play(*driver, "wait 0.5");
    EXPECT_GT(lineOffset(), 1.0f) << "the pick's line sits above its countdown";
    driver->Execute("quit");
    driver.reset();

    driver = Launch();
    ASSERT_TRUE(driver);
    Play(*driver, "match 3 seed 5 redeal stop-at bid");
    Play(*driver, "wait 1.1");  // the bid panel takes no touch in its first second
    Play(*driver, "tap bid1");
    Play(*driver, "tap confirm");
    // The bids end in a redeal or, should the last bidder make them nine, the round's end: either
    // way a hint of one line.
    const auto settled = [] {
        const Game::GameStep step = Game::Instance()->gameStep;
        return step == Game::GameStep::Reshuffle || step == Game::GameStep::EndRoundBid9;
    };
    for (int i = 0; i < 60 && !settled(); ++i) Play(*driver, "wait 0.1");
    ASSERT_TRUE(settled());
    Play(*driver, "wait 0.7");
    EXPECT_NEAR(lineOffset(), 0.0f, 1.0f) << "the one line in the banner's middle";
}

TEST_F(MatchJourney, UndoAndTheCardRecordEachSpendACharge) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    const json answer = Play(*driver, "match 3 seed 8 undo record");
    EXPECT_TRUE(answer["finished"]);
    EXPECT_EQ(answer["undos"], 1);
    EXPECT_EQ(answer["records"], 1);
    EXPECT_EQ(GameData::Instance().UndoItemCount(), 2);
    EXPECT_EQ(GameData::Instance().NoteBoardCount(), 2);
    // The undone trick is played again: every card of the three rounds is still played once.
    EXPECT_EQ(answer["rounds"], 3);
}

TEST_F(MatchJourney, ALeftHandedMatchRunsToItsEnd) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    const json answer = Play(*driver, "match 3 seed 9 left");
    EXPECT_TRUE(answer["finished"]);
    EXPECT_TRUE(GameData::Instance().LeftHand());
}

// Killed in mid-trick, the game offers the saved match; resumed, it plays on to the end with the
// bet taken once.
TEST_F(MatchJourney, AMatchKilledInMidTrickResumesAndEnds) {
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        const json stopped = Play(*driver, "match 3 seed 5 stop-trick 2");
        EXPECT_FALSE(stopped["finished"]);
        const Game& game = *Game::Instance();
        EXPECT_GE(game.opHistory.size(), 8u);
        EXPECT_EQ(Coins(), kStartCoins - kBet);
        driver->Execute("kill");
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    EXPECT_EQ(Coins(), kStartCoins - kBet);
    ASSERT_TRUE(GameRecord::HasRecord());
    const json answer = Play(*driver, "match resume");
    EXPECT_TRUE(answer["finished"]);
    EXPECT_GE(answer["rounds"], 1);
    EXPECT_FALSE(GameRecord::HasRecord());
    const std::int64_t coins = answer["coins"];
    EXPECT_GE(coins, kStartCoins - kBet);
}

// The table draws new bots each time it opens, and a resumed match opens it too: the seats must still
// show the names and faces the match was saved with, on the panels and on the scoreboard.
TEST_F(MatchJourney, AMatchResumedFromTheHomeScreenSeatsTheBotsItWasSavedWith) {
    struct Shown {
        std::string name, avatar;
    };
    auto seated = [] {
        std::array<Shown, 3> seats;
        for (int i = 0; i < 3; ++i) {
            const TableAvatar* panel = SingleGameScene::Instance()->Avatar(Seat(i));
            const Image* picture = panel ? panel->avatarImg.Get() : nullptr;
            const Label* name = panel ? panel->soloName.Get() : nullptr;
            seats[i] = {name ? name->Text() : "", picture ? picture->GetSprite().Name() : ""};
        }
        return seats;
    };
    std::array<Shown, 3> saved;
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        EXPECT_FALSE(Play(*driver, "match 3 seed 5 stop-trick 2")["finished"]);
        saved = seated();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(saved[i].name, Bot::Instance()[i].botName) << "seat " << i;
            EXPECT_FALSE(saved[i].avatar.empty()) << "seat " << i;
        }
        driver->Execute("kill");
    }
    seed = 8;  // another run, whose own draw of bots differs from the saved ones
    auto driver = Launch();
    ASSERT_TRUE(driver);
    ASSERT_TRUE(GameRecord::HasRecord());
    for (const std::string& name : BaseDialog::OpenedNames())
        if (BaseDialog* dialog = BaseDialog::OpenedByName(name)) dialog->Dismiss();
    driver->RunSeconds(1);
    const std::string tile = driver->FindShown("tile.3.0") ? "tile.3.0" : "tile.5.0";
    Play(*driver, "tap " + tile);
    Play(*driver, "until AskYesNoDialog/okBtn 5");
    Play(*driver, "tap AskYesNoDialog/okBtn");
    const SingleGameScene* table = nullptr;
    for (int frame = 0; frame < 60 * 10 && !(table && table->isInGame); ++frame) {
        driver->RunFrames(1);
        table = SingleGameScene::Instance();
    }
    ASSERT_TRUE(table && table->isInGame) << "the saved match did not resume";
    driver->RunSeconds(1);
    const std::array<Shown, 3> resumed = seated();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(resumed[i].name, saved[i].name) << "seat " << i;
        EXPECT_EQ(resumed[i].avatar, saved[i].avatar) << "seat " << i;
    }
    const json screen = Play(*driver, "screen");
    std::vector<std::string> board;
    for (const json& text : screen["texts"]) {
        const std::string path = text["name"];
        if (path.find("scoreboard/tableTF/row") != std::string::npos && path.ends_with("/playerName"))
            board.push_back(text["text"]);
    }
    for (const Shown& seat : saved)
        EXPECT_TRUE(std::find(board.begin(), board.end(), seat.name) != board.end())
            << seat.name << " is not on the scoreboard";
}

// The bet is owed back until the match is first saved: a game closed during the draw gets it back.
TEST_F(MatchJourney, AGameKilledDuringTheDealerDrawGetsItsBetBack) {
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        Play(*driver, "match 3 seed 5 stop-at dealer");
        EXPECT_EQ(Coins(), kStartCoins - kBet);
        EXPECT_EQ(GameData::Instance().OwedCoins(), kBet);
        driver->Execute("kill");
    }
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        EXPECT_EQ(Coins(), kStartCoins);
        EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
        // Once the match has been saved at the human's first bid, the bet is spent.
        Play(*driver, "match 3 seed 5 stop-at bid");
        EXPECT_EQ(Coins(), kStartCoins - kBet);
        EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
        driver->Execute("kill");
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    EXPECT_EQ(Coins(), kStartCoins - kBet);
    EXPECT_TRUE(GameRecord::HasRecord());
}

// The game killed as the result screen opens, on a match that gains a level: the table booked the
// match in the save that dropped it, so the next start has its experience and level, and pays its
// prize and the level's bonus once.
class KilledAtTheResult : public MatchEndScreens {
  public:
    explicit KilledAtTheResult(MatchEndScreens& real) : real_(real) {}
    void BookMatch(Game& game) override { real_.BookMatch(game); }
    void OpenSettlement(Game& game, std::function<void()>, std::function<void()>) override {
        opened = true;
        reward = MatchReward::Of(game);
    }
    std::int64_t BetForLevel(int) const override { return 0; }
    void ShowLevelUp(std::int64_t) override {}
    void ShowHome() override {}
    bool opened = false;
    MatchReward reward;

  private:
    MatchEndScreens& real_;
};

TEST_F(MatchJourney, AGameKilledAsTheResultOpensKeepsTheMatchsLevelAndPaysOnce) {
    MatchReward reward;
    std::int64_t need = 0, bonus = 0;
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        need = PlayerLevelManager::Instance().GetExpToLevelUp(1);
        bonus = PlayerLevelManager::Instance().GetLevelBonus(2);
        GameData::Instance().SetPlayerExp(need - 1);
        GameData::Instance().Save();
        MatchEndScreens* real = MatchEndScreens::Registered();
        ASSERT_NE(real, nullptr);
        KilledAtTheResult result(*real);
        MatchEndScreens::Register(&result);
        Play(*driver, "match 3 seed 9");
        MatchEndScreens::Register(real);
        ASSERT_TRUE(result.opened);
        reward = result.reward;
        ASSERT_GE(reward.exp, 1);
        EXPECT_EQ(Coins(), kStartCoins - kBet);
        EXPECT_FALSE(GameRecord::HasRecord());
        driver->Execute("kill");
    }
    for (int start = 0; start < 2; ++start) {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        const GameData& data = GameData::Instance();
        EXPECT_EQ(data.PlayerLevel(), 2) << "start " << start;
        EXPECT_EQ(data.PlayerExp(), need - 1 + reward.exp - need) << "start " << start;
        EXPECT_EQ(Coins(), kStartCoins - kBet + reward.prize + bonus) << "start " << start;
        EXPECT_EQ(data.OwedCoins(), 0) << "start " << start;
        EXPECT_FALSE(GameRecord::HasRecord());
        driver->Execute("quit");
    }
}

// The card record against the cards the table saw played: in a match played by taps, through an
// undo, and in a match killed in mid-trick and resumed from the home screen.
struct PlayBy {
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
    std::vector<PlayBy> plays;

  private:
    std::size_t before_;
};

// The model's record and the board's detail grid list exactly `plays`, in order, each marked
// for the side that played it.
void ExpectRecord(const std::vector<PlayBy>& plays, const std::string& when) {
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

TEST_F(MatchJourney, TheCardRecordListsTheTricksPlayedAlsoAfterAResume) {
    std::vector<PlayBy> played;
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        PlayLog log;
        EXPECT_FALSE(Play(*driver, "match 3 seed 5 record stop-trick 3")["finished"]);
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
    EXPECT_FALSE(Play(*driver, "match resume record stop-trick 5")["finished"]);
    ASSERT_EQ(Game::Instance()->ScoredRounds(), 0) << "the round went on past the stop";
    played.insert(played.end(), log.plays.begin(), log.plays.end());
    ExpectRecord(played, "after the resume");
}

// An undo takes the trick back off the record; the cards played again take their places.
TEST_F(MatchJourney, TheCardRecordLosesAnUndoneTrickAndGetsItsReplay) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    PlayLog log;
    const json answer = Play(*driver, "match 3 seed 8 undo record stop-trick 4");
    EXPECT_FALSE(answer["finished"]);
    ASSERT_EQ(answer["undos"], 1);
    ExpectRecord(log.plays, "after an undo and the plays since");
}

}  // namespace
}  // namespace pk
