#pragma once
// The result screen's ground: the dialog host and toast on a clean world, the profile in a store
// that a test can reopen as a killed game would find it, and a finished match set up as data.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/WorldFixture.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/widgets/CoinCountView.h"
#include "foundation/widgets/GameToast.h"
#include "home/CountDownUtility.h"
#include "home/PlayerLevelManager.h"
#include "home/dialogs/HomeDialogs.h"
#include "home/levelup/LevelUpPanels.h"
#include "home/result/MatchEndFlow.h"
#include "home/result/SettlementDialog.h"
#include "home/rewards/FreeCoinDialog.h"
#include "model/Game.h"
#include "model/MatchReward.h"
#include "model/ScoreManager.h"
#include "platform/ScratchFolder.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/storage/KeyValueStore.h"
#include "services/DeviceBridges.h"
#include "services/ServiceRoles.h"

namespace pk::test {

class ResultTest : public WorldTest {
  protected:
    static constexpr int kBet = 100;
    static constexpr std::int64_t kStartCoins = 500;

    void SetUp() override {
        WorldTest::SetUp();
        scratch_ = std::make_unique<test::ScratchFolder>();
        dir_ = scratch_->Path();
        Kill();
        NodeTemplates::Clear();
        AskYesNoDialog::RegisterTemplates();
        HomeDialogs::RegisterTemplates();
        Node& canvas = scene->AddRoot("DialogCanvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        GameDialogManager::Create(canvas);
        toast = &GameToast::Create(canvas);
        GameData& data = GameData::Instance();
        data.levelHasUp = false;
        data.iSClickExitBtn = false;
        ServiceRoles::Current().SetNoInterAdNextTime(false);
        NormalApp::isEditor = false;
        CountDownUtility::roundCount = 0;
        LevelUpChain::tryPlayGame = [this] { ++replays; };
        LevelUpChain::tryExitGame = [this] { ++exits; };
        game = std::make_unique<Game>();
        game->bet = kBet;
        game->maxMultiple = 1;
        Frames(1);
    }
    void TearDown() override {
        NormalApp::isEditor = false;
        LevelUpChain::tryPlayGame = nullptr;
        LevelUpChain::tryExitGame = nullptr;
        World::Instance().Clear();
        NodeTemplates::Clear();
        game.reset();
        ScoreManager::Instance().Clear();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        scratch_.reset();
        WorldTest::TearDown();
    }

    // Reopens the store from its file: every write since the last save is gone, as after a kill.
    void Kill() { KeyValueStore::SetMain(std::make_unique<KeyValueStore>((dir_ / "store.db").string())); }

    // One round per seat with these scores (bid made exactly), the human's last.
    void Scores(int opponent1, int opponent2, int opponent3, int human) {
        ScoreManager& scores = ScoreManager::Instance();
        scores.Clear();
        scores.AddScore(Player::Opponent1, SpadeScore(opponent1, opponent1));
        scores.AddScore(Player::Opponent2, SpadeScore(opponent2, opponent2));
        scores.AddScore(Player::Opponent3, SpadeScore(opponent3, opponent3));
        scores.AddScore(Player::Player, SpadeScore(human, human));
        // The ranking carries its order from match to match; start each from a fresh game's.
        scores.playerSort = {Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player};
        scores.SortScore();
    }

    // As the table opens it: the match booked in the save that drops it, then the screen.
    SettlementDialog* Open() {
        flow.BookMatch(*game);
        GameData::Instance().Save();
        flow.OpenSettlement(
            *game, [this] { ++exitActions; }, [this] { ++continueActions; });
        Frames(2);
        return BaseDialog::Opened<SettlementDialog>();
    }
    void Present(SettlementDialog& dialog) {
        for (int i = 0; i < 600 && !dialog.Presented(); ++i) Frames(1);
        ASSERT_TRUE(dialog.Presented());
    }
    // Runs until no dialog of class T is open, at most `seconds`.
    template <class T>
    bool RunUntilClosed(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (!BaseDialog::IsRequested(DialogName<T>())) return true;
            Frames(1);
        }
        return !BaseDialog::IsRequested(DialogName<T>());
    }
    template <class T>
    static std::string DialogName();
    // Runs until the dialog of class T has gone, at most `seconds`, and answers the last balance
    // that `counter` (one of its widgets) showed; fails when it showed more than the profile held.
    template <class T>
    std::int64_t LastShownWhileOpen(CoinCountView& counter, float seconds) {
        Weak<CoinCountView> view(&counter);
        std::int64_t shown = counter.CoinCount();
        for (int i = 0; i < static_cast<int>(seconds * 60) && BaseDialog::IsRequested(DialogName<T>()); ++i) {
            if (CoinCountView* c = view.Get()) {
                shown = c->CoinCount();
                EXPECT_LE(shown, GameData::Instance().CoinCount()) << "the counter runs ahead of the balance";
            }
            Frames(1);
        }
        return shown;
    }

    static std::int64_t Coins() { return GameData::Instance().CoinCount(); }
    static std::int64_t Owed() { return GameData::Instance().OwedCoins(); }
    static std::int64_t NeedAt(int level) { return PlayerLevelManager::Instance().GetExpToLevelUp(level); }

    MatchEndFlow flow;
    std::unique_ptr<Game> game;
    GameToast* toast = nullptr;
    int exitActions = 0, continueActions = 0, replays = 0, exits = 0;

  private:
    std::unique_ptr<test::ScratchFolder> scratch_;
    std::filesystem::path dir_;
};

template <>
inline std::string ResultTest::DialogName<SettlementDialog>() {
    return "SettlementDialog";
}
template <>
inline std::string ResultTest::DialogName<LevelUpPanel>() {
    return "LevelUpPanel";
}
template <>
inline std::string ResultTest::DialogName<IncomePanel>() {
    return "IncomePanel";
}
template <>
inline std::string ResultTest::DialogName<FreeCoinDialog>() {
    return "FreeCoinDialog";
}
template <>
inline std::string ResultTest::DialogName<UnlockPanel>() {
    return "UnlockPanel";
}

}  // namespace pk::test
