#pragma once
// Native ads: the platform delivers an ad's parts (advertiser, headline, body, call to action,
// media, icon) and the game lays them out in a view of its own, over which the platform draws its
// ad view. The ad client creates no native-ad object, so nothing in the game shows one; the classes
// do what they do when invoked. Platform view calls run on the UI thread and are never waited for.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/host/HostValue.h"
#include "platform/scene/Component.h"

namespace pk {

class Button;
class Image;
class Label;
class Node;
class UniNativeAdBase;

// Hands actions from any thread to the main thread; one queue for every handler of the process.
class AdHandler : public Component {
  public:
    static void ExecuteOnMainThread(std::function<void()> action);
    void RemoveFromParent() { Destroy(); }

  protected:
    void OnFrame() override;

  private:
    static std::mutex& QueueLock();
    static std::deque<std::function<void()>>& Queue();
};

struct NativeAdContainer {
    UniNativeAdBase* nativeAd = nullptr;
    host::ObjectRef bridgedNativeAd, context, adview;
};

// A rectangle in screen pixels, origin at the top left.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class UniNativeAdBase {
  public:
    virtual ~UniNativeAdBase();
    void RegisterView(Node& node);
    virtual void LoadAd(const host::ObjectRef& handle);
    virtual bool IsValid();
    bool hasIcon();
    host::ObjectRef GetCurrentAndroidNativeAd() const { return androidNativeAd; }
    void ExecuteOnMainThread(std::function<void()> action);
    void SetViewVisible(bool visible);
    void Reset();
    virtual void Dispose();
    virtual std::string ToString() const;
    // Root, media, icon, call-to-action and headline, in that order: 0 posted, -1 without data.
    virtual int RegisterViewsForInteraction(ScreenRect root, ScreenRect media, ScreenRect icon,
                                            ScreenRect cta, ScreenRect headline);
    int BaseRegisterViewsForInteraction(Node* root, Node* media, Node* cta, Node* icon, Node* headline);
    static ScreenRect GetViewRect(const Node* rect);

    std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation,
        PromotedTranslation, Body, CallToAction, SocialContext, AdChoicesImageURL, AdChoicesText,
        AdChoicesLinkURL;

  protected:
    virtual void LoadAdFromData();
    Weak<AdHandler> handler;

  private:
    host::ObjectRef androidNativeAd;
    std::shared_ptr<NativeAdContainer> adContainer;
    bool disposed_ = false;
};

class UniNativeAd final : public UniNativeAdBase {
  public:
    int RegisterViewsForInteraction(Node* root, Node* media, Node* cta, Node* icon, Node* headline) {
        return BaseRegisterViewsForInteraction(root, media, cta, icon, headline);
    }
    using UniNativeAdBase::RegisterViewsForInteraction;
};

class UniNativeAdObject : public Component {
  public:
    Weak<Label> advertiserName, socialContext, body, sponsored, headline;
    Weak<Node> mediaView, iconImage;
    Weak<Button> callToActionButton;

    void LoadResourceAndShowAd(const host::ObjectRef& handle);
    void LoadAd(const host::ObjectRef& handle);
    void ShowAd();
    void HideAd();
    bool isHidden() const;
    UniNativeAd* getNativeAd() const { return nativeAd.get(); }
    void Reset();

  protected:
    void OnActivate() override;

  private:
    std::unique_ptr<UniNativeAd> nativeAd;
};

class AdChoices : public Component {
  public:
    Weak<Image> image;
    Weak<Label> text;
    void AdChoicesTapped();

  protected:
    void OnCreate() override;

  private:
    std::string imageUrl, linkURL;
};

}  // namespace pk
