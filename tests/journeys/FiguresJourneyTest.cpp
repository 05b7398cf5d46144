// The figures a player reads on his way through a match, in one number culture: the lobby's
// balance and the profile's, the score dialog's round results and totals, and the statistics that
// the match leaves behind. Each is written by the device's culture, so German separates tenths
// with a comma and groups thousands with a point wherever they show.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/drive/Driver.h"
#include "platform/ScratchFolder.h"
#include "platform/core/Locale.h"

namespace pk {
namespace {

using nlohmann::json;

constexpr const char* kHome = "HomeCanvas/HomeScene/background";
constexpr const char* kBalance = "1234567";

struct Figures {
    const char* locale;
    const char* decimal;  // as a pattern
    const char* grouped;  // the balance above
};

class FiguresJourney : public testing::TestWithParam<Figures> {
  protected:
    void TearDown() override { Locale::UseEnvironment(); }

    std::unique_ptr<Driver> Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 7;
        options.now = "2026-01-05T10:00:00";
        options.locale = GetParam().locale;
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    static json Run(Driver& driver, const std::string& line) {
        json answer = driver.Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump().substr(0, 400);
        return answer;
    }
    // The texts shown whose path ends in `tail`, in screen order, without the marks that keep a
    // figure left to right in Arabic.
    static std::vector<std::string> Texts(Driver& driver, const std::string& tail) {
        std::vector<std::string> found;
        const json screen = driver.Execute("screen");
        for (const json& text : screen["texts"]) {
            const std::string name = text["name"];
            if (!name.ends_with("/" + tail)) continue;
            std::string shown = text["text"];
            for (std::size_t at; (at = shown.find("\u200E")) != std::string::npos;) shown.erase(at, 3);
            found.push_back(shown);
        }
        return found;
    }
    static std::string Text(Driver& driver, const std::string& tail) {
        const std::vector<std::string> found = Texts(driver, tail);
        EXPECT_EQ(found.size(), 1u) << tail;
        return found.empty() ? "" : found.front();
    }
    static void CloseFreeCoins(Driver& driver) {
        const json dialogs = driver.Execute("screen")["dialogs"];
        if (std::find(dialogs.begin(), dialogs.end(), "FreeCoinDialog") == dialogs.end()) return;
        Run(driver, "tap FreeCoinDialog/frame/defaultCloseBtn");
        Run(driver, "wait 1");
    }
    static void OpenProfile(Driver& driver) {
        CloseFreeCoins(driver);
        Run(driver, "tap avatarBtn");
        Run(driver, "wait 1");
    }
    // `shape` with D standing for the culture's decimal separator.
    void ExpectShape(const std::string& shown, const std::string& shape, const std::string& what) const {
        std::string pattern;
        for (char c : shape) pattern += c == 'D' ? std::string(GetParam().decimal) : std::string(1, c);
        EXPECT_TRUE(std::regex_match(shown, std::regex(pattern)))
            << GetParam().locale << " " << what << ": \"" << shown << "\" is not " << pattern;
    }

    test::ScratchFolder folder;
};

TEST_P(FiguresJourney, EveryScreenWritesItsFiguresInTheDevicesCulture) {
    {
        auto first = Launch();
        ASSERT_TRUE(first);
        Run(*first, "set player_is_rookie int 0");
        Run(*first, std::string("set coin_count_long text ") + kBalance);
        Run(*first, "quit");
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    Run(*driver, std::string("until ") + kHome + " 10");
    Run(*driver, "wait 1");
    EXPECT_EQ(Text(*driver, "HomeScene/topBar/coinCountView/coinCountTxt"), GetParam().grouped);
    OpenProfile(*driver);
    EXPECT_EQ(Text(*driver, "StatisticDialog/frame/coinCountTxt"), GetParam().grouped);
    Run(*driver, "tap StatisticDialog/frame/defaultCloseBtn");
    Run(*driver, "wait 1");

    Run(*driver, "match 3 seed 3 stop-at score");
    Run(*driver, "wait 3");
    const std::vector<std::string> results = Texts(*driver, "roundLine0/playerScoreText");
    const std::vector<std::string> totals = Texts(*driver, "totalLine/soloPlayerTotalScore");
    ASSERT_EQ(results.size(), 4u);
    ASSERT_EQ(totals.size(), 4u);
    for (int slot = 0; slot < 4; ++slot) {
        ExpectShape(results[slot], "-?[0-9]+D[0-9]+", "round 1");
        ExpectShape(totals[slot], "-?[0-9]+D[0-9]", "total");
    }

    Run(*driver, "tap continueBtn");
    Run(*driver, "wait 2");
    Run(*driver, "match 3 seed 3 resume stop-at result");
    Run(*driver, "wait 8");
    Run(*driver, "tap exitBtn");
    Run(*driver, "wait 6");
    OpenProfile(*driver);
    const std::string balance = Text(*driver, "StatisticDialog/frame/coinCountTxt");
    EXPECT_EQ(balance, Text(*driver, "HomeScene/topBar/coinCountView/coinCountTxt"));
    EXPECT_NE(balance, GetParam().grouped) << "the bet was taken";
    ExpectShape(Text(*driver, "totalGameWins"), "[0-9]+\\([0-9]+D[0-9]{2}%\\)", "wins");
    ExpectShape(Text(*driver, "totalBidMet"), "[0-9]+\\([0-9]+D[0-9]{2}%\\)", "bids met");
    ExpectShape(Text(*driver, "commonBidMet"), "[0-9]+\\([0-9]+D[0-9]{2}%\\)", "bids met, 3 rounds");
    ExpectShape(Text(*driver, "totalHighestScore"), "[0-9]+D[0-9]", "best score");
    ExpectShape(Text(*driver, "normalAvgScore"), "-?[0-9]+D[0-9]{2}", "average score");
}

// A wheel with its other prizes won, so the daily spin lands on the biggest: the collect page's
// number reads as its sentence and the segment write the prize.
TEST_P(FiguresJourney, TheWheelWritesItsPrizeOneWay) {
    {
        auto first = Launch();
        ASSERT_TRUE(first);
        Run(*first, "set player_is_rookie int 0");
        Run(*first, "set Pikora.LuckyWheelWeight text 1,0,0,0,0,0,0,0,0,0,0,0,");
        Run(*first, "quit");
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    Run(*driver, std::string("until ") + kHome + " 10");
    Run(*driver, "wait 1");
    CloseFreeCoins(*driver);
    Run(*driver, "tap luckyWheelBtn");
    Run(*driver, "wait 2");
    const std::string segment = Texts(*driver, "rewardValue").at(0);
    Run(*driver, "tap spinBtn");
    Run(*driver, "wait 9");
    const std::string number = Text(*driver, "rewardNumTxt");
    EXPECT_EQ(number, segment);
    EXPECT_NE(Text(*driver, "prizeTxt").find(number), std::string::npos) << number;
}

INSTANTIATE_TEST_SUITE_P(FourCultures, FiguresJourney,
                         testing::Values(Figures{"en_US", "\\.", "1,234,567"},
                                         Figures{"de_DE", ",", "1.234.567"},
                                         Figures{"hi_IN", "\\.", "1,234,567"},
                                         Figures{"ar_SA", "\\.", "1,234,567"}),
                         [](const testing::TestParamInfo<Figures>& param) {
                             return std::string(param.param.locale).substr(0, 2);
                         });

}  // namespace
}  // namespace pk
