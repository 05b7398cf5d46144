// The parts of the ad layer that the game does not call yet: the offline client, native ads, the
// app-open bridge and the sound pool.

#include <algorithm>

#include "platform/async/Routines.h"
#include "platform/core/Clock.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "services/AdFixture.h"
#include "services/DummyConfigUtilityClient.h"
#include "services/NativeAds.h"
#include "services/OpenAds.h"
#include "services/PlatformAudioBridges.h"

namespace pk::test {
namespace {

// Since a getter's text is its own name, an expected value such as "getAdBodyText" proves which
// getter filled a field.
class UnusedBridgesTest : public AdFixture {
  protected:
    // Each text getter of a native ad answers its own name, the sponsored one `sponsored`.
    void AnswerTexts(const std::string& sponsored) {
        for (const char* getter :
             {"getAdvertiserName", "getAdHeadline", "getAdLinkDescription", "getSponsoredTranslation",
              "getAdTranslation", "getPromotedTranslation", "getAdBodyText", "getAdCallToAction",
              "getAdSocialContext", "getAdChoicesImageUrl", "getAdChoicesText", "getAdChoicesLinkUrl"})
            platform->Answer(std::string("com.utility.ad.nativead.NativeAd.") + getter,
                             std::string(getter) == "getSponsoredTranslation" ? sponsored : getter);
    }
};

// Swaps the platform client for the offline one and checks that callers still get their callbacks,
// so that no flow hangs without ads.
TEST_F(UnusedBridgesTest, TheOfflineClientMakesEveryRequestEndAsWithNoAd) {
    World::Instance().Clear();
    // The factory has to be set before the component is added and given a frame. It is static, so
    // it is put back to null below, or later managers would get the offline client too.
    AdManager::SetClientFactory([] { return std::make_shared<DummyConfigUtilityClient>(); });
    Node& root = World::Instance().CreateScene("Offline").AddRoot("Root");
    AdManager& offline = root.AddComponent<AdManager>();
    AdStrategy::Instance().SetQvAdManager(&offline);
    Frame();
    AdManager::SetClientFactory(nullptr);
    ASSERT_NE(AdStrategy::Instance().Client(), nullptr);
    EXPECT_EQ(AdStrategy::Instance().Client()->nativeListener, nullptr);
    // The weights tell the callbacks apart: a refused reward adds 1 and the interstitial's end
    // adds 10, so 11 means one of each. A granted reward would add 100, and a repeated refusal
    // would make 12. No frame runs in between, so both must answer within the call.
    int calls = 0;
    AdStrategy::Instance().ShowRewardVideo([&](bool r) { calls += r ? 100 : 1; },
                                           AdStrategy::RewardVideoType::undo);
    AdStrategy::Instance().ShowInterstial([&] { calls += 10; }, AdStrategy::InterAdType::enter_game);
    EXPECT_EQ(calls, 11);
    int answers = 0;
    Routines::Start(offline, AdStrategy::Instance().Client()->ShowRewardAdCo(
                                 [&](bool shown) { answers += shown ? 100 : 1; }));
    // Unlike the calls above, the coroutine does not answer as it starts; its refusal comes within
    // the next two frames.
    EXPECT_EQ(answers, 0);
    Frame(2);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(AdStrategy::Instance().GetSuggestBannerAdHeight(), 150 * 1080 / 1080);
}

TEST_F(UnusedBridgesTest, ANativeAdReadsItsPartsAndRegistersItsViewsIconFirst) {
    auto ad = platform->New("com.utility.ad.nativead.NativeAd", {});
    platform->Answer("com.utility.ad.nativead.NativeAd.getNativeAdData", platform->New("Data", {}));
    AnswerTexts("");
    platform->Answer("com.utility.ad.nativead.NativeAd.createPopulateHelper", platform->New("Populate", {}));
    UniNativeAd early;
    // A view must be registered before an ad is loaded; the other order throws.
    EXPECT_THROW(early.LoadAd(ad), std::logic_error);
    Node& view = World::Instance().CreateScene("Native").AddRoot("View");
    UniNativeAd native;
    native.RegisterView(view);
    native.LoadAd(ad);
    EXPECT_EQ(native.SponsoredTranslation, "Ad");
    EXPECT_EQ(native.Body, "getAdBodyText");
    // Drops the calls made while loading, so that the order read below comes from the registration
    // alone.
    platform->ClearCalls();
    EXPECT_EQ(native.RegisterViewsForInteraction(&view, &view, &view, &view, &view), 0);
    // The setters run on the UI thread, so it has to be idle before the recorded calls are read.
    ASSERT_TRUE(platform->SettleUi());
    std::vector<std::string> order;
    for (const auto& call : platform->Calls())
        if (call.find(".set") != std::string::npos && call.find("View(") != std::string::npos)
            order.push_back(call.substr(call.find(".set") + 1, call.find('(') - call.find(".set") - 1));
    EXPECT_EQ(order, (std::vector<std::string>{"setRootView", "setMediaView", "setIconView", "setCtaView",
                                               "setHeadlineView"}));
    native.Dispose();
    EXPECT_TRUE(native.Body.empty());
}

// The view's Reset hides it and lets its ad go: the ad's hand-over component leaves the node, and
// the platform ad is destroyed and its view taken off the screen.
TEST_F(UnusedBridgesTest, ResettingTheNativeAdViewLetsItsAdGo) {
    auto ad = platform->New("com.utility.ad.nativead.NativeAd", {});
    platform->Answer("com.utility.ad.nativead.NativeAd.getNativeAdData", platform->New("Data", {}));
    AnswerTexts("sponsored");
    platform->Answer("com.utility.ad.nativead.NativeAd.createPopulateHelper", platform->New("Populate", {}));
    // Populate, AdView and Content form a chain: the populated view's parent is Content, which is
    // where the removal is looked for at the end.
    platform->Answer("Populate.populate", platform->New("AdView", {}));
    platform->Answer("AdView.getParent", platform->New("Content", {}));
    Node& canvas = World::Instance().CreateScene("Native").AddRoot("Canvas");
    canvas.AddComponent<Canvas>();
    Node& view = canvas.AddChild("NativeAd");
    UniNativeAdObject& object = view.AddComponent<UniNativeAdObject>();
    Frame();
    object.LoadAd(ad);
    ASSERT_TRUE(platform->SettleUi());
    // Makes sure that the component was there, or its absence after Reset would prove nothing.
    ASSERT_NE(view.GetComponent<AdHandler>(), nullptr);
    platform->ClearCalls();
    object.Reset();
    // The frame lets the node's changes take effect, and the settling then lets the UI thread
    // finish its part.
    Frame();
    ASSERT_TRUE(platform->SettleUi());
    EXPECT_EQ(object.getNativeAd(), nullptr);
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_EQ(view.GetComponent<AdHandler>(), nullptr);
    const auto called = [&](const std::string& what) {
        const auto& calls = platform->Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& call) { return call.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(called("NativeAd.destroy"));
    EXPECT_TRUE(called("Content.removeView"));
}

// Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12, where rounding halves up
// would give 11 and 12. A width of 100.2 becomes 101, so that the view is not cut short.
TEST(NativeAdRect, RoundsHalvesToEvenAndWidthsUp) {
    Screen::Set(1920, 1080);
    Scene& scene = World::Instance().CreateScene("Rect");
    Node& canvas = scene.AddRoot("Canvas");
    canvas.AddComponent<Canvas>();
    Node& node = canvas.AddChild("r");
    // With anchor and pivot both at zero, the anchored x is the rectangle's left edge, with no
    // offset that could hide the rounding.
    node.SetAnchor({0, 0});
    node.SetPivot({0, 0});
    node.SetSizeDelta({100.2f, 50});
    node.SetAnchoredPosition({10.5f, 20});
    Engine::Frame(1.0 / 60);
    const ScreenRect first = UniNativeAdBase::GetViewRect(&node);
    node.SetAnchoredPosition({11.5f, 20});
    Engine::Frame(1.0 / 60);
    const ScreenRect second = UniNativeAdBase::GetViewRect(&node);
    // The rectangles are values, so the world can go before they are checked. This test has no
    // fixture to clean up for it.
    World::Instance().Clear();
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(second.x, 12);
    EXPECT_EQ(first.width, 101);
    EXPECT_EQ(first.height, 50);
}

TEST_F(UnusedBridgesTest, TheAppOpenBridgeAsksOnTheUiThreadAndDeliversOnce) {
    OpenAds open;
    EXPECT_EQ(platform->CallsWith("new com.utility.ad.appopen.AppOpenAd(<android.app.Activity>").size(), 1u);
    int answers = 0;
    Routines::Start(*manager, open.isAdAvailable([&](bool available) { answers += available ? 100 : 1; }));
    ASSERT_TRUE(FramesUntil([&] { return answers > 0; }));
    // Further frames give a second delivery the chance to appear; a single "not available" leaves
    // the sum at 1.
    Frame(3);
    EXPECT_EQ(answers, 1);
    // The callback may be null; the show request must still reach the platform.
    Routines::Start(*manager, open.showAdIfAvailable(nullptr));
    ASSERT_TRUE(platform->SettleUi());
    EXPECT_EQ(platform->CallsWith("showAdIfAvailable(<android.app.Activity>)").size(), 1u);
}

// A UI thread that cannot be reached answers "no ad" once instead of throwing out of the request.
TEST_F(UnusedBridgesTest, TheAppOpenBridgeAnswersNoWhenTheUiThreadIsOutOfReach) {
    OpenAds open;
    const std::string post = std::string(host::RecordingHost::kActivityClass) + ".runOnUiThread";
    platform->Fail(post, "activity gone");
    std::vector<bool> answers;
    // The request is made while posting to the UI thread fails. Posting is put back before the
    // task starts, so the refusal has to come from the failed request and the rest of the test has
    // a working UI thread.
    Task asked = open.isAdAvailable([&](bool available) { answers.push_back(available); });
    platform->Answer(post, [this](const host::Args& args) {
        platform->Ui().Post(args.at(0).AsRunnable());
        return host::Value();
    });
    Routines::Start(*manager, std::move(asked));
    Frame(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// Also checks that a second AudioCenter neither replaces the first nor creates another platform
// pool.
TEST_F(UnusedBridgesTest, TheSoundPoolKeysMusicByTheFullName) {
    Node& root = World::Instance().CreateScene("Pool").AddRoot("Pool");
    root.AddComponent<AudioCenter>();
    Frame();
    EXPECT_EQ(
        platform->CallsWith("new com.qv.androidtoolkit.gameaudio.AudioCenter(24, <android.app.Activity>)")
            .size(),
        1u);
    const int key = AudioCenter::loadBgm("theme.mp3");
    // The mask clears the sign bit, so a key is never negative. The hash is computed again here
    // because std::hash may differ between standard libraries.
    EXPECT_EQ(key, static_cast<int>(std::hash<std::string>{}("theme.mp3") & 0x7fffffff));
    EXPECT_EQ(AudioCenter::loadBgm("theme.mp3"), key);
    Node& second = World::Instance().CreateScene("Pool2").AddRoot("Pool2");
    AudioCenter& duplicate = second.AddComponent<AudioCenter>();
    Frame();
    EXPECT_NE(AudioCenter::Instance(), &duplicate);
    EXPECT_EQ(platform->CallsWith("new com.qv.androidtoolkit.gameaudio.AudioCenter").size(), 1u);
}

TEST_F(UnusedBridgesTest, AWeekWithoutAdsStartsNowInTheStoresDateForm) {
    Clock::SetVirtualLocal(*Clock::ParseIso("2026-12-20T06:08:45"));
    AdStrategy::Instance().RewardNoAdAWeek();
    // The clock is global, so system time is restored before the check. The stored form pads
    // minutes but not hours: 06:08 is written as 6:08.
    Clock::UseSystemClock();
    EXPECT_EQ(KeyValueStore::Main().GetText("key_time_limit_no_ad_start_time"), "12/20/2026 6:08:45 AM");
}

}  // namespace
}  // namespace pk::test
