#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/TestData.h"
#include "platform/audio/OggInfo.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

const std::filesystem::path kSounds = test::PlatformTestData() / "sounds";

TEST(OggInfo, ReadsRateChannelsAndLength) {
    const struct {
        const char* file;
        int rate, channels;
        double seconds;
    } cases[] = {{"blip.ogg", 22050, 1, 0.25}, {"tone.ogg", 44100, 2, 1.5}};
    for (const auto& c : cases) {
        auto info = OggInfo::Read(*Files::Read(kSounds / c.file));
        ASSERT_TRUE(info) << c.file;
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_NEAR(info->seconds, c.seconds, 0.001) << c.file;
    }
}

TEST(OggInfo, RejectsWhatIsNotOggVorbis) {
    const std::string blip = *Files::Read(kSounds / "blip.ogg");
    EXPECT_FALSE(OggInfo::Read(""));
    EXPECT_FALSE(OggInfo::Read("not an ogg file"));
    EXPECT_FALSE(OggInfo::Read(blip.substr(0, 30)));
    std::string notVorbis = blip;
    notVorbis[28] = 'X';
    EXPECT_FALSE(OggInfo::Read(notVorbis));
}

class AudioTest : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        Time::ResetForTests();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::SetClipFolder(kSounds);
        Audio::Open(Silent());
        Audio::SetPaused(false);
    }
    void TearDown() override {
        Audio::Close();
        Time::ResetForTests();
    }
    bool Silent() const { return GetParam(); }
};

TEST_P(AudioTest, EffectsOverlapAndStopOneByOne) {
    EXPECT_EQ(Audio::IsSilent(), Silent());
    const Sound first = Audio::PlayEffect("tone");
    const Sound second = Audio::PlayEffect("tone", 0.5f);
    const Sound third = Audio::PlayEffect("blip.ogg", 7.0f);
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(Audio::IsPlaying(first) && Audio::IsPlaying(second) && Audio::IsPlaying(third));
    EXPECT_EQ(Audio::PlayingEffectCount(), 3);
    Audio::Stop(second);
    EXPECT_FALSE(Audio::IsPlaying(second));
    EXPECT_TRUE(Audio::IsPlaying(first));
    Audio::StopAll();
    EXPECT_EQ(Audio::PlayingEffectCount(), 0);
}

TEST_P(AudioTest, AStaleHandleDoesNotSeeTheNextSoundOnItsChannel) {
    const Sound old = Audio::PlayEffect("tone");
    Audio::Stop(old);
    const Sound next = Audio::PlayEffect("tone");
    ASSERT_EQ(next.channel, old.channel);
    EXPECT_FALSE(Audio::IsPlaying(old));
    EXPECT_TRUE(Audio::IsPlaying(next));
    Audio::Stop(old);
    EXPECT_TRUE(Audio::IsPlaying(next)) << "stopping a stale handle leaves the new sound alone";
}

TEST_P(AudioTest, MusicTakesTurnsOnOneChannel) {
    Audio::PlayMusic("tone");
    EXPECT_TRUE(Audio::MusicPlaying());
    EXPECT_EQ(Audio::MusicClip(), "tone");
    Audio::PlayMusic("blip");
    EXPECT_EQ(Audio::MusicClip(), "blip");
    Audio::SetMusicVolume(-3);
    Audio::StopMusic();
    EXPECT_FALSE(Audio::MusicPlaying());
    EXPECT_EQ(Audio::MusicClip(), "");
}

TEST_P(AudioTest, AnUnknownClipIsAnErrorAndStopsTheMusic) {
    Audio::PlayMusic("tone");
    test::ExpectErrors(3);
    EXPECT_FALSE(Audio::PlayEffect("no_such_clip"));
    EXPECT_FALSE(Audio::Preload("broken"));
    Audio::PlayMusic("no_such_clip");
    EXPECT_FALSE(Audio::MusicPlaying());
    EXPECT_TRUE(Audio::Preload("blip"));
    EXPECT_NEAR(Audio::ClipSeconds("tone"), 1.5, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values(false, true),
                         [](const auto& device) { return device.param ? "Silent" : "Mixer"; });

// The silent player keeps time on the frame clock, so these run the same way every time.
class SilentAudio : public testing::Test {
  protected:
    void SetUp() override {
        Time::ResetForTests();
        Audio::SetClipFolder(kSounds);
        Audio::Open(true);
        Audio::SetPaused(false);
    }
    void TearDown() override {
        Audio::SetPaused(false);
        Audio::Close();
        Time::ResetForTests();
    }
};

TEST_F(SilentAudio, AnEffectPlaysForTheLengthOfItsClip) {
    const Sound blip = Audio::PlayEffect("blip");
    Time::Advance(0.2);
    EXPECT_TRUE(Audio::IsPlaying(blip));
    Time::Advance(0.1);
    EXPECT_FALSE(Audio::IsPlaying(blip));
}

TEST_F(SilentAudio, PauseHoldsEveryClockUntilResume) {
    const Sound blip = Audio::PlayEffect("blip");
    Audio::PlayMusic("tone", false);
    Time::Advance(0.2);
    Audio::SetPaused(true);
    Time::Advance(10);
    EXPECT_TRUE(Audio::IsPlaying(blip));
    EXPECT_TRUE(Audio::MusicPlaying());
    Audio::SetPaused(false);
    Time::Advance(0.1);
    EXPECT_FALSE(Audio::IsPlaying(blip));
    EXPECT_TRUE(Audio::MusicPlaying());
    Time::Advance(1.3);
    EXPECT_FALSE(Audio::MusicPlaying()) << "a music clip without a loop ends";
}

TEST_F(SilentAudio, LoopingMusicNeverEnds) {
    Audio::PlayMusic("blip");
    Time::Advance(3600);
    EXPECT_EQ(Audio::MusicClip(), "blip");
}

TEST_F(SilentAudio, WhenEveryChannelIsBusyTheNewEffectIsDropped) {
    for (int i = 0; i < Audio::kChannels; ++i) ASSERT_TRUE(Audio::PlayEffect("tone"));
    EXPECT_FALSE(Audio::PlayEffect("blip"));
    Time::Advance(2);
    EXPECT_TRUE(Audio::PlayEffect("blip"));
}

TEST(AudioDevice, AMissingDeviceFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio::SetClipFolder(kSounds);
    Audio::Open();
    EXPECT_TRUE(Audio::IsSilent());
    EXPECT_TRUE(Audio::IsPlaying(Audio::PlayEffect("blip")));
    Audio::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace pk
