#pragma once
// What the table's dialogs ask of the ad policy about the bottom banner. The ad policy registers
// itself; without one there is no banner.

namespace pk {

class IBannerAds {
  public:
    virtual ~IBannerAds() = default;
    static IBannerAds* Instance() { return instance_; }
    static void SetInstance(IBannerAds* ads) { instance_ = ads; }

    virtual void ShowBanner(bool show) = 0;
    // False once after the player earned the skip of the next interstitial; reading uses it up.
    virtual bool DisplayAd() = 0;
    virtual bool IsBannerLoaded() = 0;
    // The banner's height in design units.
    virtual float GetSuggestBannerAdHeight() = 0;

  private:
    static inline IBannerAds* instance_ = nullptr;
};

}  // namespace pk
