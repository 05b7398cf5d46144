// Every ad request calls its callback exactly once, whatever the platform does, and the platform's
// callbacks arrive on threads of their own.

#include <chrono>

#include "foundation/PersistenceData.h"
#include "services/AdFixture.h"
#include "services/ConfigUtilityClient.h"
#include "services/IConfigUtilityClient.h"

namespace pk::test {
namespace {

using Reward = AdStrategy::RewardVideoType;

// Follows ad requests from the game's ad strategy through the client to a scripted platform and
// back. A test sets the platform's answers, boots the client, makes a request, fires listener
// callbacks by name and steps frames until the result arrives. The outcome object counts callback
// calls as well as keeping the last result, so a second call is noticed even when it carries the
// same value. Its callback holds the object's own address, so the outcome has to outlive the
// request.
struct Outcome {
    int calls = 0;
    bool rewarded = false;
    std::function<void(bool)> Callback() {
        return [this](bool r) {
            ++calls;
            rewarded = r;
        };
    }
};

class ThreadsAdRequests : public AdFixture {
  protected:
    // The answers are set before Boot so that queries made during start-up already see them.
    void Ready(bool loaded, bool shows) {
        platform->Answer("com.utility.ad.AdManager.isRewardAdLoaded", loaded);
        platform->Answer("com.utility.ad.AdManager.showReward", shows);
        Boot();
    }
};

TEST_F(ThreadsAdRequests, StartUpCallsTheLibraryInOrder) {
    Boot();
    const auto calls = platform->Calls();
    const std::vector<std::string> expected = {
        "com.utility.ConfigUtility.getInstance()",
        "com.utility.ad.AdManager.addTestDevices(\"TEST-DEVICE-1\")",
        "com.utility.ad.AdManager.enableAttributionReport(true)",
    };
    ASSERT_GE(calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls[i], expected[i]);
    // Gives the position of the first recorded call containing the text, or -1. A missing step
    // would pass the "comes before" checks below as -1, which is why the loop first makes sure
    // that each step was found.
    auto indexOf = [&](const std::string& part) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    for (const char* step :
         {"ConfigUtility.initialize(", "setOnConfigCenterUpdateListener", "checkConfigUD",
          "new com.utility.analytics.AdAnalyticsReporter", "setAnalyticsReporter", "setPreferedBannerSize(6)",
          "runOnUiThread", "setMediationInitListener", "AdManager.onCreate", "getInterstitialAd(\"inter\")",
          "new com.utility.plugin.AdViewClient(\"banner\"", "AdManager.onStart", "AdManager.onResume"})
        EXPECT_NE(indexOf(step), -1) << step;
    EXPECT_LT(indexOf("checkConfigUD"), indexOf("setAnalyticsReporter"));
    EXPECT_LT(indexOf("setMediationInitListener"), indexOf("AdManager.onCreate"));
    EXPECT_LT(indexOf("AdManager.onCreate"), indexOf("AdManager.onStart"));
    EXPECT_LT(indexOf("AdManager.onStart"), indexOf("AdManager.onResume"));
    // Once ready: the banner is placed, the interstitial and the rewarded video load.
    EXPECT_NE(indexOf("Interstitial.load(<proxy com.utility.ad.interstitial.InterstitialAdListener>)"), -1);
    EXPECT_NE(indexOf("loadRewardAd(<proxy com.utility.ad.rewarded.RewardedAdListener>)"), -1);
    EXPECT_NE(indexOf("AdViewClient.setPosition(2)"), -1);
}

// The reward and the dismissal both arrive, yet only one report may follow. Twelve frames are
// twice the delay a plain dismissal needs, so a late false from the dismissal would show up in the
// count.
TEST_F(ThreadsAdRequests, RewardedCallsBackOnceWithTrue) {
    Ready(true, true);
    Outcome outcome;
    AdStrategy::Instance().ShowRewardVideo(outcome.Callback(), Reward::double_coins);
    EXPECT_EQ(outcome.calls, 0);
    CallBack(kReward, "onFinishWithReward");
    CallBack(kReward, "onDismiss");
    Frame(12);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.rewarded);
    EXPECT_EQ(PersistenceData::GetInt("AD-Reward-Complete", 0), 2);
    EXPECT_FALSE(PersistenceData::HasKey("AD-Reward-Fail"));
}

// A dismissal without a reward is held back: after five frames nothing has been reported, and the
// sixth brings the false. Ten more frames show that it is not repeated.
TEST_F(ThreadsAdRequests, ClosedEarlyCallsBackOnceWithFalseAfterSixFrames) {
    Ready(true, true);
    Outcome outcome;
    AdStrategy::Instance().ShowRewardVideo(outcome.Callback(), Reward::free_100);
    CallBack(kReward, "onDismiss");
    Frame(5);
    EXPECT_EQ(outcome.calls, 0);
    Frame(1);
    EXPECT_EQ(outcome.calls, 1);
    Frame(10);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.rewarded);
    EXPECT_EQ(PersistenceData::GetInt("AD-Reward-Fail", 0), 2);
}

TEST_F(ThreadsAdRequests, NoFillAndFailedShowCallBackAtOnceWithFalse) {
    struct Case {
        bool loaded, shows;
    };
    for (Case c : {Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(c.loaded ? "failed show" : "no fill");
        platform->Answer("com.utility.ad.AdManager.isRewardAdLoaded", c.loaded);
        platform->Answer("com.utility.ad.AdManager.showReward", c.shows);
        // The client made in the first round stays for the second, so only the platform's answers
        // change between the two.
        if (!AdStrategy::Instance().Client()) Boot();
        // Availability is remembered between asks. Without this reset the second round could reuse
        // the "not loaded" of the first and never reach the failing show.
        AdStrategy::Instance().CurrentRewardLoadedAskCountDown = 0;
        Outcome outcome;
        AdStrategy::Instance().ShowRewardVideo(outcome.Callback(), Reward::game_coins);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.rewarded);
        Frame(10);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(AdStrategy::Instance().PendingRewardVideo());
    }
    // Every request is reported, ready or not.
    int plays = 0;
    // One event for each of the two rounds makes 2. Only the start of the event is compared, so
    // whatever follows it does not matter.
    for (auto& e : analytics->events)
        plays += e.starts_with("AD_Reward_Play Para_1=game_coins Para_2=reward") ? 1 : 0;
    EXPECT_EQ(plays, 2);
}

TEST_F(ThreadsAdRequests, AStalledUiThreadCostsAtMostAQuarterSecondAQuery) {
    // The platform is scripted to say yes to the loaded and show queries, so a false for those two
    // below comes from the wait running out and not from the platform's answer.
    Ready(true, true);
    platform->Ui().SetStalled(true);
    IConfigUtilityClient* client = AdStrategy::Instance().Client();
    using SteadyClock = std::chrono::steady_clock;
    for (const char* query : {"reward", "show", "inter", "banner"}) {
        const auto start = SteadyClock::now();
        const std::string q = query;
        const bool answer = q == "reward"  ? client->IsRewardLoaded()
                            : q == "show"  ? client->ShowRewardAd()
                            : q == "inter" ? client->IsInterstitialLoaded(0)
                                           : client->IsBannerLoaded();
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start);
        EXPECT_FALSE(answer) << query;
        EXPECT_LE(spent.count(), 250) << query;
    }
    Outcome outcome;
    // Forces a new availability query, which runs into the stalled thread too. The request must
    // then fail at once and not leave its callback waiting.
    AdStrategy::Instance().CurrentRewardLoadedAskCountDown = 0;
    AdStrategy::Instance().ShowRewardVideo(outcome.Callback(), Reward::undo);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.rewarded);
    // The late answers, once the thread wakes, release nothing that waits later.
    platform->Ui().SetStalled(false);
    platform->Answer("com.utility.ad.AdManager.isRewardAdLoaded", true);
    // The queries that gave up are still queued. They are let run to the end first, so that the
    // next query is shown to get its own answer and not a leftover one.
    EXPECT_TRUE(platform->SettleUi());
    EXPECT_TRUE(client->IsRewardLoaded());
}

TEST_F(ThreadsAdRequests, AnInterstitialCompletesOnceAndIsPaced) {
    platform->Answer("com.utility.ad.AdManager.showInterAd", true);
    Boot();
    int closed = 0;
    AdStrategy::Instance().ShowInterstial([&] { ++closed; }, AdStrategy::InterAdType::enter_game);
    EXPECT_EQ(closed, 0);
    CallBack(kInter, "onDismiss");
    Frame(3);
    EXPECT_EQ(closed, 1);
    // The one-second fallback finds nothing pending.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(closed, 1);
    // Within the interval the next request completes at once, unshown.
    platform->ClearCalls();
    AdStrategy::Instance().ShowInterstial([&] { ++closed; }, AdStrategy::InterAdType::round_end);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(platform->CallsWith("showInterAd").empty());
    bool sent = false;
    for (auto& e : analytics->events) sent |= e == "AD_Inter_Play Para_1=enter_game Para_2=1";
    EXPECT_TRUE(sent);
}

// Covers a platform that shows the ad but never says it closed. At 60 frames a second, 50 frames
// are about 0.83 seconds and 70 are about 1.17, so the fallback has to fire between the two
// checks. A dismissal that comes afterwards must not complete the request again.
TEST_F(ThreadsAdRequests, AnInterstitialWithoutADismissCompletesAfterOneSecond) {
    platform->Answer("com.utility.ad.AdManager.showInterAd", true);
    Boot();
    int closed = 0;
    AdStrategy::Instance().ShowInterstial([&] { ++closed; }, AdStrategy::InterAdType::back_home);
    Frame(50);
    EXPECT_EQ(closed, 0);
    Frame(20);
    EXPECT_EQ(closed, 1);
    CallBack(kInter, "onDismiss");
    Frame(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(ThreadsAdRequests, AvailabilityIsAskedAtMostEveryThirtySecondsOfGameTime) {
    platform->Answer("com.utility.ad.AdManager.isRewardAdLoaded", true);
    Boot();
    // Start-up may already have asked, so the countdown is zeroed and the recorded calls are
    // cleared to make the counts below start from nothing.
    AdStrategy::Instance().CurrentRewardLoadedAskCountDown = 0;
    platform->ClearCalls();
    EXPECT_TRUE(AdStrategy::Instance().IsVideoAdLoaded());
    EXPECT_TRUE(AdStrategy::Instance().IsVideoAdLoaded());
    EXPECT_EQ(platform->CallsWith("isRewardAdLoaded").size(), 1u);
    // With the time scale at 0, forty seconds of frames do not move the countdown, and the
    // remembered answer is still used. Once the scale is back at 1, 31 seconds run past the thirty
    // and the next query reaches the platform.
    Time::SetTimeScale(0);
    Frame(60 * 40);
    EXPECT_TRUE(AdStrategy::Instance().IsVideoAdLoaded());
    EXPECT_EQ(platform->CallsWith("isRewardAdLoaded").size(), 1u);
    Time::SetTimeScale(1);
    Frame(60 * 31);
    AdStrategy::Instance().IsVideoAdLoaded();
    EXPECT_EQ(platform->CallsWith("isRewardAdLoaded").size(), 2u);
}

// Boot is not called, so there is no client. Queries give false or 0, and a reward request still
// calls back straight away with false, so callers need no check of their own.
TEST_F(ThreadsAdRequests, WithoutAClientEverythingAnswersNeutrally) {
    AdStrategy& ads = AdStrategy::Instance();
    EXPECT_FALSE(ads.IsVideoAdLoaded());
    EXPECT_FALSE(ads.IsBannerLoaded());
    EXPECT_EQ(ads.GetSuggestBannerAdHeight(), 0);
    Outcome outcome;
    ads.ShowRewardVideo(outcome.Callback(), Reward::card_board);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.rewarded);
}

}  // namespace
}  // namespace pk::test
