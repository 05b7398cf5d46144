#pragma once
// Starts the whole game under the driver on a scratch data folder, with the analytics events it
// sends recorded in order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/AnalyticsSink.h"
#include "platform/ScratchFolder.h"

namespace pk::test {

struct SentEvent {
    std::string name;
    AnalyticsParams params;
    std::int64_t Int(const std::string& key) const {
        for (auto& [k, v] : params)
            if (k == key) return std::get<std::int64_t>(v);
        ADD_FAILURE() << name << " has no " << key;
        return -1;
    }
};

class RecordingSink : public AnalyticsSink {
  public:
    void SendEvent(const std::string& name, const AnalyticsParams& params) override {
        sent.push_back({name, params});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : sent) names.push_back(e.name);
        return names;
    }
    const SentEvent* Last(const std::string& name) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::vector<SentEvent> sent;
};

// The options of one start under the driver at local time `now`.
inline LaunchOptions DriveOptions(const std::filesystem::path& dataDir, const std::string& now,
                                  int width = 1280, int height = 720) {
    LaunchOptions options;
    options.dataDir = dataDir.string();
    options.now = now;
    options.seed = 1;
    options.width = width;
    options.height = height;
    return options;
}

class BootTest : public testing::Test {
  protected:
    void SetUp() override { AnalyticsSink::Set(&sink); }
    void TearDown() override {
        driver.reset();
        AnalyticsSink::Set(nullptr);
    }
    // Starts the game at local time `now` and runs until the home scene stands alone.
    Driver& Launch(const std::string& now = "2026-12-20T10:00:00") {
        std::string error;
        driver = Driver::Start(DriveOptions(data.Path(), now), error);
        EXPECT_TRUE(driver) << error;
        return *driver;
    }
    nlohmann::json Run(const std::string& line) { return driver->Execute(line); }
    void Quit() {
        if (driver) driver->Execute("quit");
        driver.reset();
    }

    ScratchFolder data;
    RecordingSink sink;
    std::unique_ptr<Driver> driver;
};

}  // namespace pk::test
