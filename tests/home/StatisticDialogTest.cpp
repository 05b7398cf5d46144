/*
 * Checks the statistics dialog: how stored counts become figures, how tabs choose the rows shown,
 * and how name and portrait are changed. The figures are composed from the key-value store under
 * the current locale and text language, so a test sets those up before it opens the dialog.
 * Changes to the name or portrait go to GameData, and events on the bus tell other listeners.
 */
#include <gtest/gtest.h>

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "home/HomeDialogFixture.h"
#include "home/dialogs/StatisticDialog.h"
#include "platform/core/Locale.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace pk {
namespace {

// The texts below are those of a device that writes a decimal point, unless a case says otherwise.
class StatisticDialogTest : public test::HomeDialogTest {
  protected:
    void SetUp() override {
        // Set before the base fixture and undone after it, so that the whole life of the home
        // scene has the same number format.
        Locale::SetCurrent("en_US");
        HomeDialogTest::SetUp();
    }
    void TearDown() override {
        HomeDialogTest::TearDown();
        Locale::UseEnvironment();
    }
    static void Set(const char* key, int value) { KeyValueStore::Main().SetInt(key, value); }
    static std::string Text(const Weak<Label>& label) { return label->Text(); }
    // A row is hidden through the label's parent node, so the label's own flag would not tell.
    // Only the parent's own flag is read, not those above it.
    static bool RowShown(const Weak<Label>& label) { return label->GetNode().Parent()->ActiveSelf(); }
};

TEST_F(StatisticDialogTest, ANewPlayerSeesGuestAndDashes) {
    StatisticDialog* dialog =
        Open<StatisticDialog>([](StatisticDialog& d) { d.SetPlayerStatistic(nullptr); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Text(dialog->nameTxt), "GUEST");
    // Rich text is off for the name, so tags typed by a player are shown as characters.
    EXPECT_FALSE(dialog->nameTxt->RichText());
    EXPECT_EQ(Text(dialog->coinCountTxt), "500");
    // With no matches a ratio has nothing to divide by and shows a dash, while the highest score
    // shows 0.0.
    EXPECT_EQ(Text(dialog->totalLast5), "-");
    EXPECT_EQ(Text(dialog->totalGameWins), "-");
    EXPECT_EQ(Text(dialog->totalBidMet), "-");
    EXPECT_EQ(Text(dialog->totalHighestScore), "0.0");
    EXPECT_EQ(Text(dialog->spadeMode), GameBehaviour::Language("QUICK"));
}

// The rows of one match length follow the tabs; the rank tab keeps the length chosen last.
TEST_F(StatisticDialogTest, TheTabsChooseTheLengthShown) {
    Set("GameCount.Round3", 4);
    Set("GameWin.Round3", 1);
    Set("GameCount.Round5", 2);
    Set("GameWin.Round5", 2);
    StatisticDialog* dialog = Open<StatisticDialog>();
    ASSERT_NE(dialog, nullptr);
    // One length against the total: 1 of 4 three-round wins is 25%, and both lengths together make
    // 3 of 6, or 50%.
    EXPECT_EQ(Text(dialog->commonWinRatio), "1(25.00%)");
    EXPECT_EQ(Text(dialog->totalGameWins), "3(50.00%)");
    dialog->partner->SetIsOn(true);
    EXPECT_EQ(dialog->mode, Game::NorvaneMode::Round5);
    EXPECT_EQ(Text(dialog->commonWinRatio), "2(100.00%)");
    EXPECT_EQ(Text(dialog->spadeMode), GameBehaviour::Language("CLASSIC"));
    // The rank tab changes the heading and swaps the score rows for rank rows, but leaves the mode
    // at Round5, so the ratio stays 2(100.00%).
    dialog->competition->SetIsOn(true);
    EXPECT_EQ(Text(dialog->spadeMode), GameBehaviour::Language("RANK"));
    EXPECT_EQ(Text(dialog->commonWinRatio), "2(100.00%)");
    EXPECT_FALSE(RowShown(dialog->normalHighestScore));
    EXPECT_TRUE(RowShown(dialog->rankHighestRank));
    EXPECT_EQ(Text(dialog->rankHighestRank), "-");
    dialog->solo->SetIsOn(true);
    EXPECT_TRUE(RowShown(dialog->normalAvgScore));
    EXPECT_FALSE(RowShown(dialog->rankCurrentRank));
}

// In a right-to-left language a figure keeps its parentheses on its own side.
TEST_F(StatisticDialogTest, AFigureReadsLeftToRightInArabic) {
    Set("GameCount.Round3", 4);
    Set("GameWin.Round3", 1);
    const std::string before = TextLanguage::Current();
    TextLanguage::SetCurrent("ar");
    StatisticDialog* dialog = Open<StatisticDialog>();
    // The texts are composed while the dialog opens, so the language is needed only until then. It
    // is put back before the ASSERT, which would leave the test early on failure.
    TextLanguage::SetCurrent(before);
    ASSERT_NE(dialog, nullptr);
    // U+200E is the invisible left-to-right mark; one at each end keeps the digits and parentheses
    // in order within right-to-left text.
    EXPECT_EQ(Text(dialog->commonWinRatio), "\u200E1(25.00%)\u200E");
    EXPECT_EQ(Text(dialog->totalHighestScore), "\u200E0.0\u200E");
}

TEST_F(StatisticDialogTest, TheLastFiveAreColoured) {
    EXPECT_EQ(StatisticDialog::ColourLast5("-"), "-");
    // Each letter gets a colour tag of its own. Only the tags' form and order are checked, so the
    // colours themselves can change freely.
    const std::string coloured = StatisticDialog::ColourLast5("WL");
    EXPECT_EQ(coloured.find("<color=#"), 0u);
    EXPECT_NE(coloured.find(">W</color><color=#"), std::string::npos);
    EXPECT_NE(coloured.find(">L</color>"), std::string::npos);
}

// The balance, the shares and the scores are written by the device's culture, as the coin counter
// and the score dialog write theirs.
TEST_F(StatisticDialogTest, EveryFigureFollowsTheDevicesCulture) {
    struct Case {
        const char* locale;
        const char* balance;
        const char* share;
        const char* best;
    };
    // 2 of 3 gives 66.666..., which rounds to 66.67 before the locale picks the decimal sign.
    Set("GameCount.Round3", 3);
    Set("GameWin.Round3", 2);
    // The score is stored as text with a point whatever the locale; only the display turns 6.3
    // into 6,3.
    KeyValueStore::Main().SetText("MaxScoreKey.Round3", "6.3");
    // The French grouping sign is U+202F, a narrow no-break space. The Hindi case expects groups
    // of three digits, not the Indian 12,34,567.
    for (const Case& c :
         {Case{"en_US", "1,234,567", "2(66.67%)", "6.3"}, Case{"de_DE", "1.234.567", "2(66,67%)", "6,3"},
          Case{"hi_IN", "1,234,567", "2(66.67%)", "6.3"},
          Case{"fr_FR", "1\u202F234\u202F567", "2(66,67%)", "6,3"}}) {
        Locale::SetCurrent(c.locale);
        GameData::Instance().SetCoinCount(1234567);
        StatisticDialog* dialog = Open<StatisticDialog>();
        ASSERT_NE(dialog, nullptr) << c.locale;
        EXPECT_EQ(Text(dialog->coinCountTxt), c.balance) << c.locale;
        EXPECT_EQ(Text(dialog->commonWinRatio), c.share) << c.locale;
        EXPECT_EQ(Text(dialog->normalHighestScore), c.best) << c.locale;
        // The dialog must be gone before the next round, so that Open builds a new one and
        // composes its texts under the next locale.
        dialog->Dismiss();
        RunSeconds(1);
    }
}

TEST_F(StatisticDialogTest, RenamingStoresPlainTextAndEveryListenerHears) {
    StatisticDialog* dialog = Open<StatisticDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnChangeName();
    EXPECT_FALSE(dialog->nameTxt->GetNode().ActiveSelf());
    EXPECT_TRUE(dialog->nameInput->GetNode().ActiveSelf());
    // Committing the name stores it unchanged, tags included, and brings the label back in place
    // of the input.
    dialog->OnNameChanged("<i>Kim</i>");
    EXPECT_EQ(GameData::Instance().PlayerName(), "<i>Kim</i>");
    EXPECT_EQ(Text(dialog->nameTxt), "<i>Kim</i>");
    EXPECT_TRUE(dialog->nameTxt->GetNode().ActiveSelf());
    // A name changed elsewhere shows here too.
    GameData::Instance().SetPlayerName("Lee");
    // Storing the name is not what refreshes the label here: the dialog listens for this event,
    // which the test sends itself.
    EventBusEx::Instance().Dispatch(PlayerNameChangeEvt{});
    EXPECT_EQ(Text(dialog->nameTxt), "Lee");
}

TEST_F(StatisticDialogTest, ThePickerMarksTheCurrentPortraitAndStoresTheOneTapped) {
    GameData::Instance().SetPlayerAvatar("B2");
    StatisticDialog* dialog = Open<StatisticDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->avatars.size(), 24u);
    // A portrait is stored by name but selected by index: "B2" is index 2 here, and index 5 below
    // is stored as "G3".
    EXPECT_EQ(dialog->CurSelectedAvatar(), 2);
    dialog->avatarBtn->onClick.Invoke();
    RunSeconds(0.4f);
    EXPECT_TRUE(dialog->avatarPanel->ActiveSelf());
    int heard = 0;
    // Counts portrait events through a pointer to a local variable. It is taken off the bus right
    // after the tap, before it goes out of scope.
    struct Probe {
        int* count;
        void On(const AvatarChangeEvt&) { ++*count; }
    } probe{&heard};
    EventBusEx::Instance().AddListener(&probe, &Probe::On);
    dialog->avatars[5]->onClick.Invoke();
    EventBusEx::Instance().RemoveListener(&probe, &Probe::On);
    EXPECT_EQ(GameData::Instance().PlayerAvatar(), "G3");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(dialog->CurSelectedAvatar(), 5);
    // The marker has to leave the old portrait as well as appear on the new one.
    EXPECT_FALSE(dialog->avatars[2]->GetNode().Find("Select")->ActiveSelf());
    EXPECT_TRUE(dialog->avatars[5]->GetNode().Find("Select")->ActiveSelf());
    // Choosing a portrait also closes the picker, which like its opening takes a moment to finish.
    RunSeconds(0.4f);
    EXPECT_FALSE(dialog->avatarPanel->ActiveSelf());
}

}  // namespace
}  // namespace pk
