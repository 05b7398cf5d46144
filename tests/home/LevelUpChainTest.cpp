#include <gtest/gtest.h>

#include "ResultFixture.h"
#include "foundation/PersistenceData.h"
#include "home/TableUnlocks.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk::test {
namespace {

class LevelUpChainTest : public ResultTest {
  protected:
    // A match that takes the player from `from` to `to`, booked and paid as the result screen does.
    void LevelUpThroughAMatch(int from, int to) {
        GameData& data = GameData::Instance();
        data.SetPlayerLevel(from);
        data.SetPlayerExp(0);
        PersistenceData::SetInt(TableUnlocks::kUnlockedMaxIndexKey, TableUnlocks::IndexForLevel(from));
        std::int64_t exp = 0;
        for (int level = from; level < to; ++level) exp += NeedAt(level);
        game->betRatio = static_cast<float>(exp) / kBet;
        Scores(2, 3, 4, 6);
        SettlementDialog* dialog = Open();
        EXPECT_EQ(data.PlayerLevel(), to);
        Present(*dialog);
        dialog->exitBtn->Press();
        EXPECT_TRUE(RunUntilClosed<SettlementDialog>(8));
    }
    // As the table opens it once the result screen has gone: with the bonus the match booked.
    LevelUpPanel* OpenChain() {
        flow.ShowLevelUp(0);
        Frames(2);
        LevelUpPanel* panel = BaseDialog::Opened<LevelUpPanel>();
        RunSeconds(2.8f);
        return panel;
    }
    void TapThrough(const char* name) {
        Frames(1);
        if (name == std::string("IncomePanel")) {
            auto* income = BaseDialog::Opened<IncomePanel>();
            ASSERT_NE(income, nullptr);
            RunSeconds(2.2f);
            income->emptyBtn->Press();
        }
        Frames(2);
    }
};

// The result screen paid the prize alone; collecting pays the bonus, once, and the panel's counter
// counts in exactly what the balance gained.
TEST_F(LevelUpChainTest, CollectingPaysTheBonusOnceAfterThePrize) {
    LevelUpThroughAMatch(1, 2);
    const std::int64_t bonus = PlayerLevelManager::Instance().GetLevelBonus(2);
    EXPECT_EQ(Coins(), kStartCoins + 260);
    EXPECT_EQ(Owed(), bonus) << "the bonus stays owed for its own panel";
    LevelUpPanel* panel = OpenChain();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ButtonsTouchable());
    EXPECT_EQ(panel->levelText->Text(), "2");
    panel->collectBtn->Press();
    panel->collectBtn->Press();
    const std::int64_t shown = LastShownWhileOpen<LevelUpPanel>(*panel->coinCountView, 4);
    EXPECT_EQ(Coins(), kStartCoins + 260 + bonus);
    EXPECT_EQ(Owed(), 0);
    EXPECT_EQ(shown, Coins());
    Frames(2);
    EXPECT_NE(BaseDialog::Opened<IncomePanel>(), nullptr);
    TapThrough("IncomePanel");
    RunSeconds(1);
    EXPECT_EQ(exits + replays, 1);
}

// A watched video owes the second bonus (saved) before it is paid; a kill right after the reward
// finds it paid or still owed, never lost.
TEST_F(LevelUpChainTest, AWatchedVideoDoublesTheBonusThroughTheOwedRecord) {
    LevelUpThroughAMatch(1, 2);
    const std::int64_t bonus = PlayerLevelManager::Instance().GetLevelBonus(2);
    NormalApp::isEditor = true;
    LevelUpPanel* panel = OpenChain();
    ASSERT_TRUE(panel->videoBtnObj->ActiveSelf()) << "offered while a video is ready";
    panel->videoBtn->Press();
    Frames(2);
    EXPECT_TRUE(panel->Credited());
    Kill();
    EXPECT_EQ(Coins() + Owed(), kStartCoins + 260 + 2 * bonus);
    EXPECT_EQ(Owed(), 0);
}

TEST_F(LevelUpChainTest, DoubleWithNoAdShowsTheToastAndKeepsTheButtons) {
    LevelUpPanel* panel = OpenChain();
    ASSERT_NE(panel, nullptr);
    const std::int64_t before = Coins();
    panel->OnRewardBtnClick();
    Frames(1);
    EXPECT_EQ(toast->ShownText(), GameBehaviour::Language("reward_video_not_loaded"));
    EXPECT_TRUE(panel->ButtonsTouchable());
    EXPECT_FALSE(panel->Credited());
    EXPECT_EQ(Coins(), before);
}

}  // namespace
}  // namespace pk::test
