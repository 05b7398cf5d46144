// The game's ad layer on the desktop host: house cards put up by the presenter, listener callbacks
// on the host's own threads, and a clean end while a card is up.

#include "platform/host/DesktopHost.h"
#include "platform/host/HouseAds.h"
#include "services/AdFixture.h"

namespace pk::test {
namespace {

// Holds the card the host asked for until the test closes it.
class FakePresenter : public host::HouseAdPresenter {
  public:
    void Present(host::HouseAdKind kind, std::function<void(bool)> closed) override {
        kinds.push_back(kind);
        pending = std::move(closed);
    }
    void SetBannerVisible(bool) override {}
    int BannerHeightPixels() const override { return 0; }
    void Notice(const std::string& text) override { notices.push_back(text); }
    void Close(bool rewarded) {
        if (auto closed = std::exchange(pending, nullptr)) closed(rewarded);
    }
    std::vector<host::HouseAdKind> kinds;
    std::vector<std::string> notices;
    std::function<void(bool)> pending;
};

class ThreadsDesktopAds : public AdFixture {
  protected:
    void SetUp() override {
        AdFixture::SetUp();
        host::Host::SetCurrent(nullptr);
        host::DesktopSettings settings;
        desktop = std::make_unique<host::DesktopHost>(settings);
        host::Host::SetCurrent(desktop.get());
        host::HouseAdPresenter::SetCurrent(&presenter);
    }
    void TearDown() override {
        World::Instance().Clear();
        host::HouseAdPresenter::SetCurrent(nullptr);
        desktop->Shutdown();
        AdFixture::TearDown();
    }
    // Real time passes for the host's threads between frames.
    template <class Condition>
    bool Until(Condition condition) {
        for (int i = 0; i < 2000 && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return condition();
    }
    void BootDesktop() {
        ASSERT_TRUE(Until([] { return AdStrategy::Instance().Client() != nullptr; }));
        ASSERT_TRUE(Until([] { return AdStrategy::Instance().IsVideoAdLoaded(); }));
    }

    std::unique_ptr<host::DesktopHost> desktop;
    FakePresenter presenter;
};

TEST_F(ThreadsDesktopAds, AWatchedCardEarnsTheRewardOnce) {
    BootDesktop();
    int calls = 0;
    bool rewarded = false;
    AdStrategy::Instance().ShowRewardVideo([&](bool r) { ++calls, rewarded = r; },
                                           AdStrategy::RewardVideoType::double_coins);
    ASSERT_TRUE(Until([&] { return presenter.pending != nullptr; }));
    EXPECT_EQ(presenter.kinds.back(), host::HouseAdKind::RewardedVideo);
    presenter.Close(true);
    ASSERT_TRUE(Until([&] { return calls > 0; }));
    Frame(20);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rewarded);
    // The next card loads as soon as one has closed.
    ASSERT_TRUE(Until([] {
        AdStrategy::Instance().CurrentRewardLoadedAskCountDown = 0;
        return AdStrategy::Instance().IsVideoAdLoaded();
    }));
}

TEST_F(ThreadsDesktopAds, ACardClosedEarlyEarnsNothing) {
    BootDesktop();
    int calls = 0;
    bool rewarded = true;
    AdStrategy::Instance().ShowRewardVideo([&](bool r) { ++calls, rewarded = r; },
                                           AdStrategy::RewardVideoType::undo);
    ASSERT_TRUE(Until([&] { return presenter.pending != nullptr; }));
    presenter.Close(false);
    ASSERT_TRUE(Until([&] { return calls > 0; }));
    Frame(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(rewarded);
}

TEST_F(ThreadsDesktopAds, InterstitialsSwitchedOffCompleteAtOnce) {
    BootDesktop();
    int closed = 0;
    AdStrategy::Instance().ShowInterstial([&] { ++closed; }, AdStrategy::InterAdType::enter_game);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(presenter.kinds.empty());
}

TEST_F(ThreadsDesktopAds, QuittingUnderACardEndsCleanly) {
    BootDesktop();
    int calls = 0;
    AdStrategy::Instance().ShowRewardVideo([&](bool) { ++calls; }, AdStrategy::RewardVideoType::free_100);
    ASSERT_TRUE(Until([&] { return presenter.pending != nullptr; }));
    const auto start = std::chrono::steady_clock::now();
    World::Instance().Clear();  // the ad manager cleans up through the UI thread
    desktop->Shutdown();
    presenter.Close(false);  // a card taken down after the host has gone reports into nothing
    MainThread::Drain();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace pk::test
