// Every screen and dialog in each of the twelve languages, looked at as the `screen` answer reports
// it: no text may be cut off, none may be a bare text key, and no control may reach past the window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "platform/ScratchFolder.h"
#include "platform/assets/AssetFolder.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

using nlohmann::json;

constexpr int kWidth = 1920, kHeight = 1080;

const json& TextTable() {
    static const json table = [] {
        std::ifstream in(AssetFolder::Path("texts/localization.json"));
        return json::parse(in);
    }();
    return table;
}

// A key shown as it stands: an English word that is both a key and its own English text is not.
bool IsRawKey(const std::string& shown, const std::string& language) {
    const json& table = TextTable();
    const auto entry = table.find(shown);
    return entry != table.end() && entry->value(language, std::string()) != shown;
}

// A card view of the human's hand: "card.<id>" on the hand's panel.
bool IsHandCard(const std::string& path) {
    const std::size_t leaf = path.rfind('/');
    const std::string name = leaf == std::string::npos ? path : path.substr(leaf + 1);
    return name.rfind("card.", 0) == 0 && path.find("/playerCardPanel/") != std::string::npos;
}

// The developer panels are no part of the player's game; they show raw card lists in Latin.
bool IsDeveloperPanel(const std::string& path) {
    return path.rfind("DevCanvas/", 0) == 0;
}

// The game's code of a locale's language: Indonesian is "in".
std::string LanguageOf(const std::string& locale) {
    const std::string code = locale.substr(0, 2);
    return code == "id" ? "in" : code;
}

class EveryScreenJourney : public testing::TestWithParam<const char*> {
  protected:
    std::unique_ptr<Driver> Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 5;
        options.now = "2026-01-05T10:00:00";
        options.locale = GetParam();
        options.width = kWidth;
        options.height = kHeight;
        options.dev = true;
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    json Run(Driver& driver, const std::string& line) {
        json answer = driver.Execute(line);
        EXPECT_TRUE(answer.value("ok", false))
            << GetParam() << ": " << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    // Looks at what is shown now and notes each fault under the screen's name.
    void Look(Driver& driver, const std::string& screenName) {
        const json screen = driver.Execute("screen");
        for (const json& text : screen["texts"]) {
            const std::string shown = text["text"];
            const std::string path = text["name"];
            if (IsDeveloperPanel(path)) continue;
            if (text["clipped"].get<bool>())
                faults.push_back(screenName + ": clipped \"" + shown + "\" in " +
                                 text["name"].get<std::string>());
            if (IsRawKey(shown, LanguageOf(GetParam())))
                faults.push_back(screenName + ": the raw key \"" + shown + "\" in " +
                                 text["name"].get<std::string>());
        }
        for (const json& control : screen["controls"]) {
            const json& r = control["rect"];
            const int x = r[0], y = r[1], w = r[2], h = r[3];
            // A held fan of cards dips below the window's lower edge by design; its cards are
            // still pressed on their shown part, so only the other three edges count for them.
            const bool heldCard = IsHandCard(control["name"].get<std::string>());
            if (x < 0 || y < 0 || x + w > kWidth || (y + h > kHeight && !heldCard))
                faults.push_back(screenName + ": " + control["name"].get<std::string>() +
                                 " reaches off the window " + r.dump());
        }
    }
    // The back key leaves dialogs open (at home it only asks to quit), so they are put away as
    // if answered.
    void CloseDialogs(Driver& driver) { Run(driver, "dialog close"); }

    test::ScratchFolder folder;
    std::vector<std::string> faults;
};

TEST_P(EveryScreenJourney, NoTextIsCutOffOrAKeyAndNoControlLeavesTheWindow) {
    {
        // A first start: the lesson offer, then the menu with its pointer.
        auto driver = Launch();
        ASSERT_TRUE(driver);
        Run(*driver, "until NewGuideDialog/cancelBtn 10");
        Run(*driver, "wait 1");
        Look(*driver, "lesson offer");
        Run(*driver, "tap NewGuideDialog/cancelBtn");
        Run(*driver, "until bgBtn 5");
        Look(*driver, "menu with the pointer");
        Run(*driver, "quit");
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    Run(*driver, "wait 4");
    Look(*driver, "home");
    CloseDialogs(*driver);
    Look(*driver, "home");
    // The widest name the profile takes, typed as a player types it, goes through every screen
    // that shows it.
    Run(*driver, "tap avatarBtn");
    Run(*driver, "until changeNameBtn 5");
    Run(*driver, "tap changeNameBtn");
    Run(*driver, "type WWWWWWWWWWWWWWWWWWWW");
    Run(*driver, "tap tabs.tab1");
    Look(*driver, "profile with the longest name");
    CloseDialogs(*driver);
    for (const char* name : {"SettingDialog",
                             "AvatarDialog",
                             "StatisticDialog",
                             "GetCoinDialog",
                             "RulesDialog",
                             "MessageDialog",
                             "UpdateRewardDialog",
                             "RtDialogHighStars",
                             "RtNormalDialog",
                             "FreeCoinDialog",
                             "DailyRewardDialog",
                             "LuckyWheelDialog",
                             "settlement",
                             "settlement-second",
                             "settlement-levelup",
                             "levelup",
                             "IncomePanel",
                             "UnlockPanel",
                             "SettlementAnimDialog",
                             "SpecialPointDialog",
                             "exit-question",
                             "resume-question",
                             "RewardedInterstitialAdDialog"}) {
        Run(*driver, std::string("dialog ") + name);
        Look(*driver, name);
        CloseDialogs(*driver);
    }
    Run(*driver, "menu home");
    Look(*driver, "side menu at home");
    Run(*driver, "menu game");
    Look(*driver, "side menu at the table");
    Run(*driver, "menu close");
    for (const char* stop :
         {"stop-at dealer", "stop-at bid", "stop-trick 1", "stop-at collect", "stop-at score"}) {
        Run(*driver, std::string("match 3 seed 5 ") + stop);
        Look(*driver, std::string("table ") + stop);
    }
    for (int step = 1; step <= 12; ++step) {
        Run(*driver, "lesson " + std::to_string(step));
        Look(*driver, "lesson step " + std::to_string(step));
    }
    Run(*driver, "lesson end");
    Look(*driver, "lesson end");

    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << GetParam() << ":" << report;
}

// The check itself: a caption made far too long for its box is reported, as drawn at the table.
TEST(EveryScreenJourneyCheck, ATextTooLongForItsBoxIsReportedClipped) {
    test::ScratchFolder folder;
    LaunchOptions options;
    options.dataDir = folder.Path().string();
    options.width = kWidth;
    options.height = kHeight;
    std::string error;
    auto driver = Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
    ASSERT_TRUE(driver->Execute("until NewGuideDialog/cancelBtn 10").value("ok", false));
    Node* node = driver->FindShown("lobbyButtons/luckyWheelBtnSlot/caption");
    ASSERT_TRUE(node);
    Label* caption = node->GetComponent<Label>();
    ASSERT_TRUE(caption);
    const auto clipped = [&] {
        const json screen = driver->Execute("screen");
        for (const json& text : screen["texts"])
            if (text["name"].get<std::string>() == node->Path()) return text["clipped"].get<bool>();
        ADD_FAILURE() << "not in the screen's texts: " << screen.dump().substr(0, 200);
        return false;
    };
    driver->RunFrames(2);
    EXPECT_FALSE(clipped());
    caption->SetText("Spin the lucky wheel once every day and win up to three thousand coins");
    driver->RunFrames(2);
    EXPECT_TRUE(clipped()) << caption->Text() << " " << caption->Clipped() << " " << node->Size().x << "x"
                           << node->Size().y << " " << caption->Style().minSize << " "
                           << caption->Style().wrap;
}

INSTANTIATE_TEST_SUITE_P(TwelveLanguages, EveryScreenJourney,
                         testing::Values("en_US", "de_DE", "es_ES", "fr_FR", "hi_IN", "id_ID", "it_IT",
                                         "pt_BR", "ar_SA", "bn_BD", "ur_PK", "ne_NP"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param).substr(0, 2);
                         });

}  // namespace
}  // namespace pk
