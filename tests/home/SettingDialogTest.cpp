/*
 * Checks the settings dialog between its switches, the stored keys and the event bus. Opening
 * reads the stored values into the switches without writing or raising anything. A tap goes
 * through the inner toggle to the dialog's handler, which stores the value and dispatches the
 * matching event, and the fixture counts that event. A value set from code also reaches the
 * toggle's listeners, but is neither stored nor announced.
 */
#include <gtest/gtest.h>

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "home/HomeDialogFixture.h"
#include "home/dialogs/GameToggle.h"
#include "home/dialogs/RulesDialog.h"
#include "home/dialogs/SettingDialog.h"
#include "model/Game.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace pk {
namespace {

// One counter for each kind of event. They only grow, so a sum of 0 proves that none of the four
// was heard.
struct Heard {
    int bgm = 0, sound = 0, leftHand = 0, suggest = 0;
    void Bgm(const BgmEvt&) { ++bgm; }
    void Sound(const SoundEffectEvt&) { ++sound; }
    void LeftHand(const LeftHandEvt&) { ++leftHand; }
    void Suggest(const SuggestBidEvt&) { ++suggest; }
};

class SettingDialogTest : public test::HomeDialogTest {
  protected:
    void SetUp() override {
        HomeDialogTest::SetUp();
        auto& bus = EventBusEx::Instance();
        bus.AddListener(&heard, &Heard::Bgm);
        bus.AddListener(&heard, &Heard::Sound);
        bus.AddListener(&heard, &Heard::LeftHand);
        bus.AddListener(&heard, &Heard::Suggest);
    }
    void TearDown() override {
        // The bus outlives the fixture and was given the address of heard, so the listeners must
        // come off before that member is destroyed.
        auto& bus = EventBusEx::Instance();
        bus.RemoveListener(&heard, &Heard::Bgm);
        bus.RemoveListener(&heard, &Heard::Sound);
        bus.RemoveListener(&heard, &Heard::LeftHand);
        bus.RemoveListener(&heard, &Heard::Suggest);
        HomeDialogTest::TearDown();
    }
    // Presses the inner toggle as a player would, so a disabled switch ignores it; SetCheck does
    // not have that limit.
    static void Tap(GameToggle& toggle) { toggle.toggle->Press(); }

    Heard heard;
};

TEST_F(SettingDialogTest, OpeningShowsTheStoredValuesAndWritesNothing) {
    // Both stored values are the opposite of the defaults, so the switches can only show them by
    // reading the store. Sound and bid suggestion have no key and show their default, on.
    KeyValueStore::Main().SetInt("bgm", 0);
    KeyValueStore::Main().SetInt("left_hand", 1);
    SettingDialog* dialog = Open<SettingDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->bgmToggle->Check());
    EXPECT_FALSE(dialog->bgmToggle->toggle->IsOn());
    EXPECT_TRUE(dialog->soundToggle->Check());
    EXPECT_TRUE(dialog->leftHandToggle->Check());
    EXPECT_TRUE(dialog->suggestBidToggle->Check());
    EXPECT_FALSE(KeyValueStore::Main().Has("sound_effect"));
    EXPECT_FALSE(KeyValueStore::Main().Has("suggest_bid"));
    EXPECT_EQ(heard.bgm + heard.sound + heard.leftHand + heard.suggest, 0);
    // The label of the state shown, and only it.
    EXPECT_FALSE(dialog->bgmToggle->checkTxt->GetNode().ActiveSelf());
    EXPECT_TRUE(dialog->bgmToggle->uncheckTxt->GetNode().ActiveSelf());
}

// Each switch: the key it writes and the event it raises, on every tap.
TEST_F(SettingDialogTest, EachTapWritesItsKeyAndRaisesItsEvent) {
    SettingDialog* dialog = Open<SettingDialog>();
    ASSERT_NE(dialog, nullptr);
    // The count member picks which Heard counter belongs to the switch. The before member is the
    // state shown with no key stored: 1 for three of the switches, 0 for the left hand.
    struct Case {
        GameToggle* toggle;
        const char* key;
        int Heard::*count;
        int before;
    };
    for (const Case& c : {Case{dialog->bgmToggle.Get(), "bgm", &Heard::bgm, 1},
                          Case{dialog->soundToggle.Get(), "sound_effect", &Heard::sound, 1},
                          Case{dialog->leftHandToggle.Get(), "left_hand", &Heard::leftHand, 0},
                          Case{dialog->suggestBidToggle.Get(), "suggest_bid", &Heard::suggest, 1}}) {
        SCOPED_TRACE(c.key);
        Tap(*c.toggle);
        // One tap flips the default, a second restores it: bgm goes 1, 0, 1 and left_hand 0, 1, 0.
        // The key is written both times, even when the value equals the default.
        EXPECT_EQ(KeyValueStore::Main().GetInt(c.key), 1 - c.before);
        EXPECT_EQ(heard.*c.count, 1);
        Tap(*c.toggle);
        EXPECT_EQ(KeyValueStore::Main().GetInt(c.key), c.before);
        EXPECT_EQ(heard.*c.count, 2);
        EXPECT_EQ(c.toggle->checkTxt->GetNode().ActiveSelf(), c.before == 1);
    }
}

TEST_F(SettingDialogTest, TheSameValueFromCodeCallsNothingAndADisabledSwitchIgnoresTaps) {
    SettingDialog* dialog = Open<SettingDialog>();
    ASSERT_NE(dialog, nullptr);
    GameToggle& sound = *dialog->soundToggle;
    int calls = 0;
    // Joins the dialog's own listener on the same toggle, so calls counts changes whether or not
    // they are stored.
    sound.onToggle.push_back([&](bool, bool) { ++calls; });
    // The switch is already on by default, so this is no change, and listeners are called only on
    // a change.
    sound.SetCheck(true, true);
    EXPECT_EQ(calls, 0);
    sound.SetToggleEnable(false);
    Tap(sound);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(KeyValueStore::Main().Has("sound_effect"));
    // Code still sets it, and a value from code writes nothing.
    sound.SetCheck(false, false);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(KeyValueStore::Main().Has("sound_effect"));
    EXPECT_EQ(heard.sound, 0);
}

TEST_F(SettingDialogTest, TheHandlersWithoutASwitchWriteTheirKeys) {
    SettingDialog* dialog = Open<SettingDialog>();
    ASSERT_NE(dialog, nullptr);
    // The first argument is the new value and the second says whether to store it. The chat
    // handler gets false there, so its key must stay absent.
    dialog->OnClickToPlay(true, true);
    dialog->OnCountDown(false, true);
    dialog->OnGameChat(false, false);
    EXPECT_TRUE(GameData::Instance().ClickToPlay());
    EXPECT_FALSE(GameData::Instance().CountDown());
    EXPECT_FALSE(KeyValueStore::Main().Has("game_chat"));
}

// The lesson's table is always right-handed: the switch shows off, and a tap turns it on.
TEST_F(SettingDialogTest, InTheTutorialMatchTheLeftHandSwitchShowsOff) {
    KeyValueStore::Main().SetInt("left_hand", 1);
    // The dialog is not handed this match, so it has to exist, with its flag set, before the
    // dialog opens.
    Game game;
    game.isGuideGame = true;
    SettingDialog* dialog = Open<SettingDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->leftHandToggle->Check());
    EXPECT_EQ(heard.leftHand, 0);
    // The key already holds 1 and the tap writes 1 again, so it is the event count that proves the
    // tap did something.
    Tap(*dialog->leftHandToggle);
    EXPECT_TRUE(GameData::Instance().LeftHand());
    EXPECT_EQ(heard.leftHand, 1);
}

TEST_F(SettingDialogTest, TheRulesButtonOpensTheRules) {
    SettingDialog* dialog = Open<SettingDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->rulesBtn->onClick.Invoke();
    Frames(2);
    EXPECT_NE(BaseDialog::Opened<RulesDialog>(), nullptr);
}

}  // namespace
}  // namespace pk
