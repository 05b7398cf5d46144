#pragma once
// Classifies how the player was acquired (the attribution record and two remote flags) and reports
// it once the analytics reporter is ready: whether the player came from an offerwall platform, a
// change of that since the last launch, and the acquiring platform. Each wait resumes on the main
// thread.

#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace pk {

class AttributionStatus {
  public:
    static constexpr const char* organicName = "Organic";
    static constexpr const char* googleadsName = "Google Ads";
    static const std::vector<std::string>& offerwallPlatform();

    std::string platform = organicName;
    std::string campaignName;
    std::function<void()> updateCallback;

    Task intitializeAsync(std::shared_ptr<bool> done);
    Task UpdateAttributioDataAsync(std::function<void()> callback);
    Task UpdateRemoteConfigDataAsync();
    bool isOfferWallUser() const;
    bool isIAPUser() const;
    bool isIAAUser() const;
    const std::string& getPlatform() const { return platform; }
    void printStatus() const;

  private:
    Task FetchComplete(bool fetchCompleted);
};

class AttributeToTool : public Component {
  public:
    static constexpr const char* FirstAttributeValue = "FirstAttributeValue.Norvane";
    static constexpr const char* CurrentAttributeValue = "CurrentAttributeValue.Norvane";

    void onGetAndPrintAttribute();

  protected:
    void OnBegin() override { onGetAndPrintAttribute(); }

  private:
    static Task Attribute();
};

}  // namespace pk
