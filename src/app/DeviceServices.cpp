/*
 * Brings the desktop platform up and down around the scenes. Install fills file-level owners and
 * hands raw pointers to them to the platform's global slots, then puts the service components on
 * the boot root. Settle and Shutdown work on those same owners, so the pointers hold only between
 * Install and Shutdown.
 */
#include "app/DeviceServices.h"

#include <memory>

#include "model/AttributionClient.h"
#include "model/AttributionEvents.h"
#include "platform/core/Config.h"
#include "platform/host/DesktopClients.h"
#include "platform/host/DesktopHost.h"
#include "platform/scene/Node.h"
#include "platform/storage/DataFolder.h"
#include "services/AdManager.h"
#include "services/AdStrategy.h"
#include "services/AnalyticsReporter.h"
#include "services/HouseAdCard.h"
#include "services/InstallAttribution.h"

namespace pk {

namespace {

// The win milestones go to the install-attribution client of the platform side.
class WinMilestoneClient : public AttributionClient {
  public:
    void TrackEvent(const std::string& token) override {
        // With no attribution client installed the milestone is dropped.
        if (auto* client = host::Clients::Attribution()) client->TrackEvent(token);
    }
};

std::unique_ptr<host::DesktopHost> desktop;
std::unique_ptr<HouseAdPresenterImpl> presenter;
WinMilestoneClient winMilestones;

}  // namespace

void DeviceServices::Install(Node& bootRoot) {
    // A start after an earlier one in this process finds the clients' thread stopped.
    host::ClientThread::Get().Start();
    desktop = std::make_unique<host::DesktopHost>();
    host::Host::SetCurrent(desktop.get());
    presenter = std::make_unique<HouseAdPresenterImpl>();
    host::HouseAdPresenter::SetCurrent(presenter.get());
    // Without a current data folder no desktop clients are installed here, as their event file
    // lives in it.
    if (DataFolder* folder = DataFolder::Current())
        host::InstallDesktopClients(
            folder->File(Config::Main().Text("analytics.file", "events.jsonl")),
            static_cast<std::uintmax_t>(Config::Main().Int("analytics.maxBytes", 1 << 20)));
    AttributionEvents::SetClient(&winMilestones);
    bootRoot.AddComponent<AnalyticsReporter>();
    AdManager& ads = bootRoot.AddComponent<AdManager>();
    AdStrategy::Instance().SetQvAdManager(&ads);
    // The application context takes this over once it is on the root.
    AdStrategy::Instance().SetHostCtx(&ads);
    bootRoot.AddComponent<AttributeToTool>();
}

void DeviceServices::Settle() {
    // Does nothing before Install or after Shutdown, when no host exists.
    if (desktop) desktop->Settle();
}

void DeviceServices::Shutdown() {
    // The global pointers are cleared before the objects behind them are freed at the end; the
    // client thread stops before the clients are reset, so it is not running while they go.
    host::HouseAdPresenter::SetCurrent(nullptr);
    AttributionEvents::SetClient(nullptr);
    if (desktop) desktop->Shutdown();
    host::ClientThread::Get().Stop();
    host::Host::SetCurrent(nullptr);
    host::Clients::Reset();
    desktop.reset();
    presenter.reset();
}

}  // namespace pk
