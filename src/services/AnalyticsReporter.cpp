/*
 * Turns an event into its wire form, logs it and hands it to the analytics client. Send finds the
 * reporter, SendEvent converts the arguments at once, and InternalSend waits until app_ is
 * settled: 0 means undecided, kFailed means no usable client, another value means ready. Init or
 * the client's thread writes that value and the main thread polls it.
 */
#include "services/AnalyticsReporter.h"

#include <algorithm>
#include <memory>

#include "foundation/PersistenceData.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/host/Clients.h"

namespace pk {

namespace {
std::string Dashes(std::string text) {
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}
}  // namespace

EventValue::EventValue(float value) : text_(PersistenceData::FormatFloat(value)) {}

bool AnalyticsReporter::WireForm(const std::string& key, const std::vector<EventValue>& parameters,
                                 std::string& name, Parameters& table) {
    // Cleared first, so a rejected list leaves an empty table; name is untouched in that case.
    table.clear();
    if (parameters.size() % 2 != 0) {
        log::Error("事件上报参数不匹配");
        return false;
    }
    // Pair i has its value at index 2i - 1, and the name before it is skipped. The list "Where",
    // "round-win", "User-count", 3 gives Para_1=round_win and Para_2=3.
    for (std::size_t i = 1; i <= parameters.size() / 2; ++i)
        table.emplace_back("Para_" + std::to_string(i), Dashes(parameters[2 * i - 1].Text()));
    name = Dashes(key);
    return true;
}

std::string AnalyticsReporter::LogLine(const std::string& name, const Parameters& table) {
    std::string line = "[Analytics][" + name + "] { ";
    for (const auto& [key, value] : table) line += key + "=" + value + " ";
    return line + "} ";
}

void AnalyticsReporter::SendEvent(const std::string& key, const std::vector<EventValue>& parameters) {
    std::string name;
    Parameters table;
    if (!WireForm(key, parameters, name, table)) return;
    if (HasFailed()) return LogSend(name, table);
    Routines::Start(*this, InternalSend(this, std::move(name), std::move(table)));
}

void AnalyticsReporter::Send(const std::string& key, const std::vector<EventValue>& parameters) {
    if (auto* reporter = Instance()) return reporter->SendEvent(key, parameters);
    log::Warn("[Analytics] no reporter for {}", key);
}

Task AnalyticsReporter::InternalSend(AnalyticsReporter* self, std::string name, Parameters table) {
    // A lambda in a wait captures a local, never a parameter: this compiler's copies of captured
    // coroutine parameters do not survive the suspension.
    AnalyticsReporter* reporter = self;
    co_await Wait::Until([reporter] { return reporter->HasInit() || reporter->HasFailed(); });
    // Logged before the failure test, so an event that cannot be sent still shows in the log.
    LogSend(name, table);
    if (reporter->HasFailed()) co_return;
    if (auto* client = host::Clients::Analytics()) client->LogEvent(name, table);
}

void AnalyticsReporter::LogSend(const std::string& name, const Parameters& table) {
    log::Info("{}", LogLine(name, table));
}

void AnalyticsReporter::OnCreate() {
    // The base call runs first because the check below relies on Instance(); a reporter that is
    // not the instance starts no client check.
    SceneSingleton<AnalyticsReporter>::OnCreate();
    if (Instance() == this) Init();
}

void AnalyticsReporter::Init() {
    auto* client = host::Clients::Analytics();
    if (!client) {
        log::Error("[Analytics] Could not resolve all analytics dependencies: no analytics client");
        app_->store(kFailed, std::memory_order_release);
        return;
    }
    // The completion comes on a thread of the client.
    client->CheckAndFixDependencies([app = app_, client](host::AnalyticsClient::DependencyStatus status) {
        if (status == host::AnalyticsClient::DependencyStatus::Available) {
            // The release store pairs with the acquire loads in HasInit and HasFailed, so a main
            // thread that sees the value also sees what was written before it.
            app->store(client->DefaultApp(), std::memory_order_release);
            return;
        }
        app->store(kFailed, std::memory_order_release);
        log::Error("[Analytics] Could not resolve all analytics dependencies: {}",
                   host::AnalyticsClient::StatusName(status));
    });
}

}  // namespace pk
