// The home dialogs in a right-to-left language: words start on the right, figures keep the side
// they have in every language.
#include <gtest/gtest.h>

#include <string>

#include "home/HomeDialogFixture.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Label.h"

namespace pk::test {
namespace {

class ReadingSideTest : public HomeDialogTest {
  protected:
    void SetUp() override {
        HomeDialogTest::SetUp();
        host = &scene->AddRoot("Host");
        host->AddComponent<CanvasScaler>();
        host->AddComponent<Canvas>();
    }
    void TearDown() override {
        TextLanguage::SetCurrent("en");
        HomeDialogTest::TearDown();
    }
    // Builds the dialog's nodes in `language`, as a switch of language and a reopening would.
    Node& Build(const std::string& dialog, const std::string& language) {
        TextLanguage::SetCurrent(language);
        Node* node = NodeTemplates::Instantiate(dialog, *host);
        EXPECT_NE(node, nullptr) << dialog;
        return *node;
    }
    static const Label& LabelAt(const Node& dialog, const std::string& tail) {
        const Node* node = dialog.FindByTail(tail);
        EXPECT_NE(node, nullptr) << tail;
        return *node->GetComponent<Label>();
    }
    static float CentreX(const Node& node) {
        const auto corners = node.WorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    }
    Node* host = nullptr;
};

TEST_F(ReadingSideTest, WordsStartOnTheReadingSideAndFiguresStayPut) {
    const struct {
        const char* dialog;
        const char* label;
        TextAlign english, arabic;
    } cases[] = {
        {"SettingDialog", "bgmToggleRow/label", TextAlign::Left, TextAlign::Right},
        {"SettingDialog", "bgmToggleRow/checkTxt", TextAlign::Right, TextAlign::Left},
        {"StatisticDialog", "totalGameWinsRow/label", TextAlign::Left, TextAlign::Right},
        {"StatisticDialog", "totalGameWinsRow/totalGameWins", TextAlign::Right, TextAlign::Left},
        {"RulesDialog", "page1/bodyTxt", TextAlign::UpperLeft, TextAlign::UpperRight},
        {"LevelExpDialog", "itemRow0/itemNameTxt", TextAlign::Left, TextAlign::Right},
        {"LevelExpDialog", "expBar/levelTxt", TextAlign::Left, TextAlign::Right},
        {"SettlementDialog", "prize/prizeCaption", TextAlign::Left, TextAlign::Right},
        {"SettlementDialog", "prize/expCaption", TextAlign::Left, TextAlign::Right},
        // The prize reads coin, then amount, in every language.
        {"SettlementDialog", "prize/rewardCoinTxt", TextAlign::Left, TextAlign::Left},
    };
    for (const char* language : {"en", "ar", "ur"}) {
        const bool rtl = TextLanguage::IsRightToLeft(language);
        for (const auto& c : cases) {
            const Node& dialog = Build(c.dialog, language);
            EXPECT_EQ(LabelAt(dialog, c.label).Style().align, rtl ? c.arabic : c.english)
                << language << ": " << c.dialog << " " << c.label;
        }
    }
}

// Rows whose parts follow the reading order: from the left in English, from the right in Arabic.
// A setting's row reads name, state, switch; the statistics' tabs start with quick matches.
TEST_F(ReadingSideTest, RowsRunFromTheReadingSide) {
    const struct {
        const char* dialog;
        const char* parts[3];
    } rows[] = {
        {"SettingDialog", {"soundToggleRow/label", "soundToggleRow/checkTxt", "soundToggleRow/soundToggle"}},
        {"StatisticDialog", {"tabs.tab0", "tabs.tab1", "tabs.tab2"}},
    };
    for (const char* language : {"en", "ar"}) {
        const float reading = TextLanguage::IsRightToLeft(language) ? -1.0f : 1.0f;
        for (const auto& row : rows) {
            const Node& dialog = Build(row.dialog, language);
            Frames(1);
            for (int i = 0; i < 2; ++i)
                EXPECT_LT(reading * CentreX(*dialog.FindByTail(row.parts[i])),
                          reading * CentreX(*dialog.FindByTail(row.parts[i + 1])))
                    << language << ": " << row.dialog << " " << row.parts[i];
        }
    }
}

}  // namespace
}  // namespace pk::test
