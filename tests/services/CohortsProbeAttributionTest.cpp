// Experiment cohorts, the connectivity probe and the install attribution.

#include "foundation/PersistenceData.h"
#include "platform/core/Random.h"
#include "platform/host/DesktopClients.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/WebRequest.h"
#include "services/AdFixture.h"
#include "services/InstallAttribution.h"
#include "services/NetworkProbe.h"

namespace pk::test {
namespace {

// Stands in for the game behind the services. Only the country, the installed version and the
// tutorial group carry a state; the calls about ads and toasts do nothing.
class CountryRoles : public ServiceRoles {
  public:
    explicit CountryRoles(std::string country) : country_(std::move(country)) {}
    bool NoInterAdNextTime() override { return false; }
    void SetNoInterAdNextTime(bool) override {}
    void MarkAdClose() override {}
    void ClearAdClose() override {}
    void SetAWeekNoAd() override {}
    int TutorialExperimentType() override { return type_; }
    void SetTutorialExperimentType(int type) override { type_ = type; }
    int InstalledVersionCode() override { return installed; }
    std::string CountryCode() override { return country_; }
    std::string DeviceLanguage() override { return "en"; }
    std::string Text(const std::string& key) override { return key; }
    void Toast(const std::string&, float) override {}
    int installed = -1;

  private:
    std::string country_;
    // -2 stands for a player not placed yet: TutorialStrategy::Init() replaces it, and leaves a
    // drawn group alone.
    int type_ = -2;
};

class CohortsTest : public AdFixture {
  protected:
    // Plays the start of one launch. The store is not touched, so a second call with isNewUser
    // false is the same player coming back, with what the first launch saved.
    void Launch(const std::string& country, bool isNewUser) {
        ServiceRoles::Set(std::make_shared<CountryRoles>(country));
        TargetPointStrategy::Init_V28(isNewUser);
        AdIntervalStrategy::Init_V28(isNewUser);
        NewAdIntervalStrategy::Init_V28(isNewUser);
        GameThemeStrategy::Init_V28(isNewUser);
    }
};

TEST_F(CohortsTest, AFirstLaunchOutsideEveryListDrawsNothing) {
    Launch("de", true);
    EXPECT_EQ(NewAdIntervalStrategy::UserType(), 0);
    EXPECT_EQ(GameThemeStrategy::UserType(), 0);
    // Read with a default of -1, so the 0 proves that the cohort was written and is not just
    // missing. The target point's key, in contrast, is not written at all.
    EXPECT_EQ(PersistenceData::GetInt(NewAdIntervalStrategy::AdIntervalUserType_Key, -1), 0);
    EXPECT_EQ(PersistenceData::GetInt(GameThemeStrategy::GameThemeUserLogType_Key, -1), 0);
    EXPECT_FALSE(PersistenceData::HasKey(TargetPointStrategy::TestTargetPointUserType_Key));
    EXPECT_TRUE(GameThemeStrategy::isNewThemeUser);
    EXPECT_EQ(NewAdIntervalStrategy::GetAdInterval(), 15);
    EXPECT_EQ(TargetPointStrategy::GetStepPoint(), 30);
    EXPECT_EQ(AdIntervalStrategy::GetAdInterval(), 15);
}

TEST_F(CohortsTest, CountriesOfTheExperimentsDrawAndKeepTheirCohort) {
    int seen[3] = {0, 0, 0};
    // Each seed is a new player: the store is emptied first, or the cohort saved in the round
    // before would still be there.
    for (int seed = 0; seed < 40; ++seed) {
        Random::Seed(static_cast<std::uint64_t>(seed));
        KeyValueStore::Main().DeleteAll();
        Launch("us", true);
        ASSERT_TRUE(NewAdIntervalStrategy::UserType() == 1 || NewAdIntervalStrategy::UserType() == 2);
        ++seen[NewAdIntervalStrategy::UserType()];
        EXPECT_TRUE(NewAdIntervalStrategy::IsPointUser());
        EXPECT_EQ(NewAdIntervalStrategy::GetAdInterval(), 15);
        const int drawn = NewAdIntervalStrategy::UserType();
        // A return launch must read the saved cohort and not draw again.
        Launch("us", false);
        EXPECT_EQ(NewAdIntervalStrategy::UserType(), drawn);
    }
    // An even draw would give about 20 of 40 each. More than 5 shows that both cohorts occur, and
    // the fixed seeds make the counts the same on each run.
    EXPECT_GT(seen[1], 5);
    EXPECT_GT(seen[2], 5);
    Launch("br", true);
    EXPECT_EQ(GameThemeStrategy::UserType(), GameThemeStrategy::UserLogType());
    Launch("in", true);
    EXPECT_EQ(GameThemeStrategy::UserType(), 2);
    EXPECT_EQ(GameThemeStrategy::UserLogType(), 0);
}

TEST_F(CohortsTest, AReturningPlayerInIndiaWithoutALogKeyIsPlacedOnce) {
    // Leaves a stored user type without the log type that belongs to it, the one state in which a
    // returning player is still placed.
    PersistenceData::SetInt(GameThemeStrategy::GameThemeUserType_Key, 0);
    Launch("in", false);
    const int type = GameThemeStrategy::UserType(), logType = GameThemeStrategy::UserLogType();
    // The two numbers go together: the log type is the user type plus 2, so 1 with 4 would be
    // wrong.
    EXPECT_TRUE((type == 1 && logType == 3) || (type == 2 && logType == 4)) << type << "," << logType;
    EXPECT_EQ(PersistenceData::GetInt(GameThemeStrategy::GameThemeUserLogType_Key, -1), logType);
}

TEST_F(CohortsTest, TheTutorialGroupAndTheNewVersionReward) {
    auto roles = std::make_shared<CountryRoles>("us");
    ServiceRoles::Set(roles);
    // The last version below the limit: up to 20099 the player is kept out with -1, from 20100 on
    // a group of 0 or 1 is drawn.
    roles->installed = 20099;
    TutorialStrategy::Instance().Init();
    EXPECT_EQ(roles->TutorialExperimentType(), -1);
    // Set back by hand, as the -1 from the first Init() would otherwise count as a placement.
    roles->SetTutorialExperimentType(-2);
    roles->installed = 20100;
    TutorialStrategy::Instance().Init();
    const int group = roles->TutorialExperimentType();
    EXPECT_TRUE(group == 0 || group == 1);
    TutorialStrategy::Instance().Init();
    EXPECT_EQ(roles->TutorialExperimentType(), group);

    roles->installed = 1;
    NewVersionStrategy::Instance().Restore();
    EXPECT_TRUE(NewVersionStrategy::Instance().RewardOnLaunch());
    NewVersionStrategy::Instance().SetRewardReceived();
    EXPECT_FALSE(NewVersionStrategy::Instance().RewardOnLaunch());
    roles->installed = 2;
    NewVersionStrategy::Instance().Clear();
    EXPECT_FALSE(NewVersionStrategy::Instance().RewardOnLaunch());
}

class ProbeTest : public AdFixture {
  protected:
    void TearDown() override {
        // Requests are ended before the base class takes down the world and the routines that wait
        // for them.
        WebRequest::Shutdown();
        AdFixture::TearDown();
    }
};

TEST_F(ProbeTest, WithoutAnAddressNoRequestIsMade) {
    Node& root = World::Instance().CreateScene("Probe").AddRoot("Probe");
    NetworkProbe& probe = root.AddComponent<NetworkProbe>();
    // The fixture's configuration has only an "ads" section, so the probe finds no address to ask.
    probe.PingReachableHost();
    EXPECT_FALSE(probe.Pinged());
}

TEST_F(ProbeTest, ARequestReportsItsOutcomeOnceAndTimesOutOnScaledTime) {
    LoopbackServer server(5.0);
    struct Case {
        std::string path;
        float limit;
        bool ok;
    };
    for (const Case& c :
         {Case{"/hello", 30, true}, Case{"/missing", 30, false}, Case{"/slow", 0.5f, false}}) {
        int calls = 0;
        // Starts as the opposite of what is expected, so a callback that never ran cannot pass for
        // the right outcome.
        bool outcome = !c.ok;
        Node& root = World::Instance().CreateScene("Web").AddRoot("Web");
        // The AdManager is only a component for the routine to belong to; the request does not use
        // it.
        Routines::Start(
            root.AddComponent<AdManager>(),
            WebUtil::DoServerRequest(
                WebRequest::Get(server.Url(c.path)), [&](bool ok) { ++calls, outcome = ok; }, c.limit));
        // Each round takes at least 1 ms of real time but moves the game on by 1/60 s. The limit
        // of 0.5 s is thus over after about 30 frames, while the limit of 30 s lasts 1800 frames,
        // at least 1.8 s of real time for the server to answer.
        for (int i = 0; i < 3000 && calls == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        // More frames after the first report, so that a second one would be counted.
        Frame(5);
        EXPECT_EQ(calls, 1) << c.path;
        EXPECT_EQ(outcome, c.ok) << c.path;
    }
}

class FakeAttribution : public host::InstallAttributionClient {
  public:
    explicit FakeAttribution(std::string network) : network_(std::move(network)) {}
    std::optional<host::AttributionRecord> Attribution() override {
        // No network name means no record at all, as for an install whose source is unknown.
        if (network_.empty()) return std::nullopt;
        return host::AttributionRecord{network_, ""};
    }
    void TrackEvent(const std::string&) override {}

  private:
    std::string network_;
};

class AttributionTest : public AdFixture {
  protected:
    // Plays one launch and returns the events it sent. The store is kept between calls, so several
    // calls in one test are successive launches of the same install.
    std::vector<std::string> Run(const std::string& network, bool fromIaa = false) {
        Config::Main().LoadFromJson({{"remoteConfig", {{"fromIAAAD", fromIaa}}}});
        host::Clients::SetAttribution(std::make_shared<FakeAttribution>(network));
        host::Clients::SetRemoteConfig(std::make_shared<host::DesktopRemoteConfig>());
        analytics->events.clear();
        Node& root = World::Instance().CreateScene("Attr").AddRoot("Attr");
        root.AddComponent<AttributeToTool>();
        for (int i = 0; i < 3000 && analytics->events.size() < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        // The loop stops at two events; these frames let any further one arrive, which the
        // comparison of whole lists would then show.
        Frame(3);
        return analytics->events;
    }
};

TEST_F(AttributionTest, FirstLaunchesAndChangesAreReportedInOrder) {
    EXPECT_EQ(Run(""), (std::vector<std::string>{"offerwall_attribution Para_1=no",
                                                 "attribution_platform Para_1=Organic"}));
    EXPECT_EQ(PersistenceData::GetInt(AttributeToTool::FirstAttributeValue, -1), 0);
    EXPECT_EQ(Run("TapJoy"), (std::vector<std::string>{"offerwall_attribution_changed Para_1=no2yes",
                                                       "attribution_platform Para_1=TapJoy"}));
    // The first value keeps what the first launch found, 0, while the current value follows the
    // change to 1.
    EXPECT_EQ(PersistenceData::GetInt(AttributeToTool::FirstAttributeValue, -1), 0);
    EXPECT_EQ(PersistenceData::GetInt(AttributeToTool::CurrentAttributeValue, -1), 1);
    EXPECT_EQ(Run("Organic"), (std::vector<std::string>{"offerwall_attribution_changed Para_1=yes2no",
                                                        "attribution_platform Para_1=Organic"}));
}

TEST_F(AttributionTest, ARemoteFlagMakesTheInstallPaidAndAWholeNameIsNeeded) {
    // The remote flag outweighs the network: the name the client gave does not appear in the
    // event.
    EXPECT_EQ(Run("tapjoy", true).back(), "attribution_platform Para_1=Google Ads");
    // With an empty store the next run is a first launch again and reports
    // "offerwall_attribution", not the "changed" event.
    KeyValueStore::Main().DeleteAll();
    EXPECT_EQ(Run("Tapjoy Offers").front(), "offerwall_attribution Para_1=no");
}

}  // namespace
}  // namespace pk::test
