/*
 * Opens the avatar dialog on the home dialog fixture, works its buttons and name field directly,
 * and checks what ends up in GameData and how many change events were sent. The listeners
 * registered in SetUp count those events in `changes`. The last test needs no dialog and checks
 * the name cleaning rule by itself.
 */
#include <gtest/gtest.h>

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "home/HomeDialogFixture.h"
#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/PlayerNameRule.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "services/ExperimentCohorts.h"

namespace pk {
namespace {

struct Changes {
    int avatar = 0, name = 0;
    void Avatar(const AvatarChangeEvt&) { ++avatar; }
    void Name(const PlayerNameChangeEvt&) { ++name; }
};

class AvatarDialogTest : public test::HomeDialogTest {
  protected:
    void SetUp() override {
        HomeDialogTest::SetUp();
        EventBusEx::Instance().AddListener(&changes, &Changes::Avatar);
        EventBusEx::Instance().AddListener(&changes, &Changes::Name);
    }
    // The bus is a singleton that outlives the fixture and was given a pointer to `changes`, so
    // both listeners must go before the fixture does.
    void TearDown() override {
        EventBusEx::Instance().RemoveListener(&changes, &Changes::Avatar);
        EventBusEx::Instance().RemoveListener(&changes, &Changes::Name);
        HomeDialogTest::TearDown();
    }
    Changes changes;
};

// The new theme's cohort walks all 24 portraits, a player outside it the first 17.
TEST_F(AvatarDialogTest, PreviousAndNextWrapAroundTheCohortsList) {
    for (const bool newTheme : {true, false}) {
        SCOPED_TRACE(newTheme ? "new theme" : "old theme");
        GameThemeStrategy::isNewThemeUser = newTheme;
        // The fixture lives through both passes, so the counts start again for each one.
        changes = {};
        GameData::Instance().SetPlayerAvatar("B1");
        AvatarDialog* dialog = Open<AvatarDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->AvatarIndex(), 0);
        dialog->preBtn->onClick.Invoke();
        // One step back from 0 lands on the last portrait, 24 - 1 = 23 or 17 - 1 = 16. Two steps
        // forward then pass 0 and stop at 1, which is "G1".
        EXPECT_EQ(dialog->AvatarIndex(), newTheme ? 23 : 16);
        dialog->nextBtn->onClick.Invoke();
        dialog->nextBtn->onClick.Invoke();
        EXPECT_EQ(dialog->AvatarIndex(), 1);
        dialog->chooseBtn->onClick.Invoke();
        EXPECT_EQ(GameData::Instance().PlayerAvatar(), "G1");
        EXPECT_EQ(changes.avatar, 1);
        Frames(30);
    }
    // The flag is static and would otherwise carry over into later tests.
    GameThemeStrategy::isNewThemeUser = false;
}

// An avatar that is not among the portraits (an older save) stays when Choose is tapped at once.
TEST_F(AvatarDialogTest, ChooseWithNoPortraitShownKeepsTheCurrentAvatar) {
    GameData::Instance().SetPlayerAvatar("B42");
    AvatarDialog* dialog = Open<AvatarDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->AvatarIndex(), -1);
    dialog->chooseBtn->onClick.Invoke();
    EXPECT_EQ(GameData::Instance().PlayerAvatar(), "B42");
    // The change event is sent even though the avatar stayed the same.
    EXPECT_EQ(changes.avatar, 1);
    Frames(30);
    dialog = Open<AvatarDialog>();
    ASSERT_NE(dialog, nullptr);
    // Next moves from -1 to index 0, the portrait "B1".
    dialog->nextBtn->onClick.Invoke();
    dialog->chooseBtn->onClick.Invoke();
    EXPECT_EQ(GameData::Instance().PlayerAvatar(), "B1");
}

TEST_F(AvatarDialogTest, TheNameFieldShowsAndStoresPlainText) {
    GameData::Instance().SetPlayerName("<b>Ann</b> {0}");
    AvatarDialog* dialog = Open<AvatarDialog>();
    ASSERT_NE(dialog, nullptr);
    InputField& field = *dialog->nameInputField;
    // With rich text off the tags appear as typed letters instead of styling the name.
    EXPECT_FALSE(field.textLabel->RichText());
    EXPECT_EQ(field.Text(), "<b>Ann</b> {0}");
    EXPECT_EQ(field.CharacterLimit(), PlayerNameRule::kMaxLength);
    // Only the outer spaces are trimmed; tags, braces and the accented letter are stored as typed.
    dialog->OnNameEdited("  <b>Zoë</b> {1} ");
    EXPECT_EQ(GameData::Instance().PlayerName(), "<b>Zoë</b> {1}");
    EXPECT_EQ(changes.name, 1);
}

TEST_F(AvatarDialogTest, ABlankNameIsRefusedAndTheOldOneStays) {
    GameData::Instance().SetPlayerName("Ann");
    AvatarDialog* dialog = Open<AvatarDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnNameEdited("   ");
    EXPECT_EQ(GameData::Instance().PlayerName(), "Ann");
    // The field is put back to the stored name too, and no event is sent.
    EXPECT_EQ(dialog->nameInputField->Text(), "Ann");
    EXPECT_EQ(changes.name, 0);
}

TEST(PlayerNameRule, CleansWhatWasTyped) {
    struct Case {
        std::string typed;
        std::optional<std::string> stored;
    };
    // Control characters and bytes that are not valid UTF-8 are dropped, and nullopt means that
    // nothing was left. The alphabet is cut to 16 letters. The Hindi name is cut at 16 code
    // points, vowel signs counted singly; the sixteenth is a space, which is trimmed, so 15
    // remain. The last literal is split because the hex escape would otherwise swallow the b of
    // "byte".
    for (const Case& c : std::vector<Case>{
             {"Ann", "Ann"},
             {"  Ann  ", "Ann"},
             {"", std::nullopt},
             {" \t\n ", std::nullopt},
             {"An\nn\x7f", "Ann"},
             {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOP"},
             {"अनन्या शर्मा और मित्र गण", "अनन्या शर्मा और"},
             {"bad\xff\xfe"
              "byte",
              "badbyte"},
         }) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(PlayerNameRule::Clean(c.typed), c.stored);
    }
}

}  // namespace
}  // namespace pk
