// A new player collects the lobby's rewards through the real game: the free coins, a week of daily
// bonuses moved along by the wall clock, and spins of the wheel, with the game killed in the middle
// of a payout; every balance is checked to the coin.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>

#include <fmt/format.h>

#include "app/drive/Driver.h"
#include "platform/ScratchFolder.h"
#include "platform/host/Opener.h"
#include "support/CoinJourney.h"

namespace pk {
namespace {

class RewardJourney : public testing::Test {
  protected:
    std::unique_ptr<Driver> Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 11;
        // A later start finds the wall clock where the journey left it.
        options.now = fmt::format("2026-01-{:02}T10:00:00", 5 + daysGone);
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    static nlohmann::json Run(Driver& driver, const std::string& line) {
        nlohmann::json answer = driver.Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    // Long values are stored as decimal text; an absent one reads as 0.
    static long long Long(Driver& driver, const std::string& key) {
        const nlohmann::json value = driver.Execute("get " + key)["value"];
        if (value.is_string()) return std::stoll(value.get<std::string>());
        return value.is_number() ? value.get<long long>() : 0;
    }
    static long long Coins(Driver& driver) { return Long(driver, "coin_count_long"); }
    // Past the lesson offer and the pointer that follows it, which starts the first table; leaving
    // that table loses its bet.
    static constexpr long long kFirstTableBet = 100;
    static void ToLobby(Driver& driver) {
        Run(driver, "until cancelBtn 10");
        Run(driver, "tap cancelBtn");
        Run(driver, "until bgBtn 5");
        Run(driver, "tap bgBtn");
        Run(driver, "wait 3");
        Run(driver, "tap menuBtn");
        Run(driver, "wait 1");
        Run(driver, "tap quitBtn");
        Run(driver, "until AskYesNoDialog/okBtn 5");
        Run(driver, "wait 1");
        Run(driver, "tap AskYesNoDialog/okBtn");
        Run(driver, "wait 3");
    }

    // Ready free coins open their dialog over the lobby from the second start on.
    static void CloseFreeCoins(Driver& driver) {
        const auto dialogs = driver.Execute("screen")["dialogs"];
        if (std::find(dialogs.begin(), dialogs.end(), "FreeCoinDialog") == dialogs.end()) return;
        Run(driver, "tap defaultCloseBtn");
        Run(driver, "wait 1");
    }
    // From the lobby button, and the dialog closes once they have landed.
    static void CollectFreeCoins(Driver& driver) {
        Run(driver, "tap freeCoinBtn");
        Run(driver, "until collectBtn 5");
        Run(driver, "tap collectBtn");
        Run(driver, "wait 4");
    }
    // Dies at once and starts again on the same data.
    void KillAndLaunch(std::unique_ptr<Driver>& driver) {
        Run(*driver, "kill");
        driver.reset();
        driver = Launch();
        ASSERT_TRUE(driver);
        Run(*driver, "wait 4");
    }

    test::ScratchFolder folder;
    int daysGone = 0;
};

// The free coins, then a week of daily bonuses; on the second, fourth and sixth day the game is
// killed while the bonus flies to the balance, and the next start pays it.
TEST_F(RewardJourney, FreeCoinsAndAWeekOfBonusesPayToTheCoin) {
    long long expected = 500 - kFirstTableBet;
    std::unique_ptr<Driver> driver = Launch();
    ASSERT_TRUE(driver);
    ToLobby(*driver);
    Run(*driver, "tap freeCoinBtn");
    Run(*driver, "until collectBtn 5");
    Run(*driver, "tap collectBtn");
    Run(*driver, "wait 0.3");
    expected += 200;
    KillAndLaunch(driver);
    EXPECT_EQ(Coins(*driver), expected) << "the free coins survive a kill during their flight";
    EXPECT_TRUE(driver->Execute("screen")["dialogs"].empty()) << "and are not offered again";

    const int week[] = {150, 300, 450, 600, 800, 1000, 1200};
    for (int day = 0; day < 7; ++day) {
        CloseFreeCoins(*driver);
        Run(*driver, "tap dailyBounsBtn");
        Run(*driver, "wait 2");
        Run(*driver, "tap day." + std::to_string(day + 1));
        Run(*driver, "wait 4");
        Run(*driver, "tap collect");
        expected += week[day];
        if (day % 2 == 1) {
            Run(*driver, "wait 0.5");
            KillAndLaunch(driver);
        } else {
            Run(*driver, "wait 4");
        }
        EXPECT_EQ(Coins(*driver), expected) << "day " << day + 1;
        EXPECT_EQ(test::OwedInStore(*driver), 0);
        Run(*driver, "clock 86400");
        ++daysGone;
        Run(*driver, "wait 1");
    }
}

// Twelve spins: the day's free one, then eleven paid by watched videos. Each payout is cut short
// by a kill at another step (while the wheel turns, on the prize page, while the coins fly) or
// runs to its end; whatever happens, each prize reaches the balance once.
// While the countdown runs the free-coin dialog offers only its close button; on a tall or small
// window that button stays on the screen, or the lobby would be shut behind the dialog.
// A minute after collecting, the lobby button and the dialog it opens both count a minute off
// the four hours, the dialog reading the wall clock afresh.
TEST_F(RewardJourney, TheFreeCoinButtonAndItsDialogShowTheSameTimeLeft) {
    std::unique_ptr<Driver> driver = Launch();
    ASSERT_TRUE(driver);
    ToLobby(*driver);
    CloseFreeCoins(*driver);
    CollectFreeCoins(*driver);
    ASSERT_TRUE(driver->Execute("screen")["dialogs"].empty());
    Run(*driver, "wait 60");
    Run(*driver, "tap freeCoinBtn");
    Run(*driver, "until countDownText 5");
    const nlohmann::json screen = Run(*driver, "screen");
    std::string onButton, inDialog;
    for (const nlohmann::json& text : screen["texts"]) {
        const std::string name = text["name"];
        if (name.ends_with("freeCoinBtnSlot/countDown/label")) onButton = text["text"];
        if (name.ends_with("FreeCoinDialog/frame/countDownText")) inDialog = text["text"];
    }
    // Each counts whole seconds from its own reading of the clock, so they may stand a second apart.
    const auto seconds = [](const std::string& clock) {
        const std::string hms = clock.substr(clock.size() - 8);
        return std::stoi(hms.substr(0, 2)) * 3600 + std::stoi(hms.substr(3, 2)) * 60 +
               std::stoi(hms.substr(6, 2));
    };
    ASSERT_EQ(onButton.size(), 8u) << onButton;
    ASSERT_TRUE(inDialog.starts_with("More in ")) << inDialog;
    EXPECT_TRUE(onButton.starts_with("03:58:")) << onButton;
    EXPECT_LE(std::abs(seconds(inDialog) - seconds(onButton)), 1) << onButton << " against " << inDialog;
}

TEST_F(RewardJourney, TheFreeCoinDialogClosesOnEveryWindowWhileItCountsDown) {
    std::unique_ptr<Driver> driver = Launch();
    ASSERT_TRUE(driver);
    ToLobby(*driver);
    CollectFreeCoins(*driver);
    ASSERT_TRUE(driver->Execute("screen")["dialogs"].empty());
    for (const char* size : {"1080 1920", "800 600", "1024 768", "2560 1440"}) {
        SCOPED_TRACE(size);
        Run(*driver, std::string("resize ") + size);
        Run(*driver, "tap freeCoinBtn");
        Run(*driver, "until defaultCloseBtn 5");
        Run(*driver, "wait 1");  // the dialog grows to its size
        const nlohmann::json screen = Run(*driver, "screen");
        const auto& controls = screen["controls"];
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [](const nlohmann::json& c) {
            return c["name"].get<std::string>().ends_with("FreeCoinDialog/frame/defaultCloseBtn");
        })) << screen["controls"].dump();
        Run(*driver, "tap defaultCloseBtn");
        Run(*driver, "wait 1");
        EXPECT_TRUE(driver->Execute("screen")["dialogs"].empty());
    }
}

// The balance a reward dialog counts up lies over the lobby's own counter on every window shape,
// so that one counter shows, lifted above the dim; the dialogs' canvas fits a narrower design than
// the lobby's, so on 4:3 and portrait windows the same units land elsewhere.
TEST_F(RewardJourney, ARewardDialogsBalanceLiesOverTheLobbysCounter) {
    const auto rectOf = [](const nlohmann::json& screen, const std::string& suffix) {
        for (const auto& text : screen["texts"])
            if (text["name"].get<std::string>().ends_with(suffix)) return text["rect"];
        return nlohmann::json();
    };
    for (const char* size : {"1440 1080", "1920 1080", "1080 1920"}) {
        SCOPED_TRACE(size);
        test::ScratchFolder fresh;
        LaunchOptions options;
        options.dataDir = fresh.Path().string();
        options.seed = 11;
        options.now = "2026-01-05T10:00:00";
        std::string error;
        std::unique_ptr<Driver> driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
        Run(*driver, std::string("resize ") + size);
        ToLobby(*driver);

        Run(*driver, "tap freeCoinBtn");
        Run(*driver, "until collectBtn 5");
        Run(*driver, "tap collectBtn");
        Run(*driver, "wait 0.7");
        nlohmann::json screen = Run(*driver, "screen");
        const nlohmann::json lobby = rectOf(screen, "HomeScene/topBar/coinCountView/coinCountTxt");
        ASSERT_FALSE(lobby.is_null());
        EXPECT_EQ(rectOf(screen, "FreeCoinDialog/topRightObj/coinCountTxt"), lobby) << "free coins";
        Run(*driver, "wait 4");

        Run(*driver, "tap dailyBounsBtn");
        Run(*driver, "wait 2");
        Run(*driver, "tap day.1");
        Run(*driver, "wait 4");
        Run(*driver, "tap collect");
        Run(*driver, "wait 0.7");
        screen = Run(*driver, "screen");
        EXPECT_EQ(rectOf(screen, "DailyRewardDialog/topBar/coinNums"), lobby) << "daily bonus";
    }
}

TEST_F(RewardJourney, TwelveSpinsPayEveryPrizeOnceWhereverTheGameIsKilled) {
    long long expected = 500 - kFirstTableBet;
    std::unique_ptr<Driver> driver = Launch();
    ASSERT_TRUE(driver);
    ToLobby(*driver);
    const char* kills[] = {"spinning", "page", "flight", "none"};
    for (int spin = 0; spin < 12; ++spin) {
        Run(*driver, "tap luckyWheelBtn");
        Run(*driver, "wait 2");
        Run(*driver, "tap spinBtn");
        if (spin > 0) {  // a house card stands in for the video; it pays once its countdown ends
            Run(*driver, "wait 6");
            Run(*driver, "tap continueBtn");
        }
        Run(*driver, "wait 1");
        const long long prize = test::OwedInStore(*driver);
        ASSERT_GT(prize, 0) << "spin " << spin + 1;
        expected += prize;
        const std::string kill = kills[spin % 4];
        if (kill != "spinning") {
            Run(*driver, "wait 6");
            if (kill != "page") {
                Run(*driver, "tap collectBtn");
                Run(*driver, kill == "flight" ? "wait 0.5" : "wait 4");
            }
        }
        if (kill == "none") {
            EXPECT_EQ(Coins(*driver), expected) << "spin " << spin + 1;
            Run(*driver, "tap defaultCloseBtn");
            Run(*driver, "wait 1");
            continue;
        }
        KillAndLaunch(driver);
        EXPECT_EQ(Coins(*driver), expected) << "spin " << spin + 1 << ", killed while " << kill;
        EXPECT_EQ(test::OwedInStore(*driver), 0);
        CloseFreeCoins(*driver);
    }
    EXPECT_EQ(expected, 500 - kFirstTableBet + 3000 + 3 * 1000 + 3 * 500 + 2 * 200 + 3 * 100)
        << "each sector once";
}

// The menu's privacy page and feedback mail reach the device's opener.
TEST_F(RewardJourney, TheMenusLinksReachTheDevice) {
    std::vector<std::string> opened;
    host::Opener::SetLauncher([&](const std::string& address, std::string*) {
        opened.push_back(address);
        return true;
    });
    auto driver = Launch();
    ASSERT_TRUE(driver);
    ToLobby(*driver);
    Run(*driver, "tap menuBtn");
    Run(*driver, "wait 1");
    Run(*driver, "tap privacyBtn");
    Run(*driver, "tap contactUsBtn");
    host::Opener::SetLauncher(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].starts_with("file://") && opened[0].ends_with("privacy.html")) << opened[0];
    EXPECT_EQ(opened[1], "mailto:feedback@pikora.example.invalid?subject=Pikora%20Feedback&body=");
}

// When the device opens nothing, the privacy page and the feedback mail say nothing of rating,
// while the store's rating page still gives its notice.
TEST_F(RewardJourney, ALinkThatDoesNotOpenGivesOnlyTheRatingItsNotice) {
    host::Opener::SetLauncher([](const std::string&, std::string*) { return false; });
    auto driver = Launch();
    ASSERT_TRUE(driver);
    ToLobby(*driver);
    auto shown = [&] {
        const nlohmann::json screen = Run(*driver, "screen");
        for (const nlohmann::json& text : screen["texts"])
            if (text.value("text", "") == "Rating isn’t available in this version.") return true;
        return false;
    };
    Run(*driver, "tap menuBtn");
    Run(*driver, "wait 1");
    for (const char* link : {"privacyBtn", "contactUsBtn"}) {
        Run(*driver, std::string("tap ") + link);
        Run(*driver, "wait 0.5");
        EXPECT_FALSE(shown()) << link;
    }
    Run(*driver, "tap settingsBtn");
    Run(*driver, "until SettingDialog/frame/ratingBtn 5");
    Run(*driver, "tap SettingDialog/frame/privacyBtn");
    Run(*driver, "wait 0.5");
    EXPECT_FALSE(shown()) << "the settings' privacy page";
    Run(*driver, "tap SettingDialog/frame/ratingBtn");
    Run(*driver, "wait 0.5");
    EXPECT_TRUE(shown()) << "the rating page";
    host::Opener::SetLauncher(nullptr);
}

}  // namespace
}  // namespace pk
