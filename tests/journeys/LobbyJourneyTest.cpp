// The lobby as a player comes back to it: after a match that gained a level, the tables it opened
// are shown opening and can be played at once, the level bar shows the experience the player now
// has, and the lobby's music is back. While a screen plays in, no touch reaches it, and a swipe
// turns the page only when nothing lies over it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/base/SideMenu.h"
#include "foundation/input/InputHelpers.h"
#include "foundation/motion/ButtonLoops.h"
#include "home/ButtonGrid.h"
#include "home/ExpBar.h"
#include "home/GameModeControl.h"
#include "home/HomeItem.h"
#include "home/HomeScene.h"
#include "home/PlayerLevelManager.h"
#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/StatisticDialog.h"
#include "home/levelup/LevelUpPanels.h"
#include "journeys/FreshStart.h"
#include "platform/ScratchFolder.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AdStrategy.h"
#include "table_scene/SingleGameScene.h"

namespace pk {
namespace {

using nlohmann::json;

constexpr int kStartLevel = 3;  // one level short of the second pair of tables on page 0

class LobbyJourney : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        driver = test::StartFresh(folder.Path().string(), error);
        ASSERT_TRUE(driver) << error;
    }
    void TearDown() override {
        if (driver && !driver->Finished()) driver->Execute("quit");
    }
    json Run(const std::string& line) {
        json answer = driver->Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump().substr(0, 400);
        return answer;
    }
    bool Reachable(const std::string& tail) {
        const json screen = driver->Execute("screen");
        for (const json& control : screen["controls"])
            if (control["name"].get<std::string>().ends_with(tail)) return true;
        return false;
    }
    std::vector<std::string> Dialogs() { return driver->Execute("screen")["dialogs"]; }
    std::string CoinText() {
        const json screen = driver->Execute("screen");
        for (const json& text : screen["texts"])
            if (text["name"].get<std::string>().ends_with("HomeScene/topBar/coinCountView/coinCountTxt"))
                return text["text"];
        return {};
    }
    std::string PageLabel() {
        const json screen = driver->Execute("screen");
        for (const json& text : screen["texts"])
            if (text["name"].get<std::string>().ends_with("difficultyTxt")) return text["text"];
        return {};
    }
    // Runs `profile` and closes the game; the player then opens it once more.
    bool StartAgain(const std::vector<std::string>& profile) {
        for (const std::string& line : profile) Run(line);
        Run("quit");
        std::string error;
        const bool started = driver->Restart(error);
        EXPECT_TRUE(started) << error;
        return started;
    }
    static HomeScene& Home() { return *HomeScene::Instance(); }
    static HomeItem* Tile(int column) { return Home().GetCurrentButtonGrid()->InView(column); }

    // The player declines the lesson and is one point short of level 4 when the pointer's tap
    // starts the first table; the match wins him the level and he leaves its result screen for
    // home, through the level-up, income and unlock panels.
    // `announced`: the highest unlock index the player has been shown before this match.
    void StartFirstTable(int level = kStartLevel, int announced = 0) {
        const long long need = PlayerLevelManager::Instance().GetExpToLevelUp(level);
        for (const std::string& line :
             {std::string("until cancelBtn 10"), std::string("tap cancelBtn"), std::string("until bgBtn 5"),
              fmt::format("set player_level int {}", level), fmt::format("set player_exp text {}", need - 1),
              fmt::format("set Norvane.UnlockedMaxIndex int {}", announced), std::string("tap bgBtn")})
            Run(line);
    }
    void PlayAndGoHome() {
        for (const char* line :
             {"match 5 seed 1 stop-at result", "wait 4", "tap exitBtn", "wait 1.3", "wait 5",
              "tap collectBtn", "wait 4.5", "tap emptyBtn", "wait 3", "tap emptyBtn"})
            Run(line);
    }
    void LevelUpAndGoHome(int level = kStartLevel, int announced = 0) {
        StartFirstTable(level, announced);
        PlayAndGoHome();
    }

    test::ScratchFolder folder;
    std::unique_ptr<Driver> driver;
};

TEST_F(LobbyJourney, TheTablesALevelOpensAreShownOpeningAndCanBePlayed) {
    LevelUpAndGoHome();
    ASSERT_EQ(Run("get player_level")["value"], kStartLevel + 1);
    ASSERT_EQ(Run("get Norvane.UnlockedMaxIndex")["value"], 1);
    // Back home, the new tables are held locked while they are shown opening, and no touch
    // reaches the lobby meanwhile.
    Run("wait 0.2");
    EXPECT_TRUE(Home().isUnlocking);
    EXPECT_TRUE(Tile(2)->IsLocked());
    EXPECT_FALSE(Reachable("menuBtn")) << "the unlock animation lets touches through";
    Run("wait 2");
    EXPECT_FALSE(Home().isUnlocking);
    for (int column = 0; column < ButtonGrid::kColumns; ++column)
        EXPECT_FALSE(Tile(column)->IsLocked()) << "column " << column;
    EXPECT_TRUE(Reachable("menuBtn"));
    // The first of the new tables starts its match, or asks for coins when the balance is short.
    const long long balance = GameData::Instance().CoinCount();
    Run("tap tile.5.2");
    Run("wait 2");
    const std::vector<std::string> dialogs = Dialogs();
    if (balance >= Tile(2)->bet)
        EXPECT_TRUE(SingleGameScene::Instance()->Showing()) << "a tap on the opened table did nothing";
    else
        EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), "GetCoinDialog"), dialogs.end());
}

// The lesson pointer's way in and the result screen's presenting take no touch, though they lie
// above the lobby and the table.
TEST_F(LobbyJourney, ThePointersWayInAndTheResultsPresentingTakeNoTouch) {
    Run("until cancelBtn 10");
    Run("tap cancelBtn");
    Run("wait 0.2");
    EXPECT_FALSE(Reachable("settingsBtn")) << "the menu took a touch before the pointer showed";
    Run("until bgBtn 5");
    EXPECT_TRUE(Reachable("bgBtn"));
    Run("tap bgBtn");
    Run("match 3 seed 1 stop-at result");
    Run("wait 0.2");
    EXPECT_FALSE(Reachable("exitBtn")) << "the result screen took a touch while it presented";
    EXPECT_TRUE(Run("screen")["blocked"]) << "and the driver says so";
    Run("wait 4");
    EXPECT_TRUE(Reachable("exitBtn"));
    EXPECT_FALSE(Run("screen")["blocked"]);
    Run("tap exitBtn");
    Run("wait 2");
}

// Start-up puts every player in the new theme's cohort: his picker walks all 24 portraits.
TEST_F(LobbyJourney, ThePortraitPickerWalksTheNewThemesPortraits) {
    ASSERT_TRUE(StartAgain({"set player_is_rookie int 0"}));
    Run("until avatarBtn 10");
    Run("wait 1");
    Run("tap avatarBtn");
    Run("wait 1");
    Run("tap editBtn");
    Run("wait 1");
    Run("tap preBtn");
    Run("wait 0.5");
    const AvatarDialog* picker = BaseDialog::Opened<AvatarDialog>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->AvatarIndex(), 23);
    Run("tap chooseBtn");
    Run("wait 1");
    EXPECT_EQ(Run("get player_avatar")["value"], "G13");
}

// A player on the 3-round row opens the next page by a level: the lobby jumps there and shows
// that page's 3-round row, as the toggle says.
TEST_F(LobbyJourney, ThePageAnUnlockJumpsToShowsTheRowTheToggleChose) {
    const long long need = PlayerLevelManager::Instance().GetExpToLevelUp(6);
    ASSERT_TRUE(StartAgain({"set player_is_rookie int 0", "set player_level int 6",
                            fmt::format("set player_exp text {}", need - 1),
                            "set Norvane.UnlockedMaxIndex int 1", "set coin_count_long text 5000"}));
    Run("until tile.5.0 10");
    Run("wait 1");
    Run("tap soloToggle");
    Run("wait 1.5");
    Run("tap tile.3.0");
    Run("wait 3");
    for (const char* line : {"autoplay match", "wait 4", "tap exitBtn", "wait 1.3", "wait 5",
                             "tap collectBtn", "wait 4.5", "tap emptyBtn", "wait 3", "tap emptyBtn"})
        Run(line);
    ASSERT_EQ(Run("get player_level")["value"], 7);
    Run("wait 5");
    ASSERT_FALSE(Home().isUnlocking);
    EXPECT_EQ(Home().currentPage, 1);
    EXPECT_TRUE(Home().gameModeControl->CurR3Active());
    EXPECT_TRUE(Home().GetCurrentButtonGrid()->CurButtonR3());
    EXPECT_TRUE(driver->FindShown("tile.3.0")) << "the page shows the 5-round row under the 3-round toggle";
    EXPECT_FALSE(driver->FindShown("tile.5.0"));
}

struct UnlockCase {
    int level;      // the level the match leaves
    int announced;  // the highest unlock index shown before
    int endPage;    // the page the lobby shows the last opening on
};

class UnlockJourney : public LobbyJourney, public testing::WithParamInterface<UnlockCase> {};

// Both halves of one page open in one step; halves of two pages open page by page.
TEST_P(UnlockJourney, EachOpenedHalfIsShownOnItsPage) {
    const UnlockCase& c = GetParam();
    LevelUpAndGoHome(c.level, c.announced);
    ASSERT_EQ(Run("get player_level")["value"], c.level + 1);
    Run("wait 0.2");
    EXPECT_TRUE(Home().isUnlocking);
    // At most the first wait and two page jumps, each followed by its opening.
    Run("wait 5");
    EXPECT_FALSE(Home().isUnlocking);
    EXPECT_EQ(Home().currentPage, c.endPage);
    EXPECT_EQ(PageLabel(), fmt::format("Room {}", c.endPage + 1));
    for (int column = 0; column < ButtonGrid::kColumns; ++column) {
        const HomeItem* tile = Tile(column);
        EXPECT_EQ(tile->IsLocked(), c.level + 1 < tile->unlockLevel) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Unlocks, UnlockJourney, testing::Values(UnlockCase{9, 1, 1}, UnlockCase{12, 2, 2}));

std::string PictureOf(const Weak<Image>& image) {
    const Image* shown = image.Get();
    if (!shown) return "none";
    const std::string& name = shown->GetSprite().Name();
    return name.substr(name.find_last_of('/') + 1);
}

// A page's two motifs alternate over its columns, gold on even ones and ivory on odd ones, and each
// row wears its match length's badge: on the unlock panel that shows the opened tables and on the
// lobby's tiles, in both rows.
TEST_F(LobbyJourney, ThePagesTwoMotifsAlternateByColumnOnTheUnlockPanelAndTheTiles) {
    StartFirstTable();
    for (const char* line : {"match 5 seed 1 stop-at result", "wait 4", "tap exitBtn", "wait 1.3", "wait 5",
                             "tap collectBtn", "wait 4.5", "tap emptyBtn", "wait 3"})
        Run(line);
    const UnlockPanel* panel = BaseDialog::Opened<UnlockPanel>();
    ASSERT_TRUE(panel) << "no unlock panel after the level-up";
    const std::vector<std::string> spades{"spade_0_1.svg", "spade_0_2.svg", "spade_0_1.svg", "spade_0_2.svg"};
    const std::vector<std::string> rounds{"round3_0.svg", "round3_0.svg", "round5_0.svg", "round5_0.svg"};
    for (std::size_t a = 0; a < 4; ++a) {
        EXPECT_EQ(PictureOf(panel->unlockSpades[a]), spades[a]) << "item " << a;
        EXPECT_EQ(PictureOf(panel->unlockRound[a]), rounds[a]) << "item " << a;
        EXPECT_EQ(PictureOf(panel->unlockCards[a]), "page_0.svg") << "item " << a;
    }
    Run("tap emptyBtn");
    Run("wait 3");
    for (const char* row : {"5", "3"}) {
        if (std::string(row) == "3") {
            Run("tap soloToggle");
            Run("wait 2");
        }
        for (int column = 0; column < ButtonGrid::kColumns; ++column) {
            const HomeItem* tile = Tile(column);
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->GetNode().Name(), fmt::format("tile.{}.{}", row, column));
            EXPECT_EQ(PictureOf(tile->spadeImage), spades[static_cast<std::size_t>(column)]) << row << column;
            EXPECT_EQ(PictureOf(tile->flagImg), fmt::format("round{}_0.svg", row)) << row << column;
        }
    }
}

TEST_F(LobbyJourney, TheLevelBarShowsTheExperienceThePlayerHasNow) {
    LevelUpAndGoHome();
    Run("wait 3");
    const long long exp = std::stoll(Run("get player_exp")["value"].get<std::string>());
    const ExpBar& bar = *Home().expBar.Get();
    EXPECT_EQ(bar.Level(), kStartLevel + 1);
    EXPECT_EQ(bar.CurrentExp(), exp);
    EXPECT_EQ(bar.ExpToLevelUp(), PlayerLevelManager::Instance().GetExpToLevelUp(kStartLevel + 1));
    EXPECT_FLOAT_EQ(bar.Fill(), static_cast<float>(exp) / static_cast<float>(bar.ExpToLevelUp()));
}

// The profile carries the same level bar as the lobby: the level gained, and the experience into
// it that the match brought.
TEST_F(LobbyJourney, TheProfileShowsTheLevelAndTheExperienceIntoIt) {
    LevelUpAndGoHome();
    Run("wait 3");
    Run("tap avatarBtn");
    Run("wait 1");
    const StatisticDialog* profile = BaseDialog::Opened<StatisticDialog>();
    ASSERT_TRUE(profile);
    ASSERT_TRUE(profile->expBar.Get()) << "the profile shows no experience";
    const ExpBar& bar = *profile->expBar.Get();
    const long long exp = std::stoll(Run("get player_exp")["value"].get<std::string>());
    ASSERT_GT(exp, 0);
    EXPECT_EQ(bar.Level(), kStartLevel + 1);
    EXPECT_EQ(bar.CurrentExp(), exp);
    EXPECT_FLOAT_EQ(bar.Fill(), static_cast<float>(exp) / static_cast<float>(bar.ExpToLevelUp()));
    EXPECT_EQ(profile->levelTxt.Get(), bar.levelTxt.Get());
    EXPECT_EQ(bar.levelTxt->Text(), fmt::format("Level {}", kStartLevel + 1));
}

TEST_F(LobbyJourney, TheLobbyMusicStopsForTheMatchAndComesBackWithTheLobby) {
    Run("until cancelBtn 10");
    const std::string lobbyMusic = Audio::MusicClip();
    ASSERT_FALSE(lobbyMusic.empty());
    StartFirstTable();
    Run("wait 1");
    EXPECT_NE(Audio::MusicClip(), lobbyMusic) << "the lobby's music plays on at the table";
    PlayAndGoHome();
    Run("wait 3");
    EXPECT_EQ(Audio::MusicClip(), lobbyMusic) << "the lobby came back silent";
}

// The free-coin button's coins leap while a rewarded ad is ready, and rest while a video plays.
TEST_F(LobbyJourney, TheFreeCoinButtonsCoinsLeapWhileARewardedAdIsReady) {
    ASSERT_TRUE(StartAgain({"set player_is_rookie int 0"}));
    Run("wait 5");
    ASSERT_TRUE(AdStrategy::Instance().IsVideoAdLoaded());
    const FreeCoinView& hops = *Home().freeCoinView.Get();
    EXPECT_TRUE(hops.IsLooping());
    Run("tap videoBtn");
    EXPECT_FALSE(hops.IsLooping()) << "the coins leap on while the video plays";
}

// The lobby video's 100 coins fly from its button to the counter, which counts them in as they
// land.
TEST_F(LobbyJourney, TheLobbyVideosCoinsFlyInBeforeTheCounterShowsThem) {
    ASSERT_TRUE(StartAgain({"set player_is_rookie int 0"}));
    Run("wait 2");
    const std::string balance = CoinText();
    Run("tap videoBtn");
    Run("until continueBtn 10");
    Run("tap continueBtn");
    EXPECT_EQ(Run("until flyingIcon 1")["ok"], true) << "no coin leaves the video button";
    EXPECT_EQ(CoinText(), balance) << "the counter shows the coins before they land";
    Run("wait 4");
    EXPECT_EQ(CoinText(), "600");
    EXPECT_EQ(GameData::Instance().CoinCount(), 600);
}

// A tap on a table whose bet the balance does not cover says so, and offers the video's coins.
TEST_F(LobbyJourney, TheCoinOfferSaysTheBalanceIsShort) {
    ASSERT_TRUE(StartAgain({"set player_is_rookie int 0", "set coin_count_long text 150"}));
    Run("wait 2");
    Run("tap tile.5.0");
    Run("wait 1.5");
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"GetCoinDialog"});
    const json screen = Run("screen");
    std::string message;
    for (const json& text : screen["texts"])
        if (text["name"].get<std::string>().ends_with("GetCoinDialog/frame/msgTxt")) message = text["text"];
    EXPECT_TRUE(message.starts_with("Not enough coins for this table.")) << message;
    EXPECT_NE(message.find("100 coins"), std::string::npos) << message;
}

// The menu's rate entry opens a prompt that says why a rating helps, not the entry's own caption
// once more above a button that repeats it.
TEST_F(LobbyJourney, TheRatePromptOfTheMenuSaysWhatARatingDoes) {
    ASSERT_TRUE(StartAgain({"set player_is_rookie int 0"}));
    const auto textOf = [this](const std::string& tail) {
        const json screen = Run("screen");
        for (const json& text : screen["texts"])
            if (text["name"].get<std::string>().ends_with(tail)) return text["text"].get<std::string>();
        return std::string();
    };
    Run("wait 2");
    Run("tap menuBtn");
    Run("wait 1");
    const std::string entry = textOf("evaluationBtnTxt");
    Run("tap evaluationBtn");
    Run("wait 1");
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"RtNormalDialog"});
    const std::string message = textOf("RtNormalDialog/frame/msgTxt");
    ASSERT_FALSE(entry.empty());
    EXPECT_NE(message, entry);
    EXPECT_NE(message, textOf("sureBtnTxt"));
    EXPECT_NE(message.find("store"), std::string::npos) << message;
}

// A lobby component reaches the application context and the side menu, which follows the
// player's taps and puts itself away when asked; both read as empty once the game has closed.
TEST_F(LobbyJourney, TheLobbyReachesTheContextAndTheSideMenuWhileTheyLast) {
    ASSERT_TRUE(StartAgain({"set player_is_rookie int 0"}));
    Run("wait 2");
    const HomeScene& home = Home();
    ASSERT_NE(home.Context(), nullptr);
    EXPECT_EQ(home.Context(), GameContext::Instance());
    SideMenu* menu = home.MenuCtrl();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->MenuShow());
    Run("tap menuBtn");
    Run("wait 1");
    EXPECT_TRUE(menu->MenuShow());
    EXPECT_TRUE(Reachable("settingsBtn"));
    menu->Hide();
    Run("wait 1");
    EXPECT_FALSE(menu->MenuShow());
    EXPECT_FALSE(Reachable("settingsBtn")) << "the menu said it was away and stayed on screen";
    Run("quit");
    driver.reset();
    EXPECT_EQ(GameContextLinks::Context(), nullptr);
    EXPECT_EQ(GameContextLinks::Menu(), nullptr);
}

// A tap on a table holds its tile for half a second, also when the lobby took no tap yet: a second
// tap meanwhile starts nothing, and one after it starts the match.
TEST_F(LobbyJourney, ATablesTileTakesNoSecondTapForHalfASecond) {
    ASSERT_TRUE(StartAgain({"set player_is_rookie int 0"}));
    for (int frame = 0; frame < 120 && !Reachable("tile.5.0"); ++frame) Run("wait 0.02");
    ASSERT_GE(GameData::Instance().CoinCount(), Tile(0)->bet);
    const auto matchShown = [] {
        const SingleGameScene* table = SingleGameScene::Instance();
        return table && table->Showing();
    };
    // The lobby still rests from its start and lets this one pass by.
    ASSERT_FALSE(Home().interactionBuffer->IsInteractable());
    Run("tap tile.5.0");
    Run("wait 0.3");
    ASSERT_TRUE(Home().interactionBuffer->IsInteractable());
    Run("tap tile.5.0");
    Run("wait 1");
    EXPECT_FALSE(matchShown()) << "a second tap within half a second started the match";
    Run("tap tile.5.0");
    Run("wait 2");
    EXPECT_TRUE(matchShown()) << "a tap after the tile's rest did nothing";
}

TEST_F(LobbyJourney, ASwipeTurnsThePageOnlyWhenNothingCoversIt) {
    Run("until cancelBtn 10");
    Run("tap cancelBtn");
    Run("until bgBtn 5");
    const std::string first = PageLabel();
    // The lesson's pointer lies over the lobby.
    Run("drag 1400 560 900 560");
    Run("wait 1");
    EXPECT_EQ(PageLabel(), first) << "behind the pointer";
    // The next start finds the player past the lesson offer, in a quiet lobby.
    ASSERT_TRUE(StartAgain({}));
    Run("wait 2");
    ASSERT_TRUE(Dialogs().empty());
    Run("tap freeCoinBtn");
    Run("wait 1");
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"FreeCoinDialog"});
    Run("drag 1400 560 900 560");
    Run("wait 1");
    EXPECT_EQ(PageLabel(), first) << "behind the free-coin dialog";
    Run("tap FreeCoinDialog/frame/defaultCloseBtn");
    Run("wait 1");
    Run("tap menuBtn");
    Run("wait 1");
    Run("drag 1400 560 900 560");
    Run("wait 1");
    EXPECT_EQ(PageLabel(), first) << "behind the side menu";
    Run("tap closeBtn");
    Run("wait 1");
    // With nothing over it the same swipe turns the page.
    Run("drag 1400 560 900 560");
    Run("wait 1");
    EXPECT_NE(PageLabel(), first);
}

}  // namespace
}  // namespace pk
