/*
 * Keeps one process-wide slot with the roles object in use, filled on first use with a default
 * that needs no app behind it. Current hands out a bare reference into the slot and Set swaps the
 * slot's pointer, so a reference from Current should not be kept across a call of Set.
 */
#include "services/ServiceRoles.h"

#include <algorithm>

#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "platform/core/Locale.h"
#include "platform/core/Log.h"

namespace pk {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the
    // unsigned char; "US" becomes "us".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class DefaultRoles : public ServiceRoles {
  public:
    bool NoInterAdNextTime() override { return noInterAdNextTime_; }
    void SetNoInterAdNextTime(bool value) override { noInterAdNextTime_ = value; }
    void MarkAdClose() override {}
    void ClearAdClose() override {}
    void SetAWeekNoAd() override { GameData::Instance().SetAWeekNoAd(); }
    int TutorialExperimentType() override { return PersistenceData::GetInt("tutorial_experiment_type", -2); }
    void SetTutorialExperimentType(int type) override {
        PersistenceData::SetInt("tutorial_experiment_type", type);
    }
    int InstalledVersionCode() override { return PersistenceData::GetInt("installed_version_code", -1); }
    std::string CountryCode() override { return Lower(Locale::Current().country); }
    std::string DeviceLanguage() override { return Lower(Locale::Current().language); }
    std::string Text(const std::string& key) override { return key; }
    void Toast(const std::string& text, float) override { log::Info("[Toast] {}", text); }

  private:
    bool noInterAdNextTime_ = false;
};

std::shared_ptr<ServiceRoles>& Slot() {
    static std::shared_ptr<ServiceRoles> roles = std::make_shared<DefaultRoles>();
    return roles;
}

}  // namespace

ServiceRoles& ServiceRoles::Current() {
    return *Slot();
}

void ServiceRoles::Set(std::shared_ptr<ServiceRoles> roles) {
    // Restoring builds a fresh default: its skip flag is false again, while the values in
    // PersistenceData stay as stored.
    Slot() = roles ? std::move(roles) : std::make_shared<DefaultRoles>();
}

}  // namespace pk
