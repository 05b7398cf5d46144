// The JSON-lines record of analytics and attribution events: one record a line, bounded in size.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ScratchFolder.h"
#include "platform/host/DesktopClients.h"
#include "platform/host/EventLog.h"
#include "platform/host/RecordingHost.h"
#include "platform/storage/Files.h"

namespace pk::test {
namespace {

// Parses each line on its own. A cut or blank line makes parse throw, so reading the file also
// proves that every record is whole.
std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(EventLogTest, WritesTheWireFormOneLineEach) {
    ScratchFolder folder;
    // Both clients share this one log, so their records land in one file in the order of the
    // calls. The bound of 1 << 20 bytes is far above three short records, so the file is not
    // turned over here.
    auto log = std::make_shared<host::EventLog>(folder / "events.jsonl", 1 << 20);
    host::DesktopAnalytics analytics(log);
    host::DesktopAttribution attribution(log);
    analytics.LogEvent("AD_Inter_Play", {{"Para_1", "enter_game"}, {"Para_2", "3"}});
    analytics.LogEvent("Launch", {});
    attribution.TrackEvent("k7wq2m");
    // The log is still open at this point, so a record has to be in the file by the time its call
    // returns.
    const auto lines = Lines(folder / "events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "analytics");
    EXPECT_EQ(lines[0]["event"], "AD_Inter_Play");
    EXPECT_EQ(lines[0]["params"]["Para_2"], "3");
    // An event without parameters still needs the key, because reading a missing key from a const
    // json object is not allowed.
    EXPECT_TRUE(lines[1]["params"].empty());
    EXPECT_EQ(lines[2]["kind"], "attribution");
    EXPECT_EQ(lines[2]["event"], "k7wq2m");
}

TEST(EventLogTest, KeepsAtMostTwiceItsBound) {
    ScratchFolder folder;
    host::EventLog log(folder / "events.jsonl", 1000);
    // Each record takes more than 50 bytes, so 200 of them exceed 10,000, several times what the
    // two files may hold together. Older records are therefore dropped, while the newest, 199,
    // must end the current file.
    for (int i = 0; i < 200; ++i) log.Append({{"n", i}, {"pad", std::string(40, 'x')}});
    const auto size = std::filesystem::file_size(folder / "events.jsonl");
    const auto older = std::filesystem::file_size(folder / "events.jsonl.1");
    EXPECT_LE(size, 1000u);
    EXPECT_LE(older, 1000u);
    EXPECT_EQ(Lines(folder / "events.jsonl").back()["n"], 199);
}

TEST(BridgeTest, CallsWithoutAHostFailAndTypedReadsCheckTheirKind) {
    // The current host is static, so it is cleared here instead of relying on what an earlier test
    // left.
    host::Host::SetCurrent(nullptr);
    EXPECT_THROW(host::Bridge::CallStatic("a.B", "c"), host::HostError);
    EXPECT_THROW(host::Bridge::Call(nullptr, "c"), host::HostError);
    host::Value text("x");
    EXPECT_THROW(text.AsBool(), host::HostError);
    // A whole number may be read as a double, whereas a text read as a bool throws.
    EXPECT_EQ(host::Value(2).AsDouble(), 2.0);
    EXPECT_EQ(host::DescribeArgs({1, true, "t", host::TextArray{"a", "b"}, host::Value()}),
              "1, true, \"t\", [\"a\",\"b\"], null");
}

TEST(BridgeTest, TheRecordingHostAnswersAndRecordsInOrder) {
    host::RecordingHost recording;
    host::Host::SetCurrent(&recording);
    // Answers are keyed by class and method. The call below on an object made from a.B finds this
    // one through the object's class.
    recording.Answer("a.B.size", 3);
    auto object = host::Bridge::New("a.B", {"x"});
    EXPECT_EQ(host::Bridge::Call(object, "size").AsInt(), 3);
    recording.Fail("a.B.boom", "it broke");
    EXPECT_THROW(host::Bridge::Call(object, "boom"), host::HostError);
    // The failed call is recorded too, and preparing an answer or a failure leaves no entry.
    EXPECT_EQ(recording.Calls(), (std::vector<std::string>{"new a.B(\"x\")", "a.B.size()", "a.B.boom()"}));
    // The host is registered by pointer and lives on this stack frame, so it must be unregistered
    // before the test returns.
    host::Host::SetCurrent(nullptr);
}

}  // namespace
}  // namespace pk::test
