// The rewarded-interstitial offer: its countdown, cancel, the held ad's outcomes arriving on client
// threads, and an offer whose countdown ends with nothing to show.

#include "foundation/PersistenceData.h"
#include "foundation/dialog/BaseDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "services/AdFixture.h"
#include "services/RewardedInterstitialAdDialog.h"

namespace pk::test {
namespace {

enum class Ending { Reward, CloseEarly, FailToPresent };

class FakeAd : public host::RewardedInterstitial {
  public:
    explicit FakeAd(Ending ending) : ending_(ending) {}
    void SetEvents(Events events) override { events_ = std::move(events); }
    void Show(std::function<void()> onReward) override {
        std::thread([this, onReward] {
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
        auto ad = held = std::make_shared<FakeAd>(ending);
        std::thread([ad, done] { done(ad, ""); }).join();
    }
    Ending ending = Ending::Reward;
    bool fill = true;
    std::atomic<int> requests{0};
    std::shared_ptr<FakeAd> held;
};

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
        ASSERT_TRUE(RewardedInterstitialAdManager::Instance().IsAdLoaded());
    }
    void Offer() {
        BaseDialog::Build<RewardedInterstitialAdDialog>([this](RewardedInterstitialAdDialog& d) {
            d.rewardVideoType = AdStrategy::RewardVideoType::double_coins;
            d.onReward.Add([this](bool r) { outcomes.push_back(r); });
        });
        Frame();
        ASSERT_TRUE(OfferOpen());
    }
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

TEST_F(ThreadsRewardedOffer, TheAdsEndingsReachTheOpenerOnce) {
    struct Case {
        Ending ending;
        bool rewarded;
        int completeGrowth;
    };
    for (Case c : {Case{Ending::Reward, true, 1}, Case{Ending::CloseEarly, false, 0},
                   Case{Ending::FailToPresent, false, 0}}) {
        outcomes.clear();
        ads->ending = c.ending;
        RewardedInterstitialAdManager::Instance().ResetForTests();
        Load();
        const int before = PersistenceData::GetInt("AD-Reward-Complete", 1);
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
    EXPECT_EQ(ads->requests, 0);
}

}  // namespace
}  // namespace pk::test
