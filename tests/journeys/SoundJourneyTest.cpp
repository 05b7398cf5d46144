// The turn timer's warning and the player's sound switch, at the real table: with sound effects
// switched off in the settings, no way back from the side menu or a dialog brings the warning.
#include <gtest/gtest.h>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "platform/ScratchFolder.h"
#include "platform/audio/Audio.h"
#include "support/CoinJourney.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/SingleGameScene.h"

namespace pk {
namespace {

using nlohmann::json;

class SoundJourney : public testing::Test {
  protected:
    void SetUp() override {
        driver = test::StartOn(folder);
        ASSERT_TRUE(driver);
        driver->Execute("wait 6");
        GameData::Instance().SetPlayerIsRookie(false);
    }
    json Play(const std::string& line) {
        json answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    // Through the side menu's settings, as a player turns effects off in the middle of his turn.
    void SwitchEffectsOff() {
        Play("tap menuBtn");
        Play("wait 1");
        Play("tap settingsBtn");
        Play("wait 1");
        Play("tap soundToggle");
        Play("wait 0.5");
        Play("tap frame/defaultCloseBtn");
        Play("wait 0.5");
        ASSERT_FALSE(GameData::Instance().SoundEffect());
    }

    test::ScratchFolder folder;
    std::unique_ptr<Driver> driver;
};

TEST_F(SoundJourney, WithEffectsOffTheHalfTimeWarningStaysSilent) {
    struct Case {
        const char* away;
        const char* back;
    };
    const Case cases[] = {{"menuBtn", "closeBtn"}, {"menuBtn", nullptr}};
    Play("match 3 seed 5 stop-trick 2");
    ASSERT_TRUE(SingleGameScene::Instance()->Hand().TurnOpen());
    SwitchEffectsOff();
    driver->RunSeconds(16);
    ASSERT_TRUE(SingleGameScene::Instance()->isNearTime);
    EXPECT_FALSE(Audio::MusicPlaying()) << Audio::MusicClip();
    for (const Case& c : cases) {
        Play(std::string("tap ") + c.away);
        Play("wait 1");
        if (c.back) {
            Play(std::string("tap ") + c.back);
        } else {
            // Through a dialog opened from the menu, which hands the time back as it closes.
            Play("tap settingsBtn");
            Play("wait 1");
            Play("tap frame/defaultCloseBtn");
        }
        Play("wait 0.5");
        ASSERT_TRUE(SingleGameScene::Instance()->isNearTime) << c.away;
        EXPECT_FALSE(Audio::MusicPlaying())
            << c.away << " then " << (c.back ? c.back : "a dialog") << ": " << Audio::MusicClip();
    }
}

}  // namespace
}  // namespace pk
