/*
 * Tests the reading of Ogg Vorbis headers and then the Audio calls over several kinds of player.
 * The AudioTest cases run on both the mixer and the silent player, and the SilentAudio cases move
 * the frame clock by hand to check when clips end. The remaining tests give Audio a device that
 * opens late, fails or is closed on its way. Audio, Time and the SDL driver variable are shared by
 * the whole process, so the fixtures reset the clock and close the audio around each test.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "platform/TestData.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/OggInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

const std::filesystem::path kSounds = test::PlatformTestData() / "sounds";

// Later tests count on these lengths: blip is over after 0.25 s and tone after 1.5 s, and their
// expected times are chosen just before or after those points.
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
    // This copy differs from a good file in one byte only, so that byte alone must be enough for
    // the refusal.
    std::string notVorbis = blip;
    notVorbis[28] = 'X';
    EXPECT_FALSE(OggInfo::Read(notVorbis));
}

class AudioTest : public testing::TestWithParam<bool> {
  protected:
    // The dummy driver lets SDL open a mixer on a machine without sound hardware. It has to be
    // chosen before Open, which is when the driver is looked up.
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
    // The rest proves something only if the second sound got the same channel. Since both handles
    // then name one channel, a handle has to carry more than that to tell old from new.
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
    // One error for each of the three failing calls below. The last of them also ends the tone
    // that was playing, so a failed change of music leaves silence and not the old clip.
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

// The audio as each test finds it and leaves it: the frame clock from its start, the game's
// sounds, nothing paused, the device closed at the end.
class AudioFixture : public testing::Test {
  protected:
    // Does not open the audio: the silent tests do that in their own SetUp, and the late-device
    // tests need an opener of their own.
    void SetUp() override {
        Time::ResetForTests();
        Audio::SetClipFolder(kSounds);
        Audio::SetPaused(false);
    }
    void TearDown() override {
        Audio::SetPaused(false);
        Audio::Close();
        Time::ResetForTests();
    }
};

// The silent player keeps time on the frame clock, so these run the same way every time.
class SilentAudio : public AudioFixture {
  protected:
    void SetUp() override {
        AudioFixture::SetUp();
        Audio::Open(true);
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
    // These 10 s count for nothing. The blip stands at 0.2 s of its 0.25 s and is over once 0.1 s
    // more has passed. The tone is then at 0.3 s, and the last 1.3 s take it to 1.6 s, past its
    // end at 1.5 s.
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
    // Fills every channel with a 1.5 s clip. One effect more gets an empty handle and takes no
    // channel from the others; after 2 s they are free again.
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
    // The variable holds for the whole process, so it is set back for whatever test opens a mixer
    // next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A device that comes from its thread when the test says, and keeps what was asked of it.
struct LateDevice {
    // Shared by the test, the opener and the backend, so it lives as long as any of them. The
    // opened count is atomic because the device's thread raises it while the test polls it.
    struct Log {
        std::atomic<int> opened{0};
        std::thread::id openedOn;
        std::vector<std::string> calls;  // read once the device is in use, on the test's thread
    };

    // Plays nothing and keeps only whether something was started. Each effect is put on channel 2,
    // so a handle with that channel must have come from here. Clip lengths are written in
    // hundredths of a second: 0.25 s reads as "25 cs".
    class Backend final : public AudioBackend {
      public:
        explicit Backend(std::shared_ptr<Log> log) : log_(std::move(log)) {}
        bool Silent() const override { return false; }
        int ChannelCount() const override { return 4; }
        std::shared_ptr<void> LoadEffect(const ClipData&) override { return std::make_shared<int>(0); }
        std::shared_ptr<void> LoadMusic(const ClipData&) override { return std::make_shared<int>(0); }
        int PlayEffect(const std::shared_ptr<void>&, const ClipData& clip, float) override {
            log_->calls.push_back("effect of " + std::to_string(std::lround(clip.seconds * 100)) + " cs");
            playing_ = true;
            return 2;
        }
        bool ChannelPlaying(int channel) override { return playing_ && channel == 2; }
        void StopChannel(int) override { playing_ = false; }
        void PlayMusic(const std::shared_ptr<void>&, const ClipData&, bool loop, float) override {
            log_->calls.push_back(loop ? "music loop" : "music once");
            music_ = true;
        }
        void SetMusicVolume(float) override {}
        void StopMusic() override { music_ = false; }
        bool MusicPlaying() override { return music_; }
        void SetPaused(bool paused) override { log_->calls.push_back(paused ? "pause" : "resume"); }

      private:
        std::shared_ptr<Log> log_;
        bool playing_ = false;
        bool music_ = false;
    };

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::promise<void> loaded;
    bool opens = true;

    // Makes the two steps of an opener: the first waits until the test fulfils loaded, the second
    // opens the device or fails. Call it once for each LateDevice, since a promise gives out its
    // future only once, and set opens before the call, because its value is copied into the second
    // step.
    DeviceOpener Opener() {
        auto ready = std::make_shared<std::shared_future<void>>(loaded.get_future().share());
        return {[ready](std::string& error) {
                    // Never for ever: a call that waits for the device while it is held fails the test.
                    if (ready->wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
                    error = "[Audio] the test never let the device load";
                    return false;
                },
                [log = log, opens = opens](std::string& error) -> std::unique_ptr<AudioBackend> {
                    // Written before the count goes up, so a test that has seen the count can read
                    // the thread id. The count also goes up for a device that then fails to open.
                    log->openedOn = std::this_thread::get_id();
                    ++log->opened;
                    if (!opens) {
                        error = "[Audio] no sound device (the test's); playing silently";
                        return nullptr;
                    }
                    return std::make_unique<Backend>(log);
                }};
    }
};

class ThreadsLateAudio : public AudioFixture {
  protected:
    LateDevice device;
};

TEST_F(ThreadsLateAudio, WhatIsAskedBeforeTheDeviceComesWaitsForItOrFindsNothingPlaying) {
    OpenAudioWith(device.Opener());
    EXPECT_TRUE(Audio::IsOpen());
    // Questions and stops while the library still loads: nothing has played, and none waits.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(Audio::IsPlaying({0, 1}));
    EXPECT_EQ(Audio::PlayingEffectCount(), 0);
    EXPECT_FALSE(Audio::MusicPlaying());
    Audio::SetMusicVolume(0.5f);
    Audio::StopAll();
    Audio::SetPaused(true);
    // The loading step can hold a caller for up to 5 s, so staying under 2 s shows that none of
    // these calls waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
    EXPECT_EQ(device.log->opened, 0);
    // A sound asked for now is played on the device, held by the pause asked before it came.
    std::thread loads([&] {
        // The promise is fulfilled from another thread because PlayEffect below holds this one
        // until the device is there. The test never calls LetDeviceOpen, so asking for a sound is
        // enough to let the device open.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        device.loaded.set_value();
    });
    const Sound blip = Audio::PlayEffect("blip");
    loads.join();
    EXPECT_EQ(device.log->opened, 1);
    EXPECT_NE(device.log->openedOn, std::this_thread::get_id());
    EXPECT_FALSE(Audio::IsSilent());
    EXPECT_EQ(blip.channel, 2);
    EXPECT_TRUE(Audio::IsPlaying(blip));
    Audio::PlayMusic("tone", false);
    EXPECT_EQ(Audio::MusicClip(), "tone");
    EXPECT_EQ(device.log->calls, (std::vector<std::string>{"pause", "effect of 25 cs", "music once"}));
}

TEST_F(ThreadsLateAudio, TheDeviceOpensOnlyOnceLetAndIsTakenWithoutAWait) {
    device.loaded.set_value();
    OpenAudioWith(device.Opener());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(device.log->opened, 0) << "the device opened while the window may still be opening";
    Audio::LetDeviceOpen();
    for (int i = 0; i < 500 && !device.log->opened; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The count goes up inside the opener, before the backend is handed back. This short sleep
    // leaves time for that, so the question below can find the device ready.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Taken by the next question, not by a call that waits.
    EXPECT_FALSE(Audio::IsPlaying({2, 1}));
    EXPECT_EQ(device.log->opened, 1);
    EXPECT_TRUE(Audio::IsPlaying(Audio::PlayEffect("tone")));
    EXPECT_EQ(device.log->calls, (std::vector<std::string>{"effect of 150 cs"}));
}

TEST_F(ThreadsLateAudio, AClosedOrReopenedAudioNeverOpensTheDeviceStillOnItsWay) {
    device.loaded.set_value();
    OpenAudioWith(device.Opener());
    // Loading was free to finish and the device had not been let open, so the close comes before
    // the opening step. The silent player opened next must not bring the old opener back.
    Audio::Close();
    EXPECT_FALSE(Audio::IsOpen());
    Audio::Open(true);
    EXPECT_TRUE(Audio::IsSilent());
    EXPECT_TRUE(Audio::IsPlaying(Audio::PlayEffect("blip")));
    EXPECT_EQ(device.log->opened, 0);
}

TEST_F(ThreadsLateAudio, ADeviceThatDoesNotOpenLeavesTheSilentPlayerKeepingTime) {
    device.opens = false;
    device.loaded.set_value();
    OpenAudioWith(device.Opener());
    // Playing music waits for the attempt to open. When that fails, the silent player takes the
    // clip and times it on the frame clock, so 1.6 s are enough to end the 1.5 s tone.
    Audio::PlayMusic("tone", false);
    EXPECT_EQ(device.log->opened, 1);
    EXPECT_TRUE(Audio::IsSilent());
    EXPECT_TRUE(Audio::MusicPlaying());
    Time::Advance(1.6);
    EXPECT_FALSE(Audio::MusicPlaying());
}

// A close asked while the device's library still loads leaves the device unopened.
TEST_F(ThreadsLateAudio, ACloseWhileTheLibraryLoadsLeavesTheDeviceUnopened) {
    std::atomic<int> opened{0};
    DeviceOpener opener{[](std::string&) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(300));
                            return true;
                        },
                        [&opened](std::string&) -> std::unique_ptr<AudioBackend> {
                            ++opened;
                            return MakeSilentBackend(4);
                        }};
    OpenAudioWith(std::move(opener));
    // Opening is allowed here, so only the close can prevent it. It comes about 50 ms into a load
    // that takes 300 ms.
    Audio::LetDeviceOpen();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Audio::Close();
    EXPECT_EQ(opened, 0) << "the device was opened after its close was asked";
}

// A device that failed to open says so in the log, also when the audio closes before any call took it.
TEST_F(ThreadsLateAudio, ADeviceThatFailedToOpenSaysSoWhenClosedBeforeItWasTaken) {
    const auto file =
        std::filesystem::temp_directory_path() / ("pikora-late-audio-" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(file);
    log::Open(file.string(), 1 << 20);
    log::SetLevel(log::Level::Info);
    device.opens = false;
    device.loaded.set_value();
    OpenAudioWith(device.Opener());
    Audio::LetDeviceOpen();
    // Polls the device's own log and asks Audio nothing, because a question would take the result
    // and the test is about a close that comes first.
    for (int i = 0; i < 500 && !device.log->opened; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Audio::Close();
    // The log is closed before its file is read, so that what was written is in it.
    log::Close();
    log::SetLevel(log::Level::Warning);
    const std::string text = Files::ReadText(file).value_or("");
    std::filesystem::remove(file);
    EXPECT_NE(text.find("no sound device"), std::string::npos) << text;
}

}  // namespace
}  // namespace pk
