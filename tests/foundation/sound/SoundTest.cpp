/*
 * Checks which sounds play, what the effects switch does to them, and when the nodes of finished
 * effects are removed. Tests put their settings in place, call StartCatalogue, then play through
 * the static GameAudios functions and read the manager's object count or the state of the music.
 * Sounds run on real time while the sweep runs on game time, so the waiting times depend on both.
 */
#include <gtest/gtest.h>

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "foundation/WorldFixture.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/sound/SoundManager.h"
#include "platform/ScratchFolder.h"
#include "platform/audio/Audio.h"
#include "platform/storage/KeyValueStore.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

// A silent sound device, a fresh store, and the catalogue in a scene, started.
class SoundTest : public test::WorldTest {
  protected:
    // The device and the empty store must be in place before StartCatalogue, since the components
    // take up their settings when they start. TearDown closes the device only after the world is
    // gone.
    void SetUp() override {
        WorldTest::SetUp();
        Audio::Open(true);
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>((scratch / "store.db").string()));
    }
    void TearDown() override {
        Audio::StopAll();
        WorldTest::TearDown();
        Audio::Close();
    }
    // Called by each test rather than by SetUp, so that a setting can be changed first. Both
    // pointers are null until then.
    void StartCatalogue() {
        Node& node = scene->AddRoot("Sound");
        manager = &node.AddComponent<SoundManager>();
        audios = &node.AddComponent<GameAudios>();
        Frames(1);
    }
    void SwitchEffects(bool on) {
        // The setting is stored before the event goes out, so that a listener reading it back sees
        // the new value.
        GameData::Instance().SetSoundEffect(on);
        EventBusEx::Instance().Dispatch(SoundEffectEvt{});
    }

    test::ScratchFolder scratch;
    SoundManager* manager = nullptr;
    GameAudios* audios = nullptr;
};

TEST_F(SoundTest, EveryClipOfTheTableHasAFile) {
    StartCatalogue();
    for (const std::string& name : SoundManager::ClipNames()) EXPECT_TRUE(manager->HoldsClip(name)) << name;
}

TEST_F(SoundTest, EffectsOffPlayNothingAndMakeNoObjectButMusicStillPlays) {
    GameData::Instance().SetSoundEffect(false);
    StartCatalogue();
    EXPECT_FALSE(GameAudios::Deal());
    EXPECT_FALSE(GameAudios::Play("收牌-1.mp3", 0.5f));
    EXPECT_EQ(manager->EffectObjectCount(), 0u);
    EXPECT_TRUE(GameAudios::PlayBgm(GameAudios::kTimerWarning));
    EXPECT_TRUE(Audio::MusicPlaying());
}

TEST_F(SoundTest, MusicSwitchIsReadAtStart) {
    StartCatalogue();
    EXPECT_EQ(Audio::MusicClip(), "music_evening");
}

TEST_F(SoundTest, TurningEffectsOffSilencesMusicAndOnRestartsNothing) {
    StartCatalogue();
    ASSERT_TRUE(Audio::MusicPlaying());
    SwitchEffects(false);
    EXPECT_FALSE(Audio::MusicPlaying());
    EXPECT_FALSE(GameAudios::CoinReceive());
    SwitchEffects(true);
    EXPECT_FALSE(Audio::MusicPlaying());
    EXPECT_TRUE(GameAudios::CoinReceive());
}

TEST_F(SoundTest, WarningLoopReplacesTheTrackAndStopLeavesSilence) {
    StartCatalogue();
    GameAudios::PlayBgm(GameAudios::kTimerWarning);
    EXPECT_EQ(Audio::MusicClip(), "turn_timer_warning");
    // The stop asks for kBgm although kTimerWarning was started last; the music ends all the same,
    // and the earlier track is not taken up again.
    GameAudios::StopBgm(GameAudios::kBgm);
    EXPECT_FALSE(Audio::MusicPlaying());
}

TEST_F(SoundTest, SweepTakesFinishedEffectsOnlyAndStandsStillWhilePaused) {
    StartCatalogue();
    const double seconds = Audio::ClipSeconds("card_deal");
    ASSERT_GT(seconds, 0);
    ASSERT_LT(seconds, 0.9);
    GameAudios::Deal();
    GameAudios::GameWin();  // over three seconds
    EXPECT_EQ(manager->EffectObjectCount(), 2u);
    Time::SetTimeScale(0);
    // The deal sound ends during this pause, yet its object stays because no sweep runs. The win
    // sound plays on: 2.55 real seconds in, it survives the first sweep, and by 4.05 it is over
    // and swept as well.
    RunSeconds(1.5f);
    EXPECT_EQ(manager->EffectObjectCount(), 2u);
    Time::SetTimeScale(1);
    RunSeconds(1.05f);
    EXPECT_EQ(manager->EffectObjectCount(), 1u);
    RunSeconds(1.5f);
    EXPECT_EQ(manager->EffectObjectCount(), 0u);
}

TEST_F(SoundTest, AnUnknownNameIsAnErrorAndItsObjectIsSweptLater) {
    StartCatalogue();
    test::ExpectErrors(1);
    // The call reports true and makes an object even though no clip is found; the failure shows
    // only in the log.
    EXPECT_TRUE(GameAudios::Play("no such clip"));
    EXPECT_EQ(manager->EffectObjectCount(), 1u);
    RunSeconds(1.05f);
    EXPECT_EQ(manager->EffectObjectCount(), 0u);
}

}  // namespace
}  // namespace pk
