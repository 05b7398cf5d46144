// The rewarded-interstitial offer: its countdown, cancel, the held ad's outcomes arriving on client
// threads, and an offer whose countdown ends with nothing to show. Then the flow that every reward
// button goes through: video, else offer, else nothing, answered once.

#include "foundation/PersistenceData.h"
#include "foundation/dialog/BaseDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "services/AdFixture.h"
#include "services/RewardedInterstitialAdDialog.h"
#include "services/RewardedOffer.h"

namespace pk::test {
namespace {

enum class Ending { Reward, CloseEarly, FailToPresent };

// Plays an ad to its end inside Show. The callbacks run on a thread of their own, as a real
// client's would, but the join means that all of them have been made when Show returns, so tests
// need no waiting or locks.
class FakeAd : public host::RewardedInterstitial {
  public:
    explicit FakeAd(Ending ending) : ending_(ending) {}
    void SetEvents(Events events) override { events_ = std::move(events); }
    void Show(std::function<void()> onReward) override {
        std::thread([this, onReward] {
            // A failed presentation is the sole event of its ad: no impression, no reward and no
            // close follow it.
            if (ending_ == Ending::FailToPresent) return events_.failedToPresent("cannot present");
            events_.impression();
            if (ending_ == Ending::Reward) onReward();
            events_.closed();
        }).join();
    }

  private:
    Ending ending_;
    Events events_;
};

class FakeMobileAds : public host::MobileAdsClient {
  public:
    void LoadRewardedInterstitial(const std::string&, Loaded done) override {
        ++requests;
        if (!fill) return std::thread([done] { done(nullptr, "no fill"); }).join();
        // The ad copies `ending` here, so a test must set it before the load; a later change
        // affects only the next ad.
        auto ad = held = std::make_shared<FakeAd>(ending);
        std::thread([ad, done] { done(ad, ""); }).join();
    }
    Ending ending = Ending::Reward;
    bool fill = true;
    std::atomic<int> requests{0};
    std::shared_ptr<FakeAd> held;
};

// Puts the fake client in place before anything can load, then gives the dialog manager a canvas
// to open offers on. Templates are cleared on both sides of a test because they are registered
// globally.
class ThreadsRewardedOffer : public AdFixture {
  protected:
    void SetUp() override {
        AdFixture::SetUp();
        ads = std::make_shared<FakeMobileAds>();
        host::Clients::SetMobileAds(ads);
        NodeTemplates::Clear();
        RewardedInterstitialAdDialog::RegisterTemplates();
        Node& canvas = World::Instance().CreateScene("Dialogs").AddRoot("Canvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        GameDialogManager::Create(canvas);
        Frame();
    }
    void TearDown() override {
        AdFixture::TearDown();
        NodeTemplates::Clear();
    }
    void Load() {
        RewardedInterstitialAdManager::Instance().LoadAd();
        // No frame is needed before this check, since the fake client answers before its load call
        // returns.
        ASSERT_TRUE(RewardedInterstitialAdManager::Instance().IsAdLoaded());
    }
    void Offer() {
        BaseDialog::Build<RewardedInterstitialAdDialog>([this](RewardedInterstitialAdDialog& d) {
            d.rewardVideoType = AdStrategy::RewardVideoType::double_coins;
            // Each answer is appended rather than stored over the last, so comparing the whole
            // vector also catches a second answer: {false, false} is not {false}.
            d.onReward.Add([this](bool r) { outcomes.push_back(r); });
        });
        Frame();
        ASSERT_TRUE(OfferOpen());
    }
    // Counts sixty frames to a second and drops any fraction: 5.5 runs 330 frames.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) Frame();
    }
    static bool OfferOpen() { return BaseDialog::Opened<RewardedInterstitialAdDialog>() != nullptr; }

    std::shared_ptr<FakeMobileAds> ads;
    std::vector<bool> outcomes;
};

TEST_F(ThreadsRewardedOffer, CancelDuringTheCountdownKeepsTheAd) {
    Load();
    Offer();
    Seconds(2);
    BaseDialog::Opened<RewardedInterstitialAdDialog>()->cancelBtn->Press();
    Seconds(1);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(OfferOpen());
    EXPECT_TRUE(RewardedInterstitialAdManager::Instance().IsAdLoaded());
}

// Runs the countdown out for each ending of the ad and checks the answer, the stored count of
// completed rewards and the follow-up load.
TEST_F(ThreadsRewardedOffer, TheAdsEndingsReachTheOpenerOnce) {
    struct Case {
        Ending ending;
        bool rewarded;
        int completeGrowth;
    };
    for (Case c : {Case{Ending::Reward, true, 1}, Case{Ending::CloseEarly, false, 0},
                   Case{Ending::FailToPresent, false, 0}}) {
        outcomes.clear();
        // Must come before Load, which fixes the ending in the ad that it creates.
        ads->ending = c.ending;
        RewardedInterstitialAdManager::Instance().ResetForTests();
        Load();
        // Both reads use the same default of 1, so a key that was never written gives 1 - 1 = 0
        // growth, not a false step.
        const int before = PersistenceData::GetInt("AD-Reward-Complete", 1);
        // Taken after Load, so that only requests made by the ad's ending are counted.
        const int requests = ads->requests;
        Offer();
        Seconds(5.5f);
        Frame(3);
        EXPECT_EQ(outcomes, std::vector<bool>{c.rewarded});
        EXPECT_FALSE(OfferOpen());
        EXPECT_EQ(PersistenceData::GetInt("AD-Reward-Complete", 1) - before, c.completeGrowth);
        // A close asks for the next ad at once; a failed presentation waits for the loop.
        EXPECT_EQ(ads->requests - requests, c.ending == Ending::FailToPresent ? 0 : 1);
    }
}

TEST_F(ThreadsRewardedOffer, ACountdownThatEndsWithNothingHeldReportsFalseAndCloses) {
    // With no fill, a load attempted during the countdown also comes back empty, so the offer
    // reaches its end with no ad to show.
    ads->fill = false;
    ASSERT_FALSE(RewardedInterstitialAdManager::Instance().IsAdLoaded());
    Offer();
    Seconds(5.5f);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(OfferOpen());
}

TEST_F(ThreadsRewardedOffer, AfterDestroyNothingIsRequested) {
    RewardedInterstitialAdManager::Instance().Destroy();
    RewardedInterstitialAdManager::Instance().LoadAd();
    // The count is absolute, so it shows as well that the fixture's set-up requested nothing.
    EXPECT_EQ(ads->requests, 0);
}

// What the asker hears, after the ad has ended as `end` says.
enum class End { Nothing, Reward, CloseEarly, FailToPresent, CancelOffer, RemoveOffer, OwnerGone };

// Drives RewardedOffer::Show from a separate asker. A test calls Ready, then Ask, then EndVideo or
// EndOffer, and reads `outcomes` and `refusals`.
class RewardedOfferFlow : public ThreadsRewardedOffer {
  protected:
    // Readies the rewarded video (through the platform) or the held interstitial, or neither.
    void Ready(bool video, bool interstitial, End end = End::Nothing) {
        platform->Answer("com.utility.ad.AdManager.isRewardAdLoaded", video);
        platform->Answer("com.utility.ad.AdManager.showReward", true);
        ads->fill = interstitial;
        // Endings that never get as far as showing the ad, such as CancelOffer, fall through to
        // Reward, which then has no effect.
        ads->ending = end == End::CloseEarly      ? Ending::CloseEarly
                      : end == End::FailToPresent ? Ending::FailToPresent
                                                  : Ending::Reward;
        Boot();
        if (interstitial) Load();
        ASSERT_EQ(AdStrategy::Instance().IsVideoAdLoaded(), video);
    }
    // Gives back what Show returns, which tells whether anything was opened; the answer itself
    // arrives later in `outcomes`. The callback is tied to the owner's lifetime, so destroying the
    // owner's node silences it.
    bool Ask(bool offer = true) {
        RewardedOffer::Ask ask{AdStrategy::RewardVideoType::free_100, "title", "message"};
        ask.offer = offer;
        ask.onOfferRefused = [this] { ++refusals; };
        return RewardedOffer::Show(owner->GetLifetime(), std::move(ask),
                                   [this](bool r) { outcomes.push_back(r); });
    }
    void EndVideo(End end) {
        if (end == End::Reward) CallBack(kReward, "onFinishWithReward");
        CallBack(kReward, "onDismiss");
        // The second dismissal is deliberate: the flow must not answer again when the platform
        // repeats itself.
        CallBack(kReward, "onDismiss");
    }
    void EndOffer(End end) {
        auto* offer = BaseDialog::Opened<RewardedInterstitialAdDialog>();
        ASSERT_TRUE(offer);
        if (end == End::CancelOffer) return offer->cancelBtn->Press();
        if (end == End::RemoveOffer) return offer->GetNode().Destroy();
        // Outlasts the countdown, after which the fake ad shows itself and ends in the way that
        // Ready chose.
        Seconds(5.5f);
    }

    Component* owner = nullptr;
    int refusals = 0;

    void SetUp() override {
        ThreadsRewardedOffer::SetUp();
        // The test object is reused when a test calls SetUp again for its next case, so leftovers
        // of the previous case are cleared here.
        outcomes.clear();
        refusals = 0;
        owner = &World::Instance().CreateScene("Asker").AddRoot("Asker").AddComponent<Component>();
    }
};

// A refusal is counted only when an offer ends without a reward while its asker lives. A video
// left early answers false but leaves the count at 0.
TEST_F(RewardedOfferFlow, EveryEndingAnswersOnceAndOnlyAnAskerThatLives) {
    struct Case {
        const char* name;
        bool video;
        End end;
        std::vector<bool> heard;
        int refusals;
    };
    const std::vector<Case> cases = {
        {"video watched", true, End::Reward, {true}, 0},
        {"video left early", true, End::CloseEarly, {false}, 0},
        {"video, asker gone", true, End::OwnerGone, {}, 0},
        {"offer watched", false, End::Reward, {true}, 0},
        {"offer's ad left early", false, End::CloseEarly, {false}, 1},
        {"offer's ad fails to present", false, End::FailToPresent, {false}, 1},
        {"offer cancelled", false, End::CancelOffer, {false}, 1},
        {"offer removed before an answer", false, End::RemoveOffer, {false}, 1},
        {"offer, asker gone", false, End::OwnerGone, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case tears down first; the framework's
        // own TearDown then closes the last case.
        TearDown();
        SetUp();
        Ready(c.video, !c.video, c.end);
        ASSERT_TRUE(Ask());
        Frame();
        EXPECT_EQ(OfferOpen(), !c.video);
        if (c.end == End::OwnerGone) {
            // The offer lives in another scene and outlives its asker. The ad is still played
            // through to its reward, to show that even a reward reaches nobody.
            owner->GetNode().Destroy();
            Frame();
            if (c.video)
                EndVideo(End::Reward);
            else
                EndOffer(End::Reward);
        } else if (c.video) {
            EndVideo(c.end);
        } else {
            EndOffer(c.end);
        }
        // Leaves time for a late or repeated answer to show up before the counts are compared.
        Seconds(1);
        EXPECT_EQ(outcomes, c.heard);
        EXPECT_EQ(refusals, c.refusals);
        EXPECT_FALSE(OfferOpen());
    }
}

// Show returns false and never calls back, so a caller has to act on the return value. In the
// second case an interstitial is loaded, but the ask rules out offers, so it must stay loaded.
TEST_F(RewardedOfferFlow, WithNothingToShowItAnswersNeverAndSaysSo) {
    struct Case {
        const char* name;
        bool interstitial, offer;
    };
    for (Case c :
         {Case{"nothing loaded", false, true}, Case{"an interstitial, the video asked for", true, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Ready(false, c.interstitial);
        EXPECT_EQ(RewardedOffer::Available(c.offer), false);
        EXPECT_FALSE(Ask(c.offer));
        // Longer than the 5.5 seconds that see an offer through, so a hidden countdown would have
        // ended by now.
        Seconds(6);
        EXPECT_FALSE(OfferOpen());
        EXPECT_TRUE(outcomes.empty());
        EXPECT_EQ(RewardedInterstitialAdManager::Instance().IsAdLoaded(), c.interstitial);
    }
}

TEST_F(RewardedOfferFlow, ASecondAskWhileAnOfferIsOpenIsRefusedAndTheFirstStillAnswers) {
    Ready(false, true);
    ASSERT_TRUE(Ask());
    Frame();
    EXPECT_FALSE(Ask());
    EndOffer(End::Reward);
    Seconds(1);
    // A single entry shows that the refused second ask added no answer of its own.
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

}  // namespace
}  // namespace pk::test
