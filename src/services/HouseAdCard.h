#pragma once
// The house cards that stand in for ads on the desktop: a full-window card with a playing tip in
// the player's language. A rewarded card counts down five seconds of real time and then earns its
// reward; closed sooner, it earns nothing. While a card is up the game is out of focus and paused,
// as under a full-screen ad, so no turn timer runs beneath it. Main thread only.

#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Weak.h"
#include "platform/host/HouseAds.h"
#include "platform/scene/Component.h"

namespace pk {

class Image;
class Label;
class Node;

class HouseAdCard : public Component {
  public:
    static constexpr int kTipCount = 12;
    static constexpr int kRewardSeconds = 5;
    // Above the game's touch block too: the card stands for another program over the game.
    static constexpr int kSortingOrder = 1100;

    // Builds the card under a new root of the kept scene and shows it.
    static HouseAdCard& Open(host::HouseAdKind kind, int tip, std::function<void(bool rewarded)> closed);
    static HouseAdCard* Current() { return current_.Get(); }

    bool Rewarded() const { return rewarded_; }
    bool IsRewardedKind() const;
    // The close button: earns nothing unless the countdown has ended.
    void Close();

  protected:
    void OnFrame() override;
    void OnRemove() override;

  private:
    void Build(int tip);
    void Finish();
    static Task CountDown(HouseAdCard* self);
    void ShowCountdown(int seconds);
    void Pause(bool paused);

    host::HouseAdKind kind_ = host::HouseAdKind::Interstitial;
    std::function<void(bool)> closed_;
    bool rewarded_ = false;
    bool finished_ = false;
    Weak<Label> countdown_;
    Weak<Image> fill_;
    float shownFor_ = 0;
    Weak<Node> continueButton_;
    static inline Weak<HouseAdCard> current_;
};

// The presenter of the desktop host: opens house cards and shows short notices.
class HouseAdPresenterImpl : public host::HouseAdPresenter {
  public:
    void Present(host::HouseAdKind kind, std::function<void(bool)> closed) override;
    // The house banner: a strip along the bottom edge with a playing tip.
    void SetBannerVisible(bool visible) override;
    int BannerHeightPixels() const override;
    void Notice(const std::string& text) override;
    bool BannerVisible() const { return bannerVisible_; }

  private:
    static constexpr float kBannerHeight = 120;  // design units
    static constexpr int kSortingOrderBanner = 400;
    int nextTip_ = 0;
    bool bannerVisible_ = false;
    Weak<Node> banner_;
};

}  // namespace pk
