/*
 * Covers small home dialogs whose result arrives only after they have closed, plus the country
 * check. A test opens a dialog, clicks, lets time run until it has gone and then looks at the
 * answer or the balance. Values such as the reward are set by a function passed to Open, in time
 * for the texts to show them.
 */
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "home/HomeDialogFixture.h"
#include "home/dialogs/GetCoinDialog.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/PigOrSheepUitls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

class SmallDialogsTest : public test::HomeDialogTest {};

TEST_F(SmallDialogsTest, TheCoinOfferReportsTheAnswerOnceTheDialogIsGone) {
    std::vector<bool> answers;
    // Starts as true so that the check below fails if the callback never runs.
    bool openWhenAnswered = true;
    const auto configure = [&](GetCoinDialog& d) {
        d.rewardCoinCount = 250;
        d.onWatchAction = [&](bool watch) {
            answers.push_back(watch);
            openWhenAnswered = BaseDialog::Opened<GetCoinDialog>() != nullptr;
        };
    };
    GetCoinDialog* dialog = Open<GetCoinDialog>(configure);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->msgTxt->Text(), GameBehaviour::LanFormat("get_coin_dialog_msg", 250));
    dialog->watchBtn->onClick.Invoke();
    // A second click while the dialog is closing must not give a second answer.
    dialog->watchBtn->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(openWhenAnswered);

    dialog = Open<GetCoinDialog>(configure);
    ASSERT_NE(dialog, nullptr);
    // Closing without watching still reports, as false. The list is kept from the first round, so
    // it now holds both answers.
    dialog->defaultCloseBtn->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(SmallDialogsTest, TheGiftAddsItsCoinsAfterTheDialogHasGone) {
    UpdateRewardDialog* dialog = Open<UpdateRewardDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->coinTxt->Text(), "500");
    dialog->collectBtn->onClick.Invoke();
    // The click alone pays nothing: the balance is still the starting 500, and the default gift of
    // 500 makes it 1000 once the dialog has gone.
    EXPECT_EQ(GameData::Instance().CoinCount(), 500);
    RunSeconds(1);
    EXPECT_EQ(GameData::Instance().CoinCount(), 1000);

    dialog = Open<UpdateRewardDialog>([](UpdateRewardDialog& d) { d.SetRewardCoinCount(40); });
    ASSERT_NE(dialog, nullptr);
    dialog->collectBtn->onClick.Invoke();
    // Paid twice, the gift of 40 would give 1080; the expected 1040 shows that the repeated click
    // is ignored.
    dialog->collectBtn->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(GameData::Instance().CoinCount(), 1040);
}

TEST_F(SmallDialogsTest, ComingSoonOpensTheMessage) {
    TipComingSoon::CommingSoon();
    Frames(2);
    MessageDialog* dialog = BaseDialog::Opened<MessageDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contentTxt->Text(), GameBehaviour::Language("comming_soon_msg"));
}

// Case does not matter, but the whole code must match: "PK" counts, while "pak" and "p" do not. An
// empty code falls on the false side as well.
TEST(PigOrSheep, TheCountryDecidesAndAMissingOneIsNoneOfTheList) {
    for (const auto& [code, sheep] : std::vector<std::pair<std::string, bool>>{{"pk", true},
                                                                               {"PK", true},
                                                                               {"Tr", true},
                                                                               {"in", false},
                                                                               {"de", false},
                                                                               {"", false},
                                                                               {"pak", false},
                                                                               {"p", false},
                                                                               {"1k", false}}) {
        EXPECT_EQ(PigOrSheepUitls::IsSheepPlace(code), sheep) << '"' << code << '"';
    }
}

}  // namespace
}  // namespace pk
