#pragma once
// The desktop has no ad network: it shows the game's own house cards. The platform side decides
// when a card is up; the game draws it. The presenter is the game's half, set by the app; it runs
// on the main thread only, and the desktop host posts to it through the main-thread queue.

#include <functional>
#include <string>

namespace pk::host {

enum class HouseAdKind { RewardedVideo, RewardedInterstitial, Interstitial, Banner };

// Which kinds the config switches to "house" (the others are "none": nothing loads).
struct HouseAdSettings {
    bool rewardedVideo = true;
    bool rewardedInterstitial = true;
    bool interstitial = false;
    bool banner = false;

    bool Enabled(HouseAdKind kind) const;
    // Reads "ads.rewardedVideo", "ads.rewardedInterstitial", "ads.interstitial", "ads.banner".
    static HouseAdSettings FromConfig();
};

class HouseAdPresenter {
  public:
    virtual ~HouseAdPresenter() = default;
    // Shows a full-window card; `closed(rewarded)` runs once, on the main thread, when it is gone.
    virtual void Present(HouseAdKind kind, std::function<void(bool rewarded)> closed) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual int BannerHeightPixels() const = 0;
    // A short notice for a thing that is not available here (a localisation key or a plain text).
    virtual void Notice(const std::string& text) = 0;

    static HouseAdPresenter* Current();
    static void SetCurrent(HouseAdPresenter* presenter);
};

}  // namespace pk::host
