/*
 * Builds the ad client, passes it to AdStrategy when its start-up has finished, and forwards ad
 * requests to it. The forwarding methods use the client without a null check, so OnBegin has to
 * run before them.
 */
#include "services/AdManager.h"

#include "platform/core/Time.h"
#include "services/AdStrategy.h"
#include "services/ConfigUtilityClient.h"

namespace pk {

namespace {
AdManager::ClientFactory& Factory() {
    static AdManager::ClientFactory factory;
    return factory;
}
}  // namespace

void AdManager::SetClientFactory(ClientFactory factory) {
    Factory() = std::move(factory);
}

void AdManager::OnBegin() {
    configclient = Factory() ? Factory()() : std::make_shared<ConfigUtilityClient>();
    // The size goes first: the default client logs an error when it is set after initialize.
    configclient->SetPreferedBannerSize(BannerSize::Banner_Adaptive);
    // The client stores this callback, so a shared pointer captured here would make the client own
    // itself; the weak one is locked when the callback runs.
    std::weak_ptr<IConfigUtilityClient> client = configclient;
    configclient->initialize(this, [client] {
        if (auto ready = client.lock()) AdStrategy::Instance().AfterInitialize(ready);
    });
}

void AdManager::OnFrame() {
    float& countDown = AdStrategy::Instance().CurrentRewardLoadedAskCountDown;
    if (countDown > 0) countDown -= Time::DeltaTime();
}

void AdManager::OnRemove() {
    AdStrategy::Instance().Destroy();
    if (configclient) configclient->CleanUp();
}

void AdManager::showBanner() {
    configclient->ShowBanner(0, BannerPosition::Bottom);
}
void AdManager::loadInterstitial() {
    configclient->LoadInterstitial();
}
void AdManager::loadRewardVideo() {
    configclient->LoadRewardVideo();
}
void AdManager::SetBannerVisibility(bool show) {
    configclient->SetBannerVisibility(show);
}
bool AdManager::isInterstitialAdReady() {
    return configclient->IsInterstitialLoaded(0);
}
bool AdManager::showInterstitialAd() {
    return configclient->ShowInterstitial(0);
}
bool AdManager::isRewardAdReady() {
    return configclient->IsRewardLoaded();
}
bool AdManager::showRewardAd() {
    return configclient->ShowRewardAd();
}

}  // namespace pk
