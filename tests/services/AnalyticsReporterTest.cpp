// The wire form of an event, and events that wait for the analytics client.

#include "foundation/PersistenceData.h"
#include "platform/core/Locale.h"
#include "platform/core/Log.h"
#include "services/AdFixture.h"
#include "services/GameStatistic.h"
#include "support/ExpectLog.h"

namespace pk::test {
namespace {

// A float is written as the device writes numbers: "2.5" here, "2,5" on a German device.
TEST(AnalyticsWireForm, TransformsNamesAndValues) {
    Locale::SetCurrent("en_US");
    struct Case {
        std::string key;
        // Labels and values in turn. The labels are not sent: the values are numbered Para_1,
        // Para_2 and so on in their order.
        std::vector<EventValue> list;
        std::string name;
        AnalyticsReporter::Parameters table;
    };
    // Each hyphen becomes an underscore, in names and values alike, and that includes a minus
    // sign: -5 is sent as "_5". Underscores already there stay.
    const std::vector<Case> cases = {
        {"AD-Inter-Play",
         {"Where", "enter-game", "User-count", 3},
         "AD_Inter_Play",
         {{"Para_1", "enter_game"}, {"Para_2", "3"}}},
        {"Level-up", {"Level", 7}, "Level_up", {{"Para_1", "7"}}},
        {"Launch", {}, "Launch", {}},
        {"x",
         {"a", -5, "b", "a-b-c", "c", "al_ready"},
         "x",
         {{"Para_1", "_5"}, {"Para_2", "a_b_c"}, {"Para_3", "al_ready"}}},
        {"x",
         {"f", 2.5f, "e", EnumName{"reward_popup"}},
         "x",
         {{"Para_1", "2.5"}, {"Para_2", "reward_popup"}}},
    };
    for (const Case& c : cases) {
        std::string name;
        AnalyticsReporter::Parameters table;
        ASSERT_TRUE(AnalyticsReporter::WireForm(c.key, c.list, name, table)) << c.key;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(table, c.table) << c.key;
    }
    EXPECT_EQ(AnalyticsReporter::LogLine("AD_Inter_Play", {{"Para_1", "enter_game"}}),
              "[Analytics][AD_Inter_Play] { Para_1=enter_game } ");
    Locale::SetCurrent("de_DE");
    std::string name;
    AnalyticsReporter::Parameters table;
    ASSERT_TRUE(AnalyticsReporter::WireForm("x", {"f", 2.5f}, name, table));
    EXPECT_EQ(table, (AnalyticsReporter::Parameters{{"Para_1", "2,5"}}));
    // The locale is shared by the whole process, so it is put back for the tests that follow.
    Locale::UseEnvironment();
}

TEST(AnalyticsWireForm, AnOddListIsRefused) {
    ExpectErrors(1);
    std::string name;
    AnalyticsReporter::Parameters table;
    // Three entries leave the label "b" without a value. The whole event is refused, with one
    // error logged, and not sent with the pairs that are complete.
    EXPECT_FALSE(AnalyticsReporter::WireForm("x", {"a", 1, "b"}, name, table));
    EXPECT_EQ(pk::log::LastError(), "事件上报参数不匹配");
}

// A client whose readiness the test completes by hand.
class LateAnalytics : public RecordingAnalytics {
  public:
    // Keeps the callback instead of calling it. A test may call `pending` only after a reporter
    // has asked, since calling an empty std::function throws.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        pending = std::move(done);
    }
    std::function<void(DependencyStatus)> pending;
};

class AnalyticsReporterTest : public AdFixture {};

TEST_F(AnalyticsReporterTest, EventsSentBeforeReadinessLeaveInOrderOnceReady) {
    // The fixture's own reporter already has a client that was ready at once. Clearing the world
    // removes it, and the fixture's pointers to it and to the manager must not be used from here
    // on.
    World::Instance().Clear();
    auto late = std::make_shared<LateAnalytics>();
    host::Clients::SetAnalytics(late);
    Node& root = World::Instance().CreateScene("Late").AddRoot("Root");
    AnalyticsReporter& waiting = root.AddComponent<AnalyticsReporter>();
    Frame();
    waiting.SendEvent("First", {"A", 1});
    waiting.SendEvent("Second", {"B", 2});
    Frame(3);
    EXPECT_TRUE(late->events.empty());
    // The answer comes from another thread, as on a device. The events are looked for only after
    // the next frame, which gives the main thread its turn to send them.
    std::thread([&] { late->pending(host::AnalyticsClient::DependencyStatus::Available); }).join();
    Frame();
    EXPECT_EQ(late->events, (std::vector<std::string>{"First Para_1=1", "Second Para_1=2"}));
    waiting.SendEvent("Third");
    // Once ready, an event reaches the client within the call itself, with no frame between.
    EXPECT_EQ(late->events.back(), "Third");
}

TEST_F(AnalyticsReporterTest, AFailedCheckSendsNothingAndTheGameGoesOn) {
    World::Instance().Clear();
    auto late = std::make_shared<LateAnalytics>();
    host::Clients::SetAnalytics(late);
    Node& root = World::Instance().CreateScene("Failed").AddRoot("Root");
    AnalyticsReporter& waiting = root.AddComponent<AnalyticsReporter>();
    Frame();
    waiting.SendEvent("Waiting", {"A", 0});
    // Counted after the first event was sent, so it includes the routine that waits for the
    // client.
    const int waitingRoutines = Routines::Count();
    ExpectErrors(1);
    // The failure has to end that wait: the event sent before it and the one sent after it are
    // both dropped.
    late->pending(host::AnalyticsClient::DependencyStatus::UnavailableMissing);
    waiting.SendEvent("Never", {"A", 1});
    Frame(10);
    EXPECT_TRUE(late->events.empty());
    EXPECT_FALSE(waiting.HasInit());
    // Nothing is left waiting for a client that will never come.
    EXPECT_EQ(Routines::Count(), waitingRoutines - 1);
}

TEST(GameStatisticTest, IntervalBuckets) {
    struct Case {
        int count;
        double seconds;
        std::string text;
    };
    // Each span leaves out its lower end and includes its upper one: 30 s is still in the first,
    // 30.5 s in the second. Above 300 s there is one open span. A count of 0 gives "0" whatever
    // the seconds, and negative seconds are written as they are.
    for (const Case& c : {Case{0, 100, "0"}, Case{1, 30, "(0,30s]"}, Case{1, 30.5, "(30s,1min]"},
                          Case{2, 299, "(4min30s,5min]"}, Case{1, 301, "(5min,+∞]"}, Case{1, -2, "-2"}})
        EXPECT_EQ(GameStatistic::GetIntervalString(c.count, c.seconds), c.text) << c.seconds;
    EXPECT_EQ(GameStatistic::BotStyleStr(3), "ginner");
    EXPECT_EQ(GameStatistic::TutorialExperimentStr(5), "Unknown");
}

}  // namespace
}  // namespace pk::test
