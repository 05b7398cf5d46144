/*
 * Shows a native ad by pairing scene nodes with an Android view. Loading reads the ad's texts
 * through the bridge, measures the nodes as screen rectangles and hands these to the UI thread,
 * which populates the platform view and keeps it in a shared container. Showing, hiding and
 * resetting act on both the node and that view. A handler component on the node runs queued
 * actions once per frame. RegisterView has to come before LoadAd, and each load on the scene
 * object replaces the previous ad.
 */
#include "services/NativeAds.h"

#include <cfenv>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/Opener.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

using host::Bridge;
using host::ObjectRef;

std::mutex& AdHandler::QueueLock() {
    static std::mutex lock;
    return lock;
}

// One queue serves all handlers: whichever AdHandler gets its frame first runs the waiting
// actions, no matter which ad queued them.
std::deque<std::function<void()>>& AdHandler::Queue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
    std::lock_guard lock(QueueLock());
    Queue().push_back(std::move(action));
}

void AdHandler::OnFrame() {
    for (;;) {
        std::function<void()> action;
        {
            // The lock covers just the removal, and the action runs after it is released. An
            // action may therefore queue another without deadlocking on this non-recursive mutex;
            // the new one runs in the same frame, since the loop goes on until the queue is empty.
            std::lock_guard lock(QueueLock());
            if (Queue().empty()) return;
            action = std::move(Queue().front());
            Queue().pop_front();
        }
        if (action) action();
    }
}

UniNativeAdBase::~UniNativeAdBase() {
    if (!disposed_) Reset();
}

void UniNativeAdBase::RegisterView(Node& node) {
    handler.Reset(&node.AddComponent<AdHandler>());
}

void UniNativeAdBase::LoadAd(const ObjectRef& handle) {
    androidNativeAd = handle;
    const ObjectRef context = Bridge::Call(Bridge::CurrentActivity(), "getApplicationContext").AsObject();
    if (!adContainer)
        adContainer = std::make_shared<NativeAdContainer>(NativeAdContainer{this, handle, context, nullptr});
    LoadAdFromData();
}

void UniNativeAdBase::LoadAdFromData() {
    // The handler reference is weak, so this also throws when the registered component has since
    // been destroyed.
    if (!handler)
        throw std::logic_error(
            "The native ad was loaded before it was registered: call RegisterView before LoadAd.");
    // With no ad data the text fields keep their former contents.
    if (Bridge::Call(androidNativeAd, "getNativeAdData").IsNull()) return;
    auto read = [this](const char* getter) { return Bridge::Call(androidNativeAd, getter).AsText(); };
    AdvertiserName = read("getAdvertiserName");
    Headline = read("getAdHeadline");
    LinkDescription = read("getAdLinkDescription");
    SponsoredTranslation = read("getSponsoredTranslation");
    AdTranslation = read("getAdTranslation");
    PromotedTranslation = read("getPromotedTranslation");
    Body = read("getAdBodyText");
    CallToAction = read("getAdCallToAction");
    SocialContext = read("getAdSocialContext");
    AdChoicesImageURL = read("getAdChoicesImageUrl");
    AdChoicesText = read("getAdChoicesText");
    AdChoicesLinkURL = read("getAdChoicesLinkUrl");
    // The label that marks the content as advertising must not be blank, so an ad without a
    // translation gets "Ad".
    if (SponsoredTranslation.empty()) SponsoredTranslation = "Ad";
}

bool UniNativeAdBase::IsValid() {
    return Bridge::Call(androidNativeAd, "isLoaded").AsBool();
}
bool UniNativeAdBase::hasIcon() {
    return Bridge::Call(androidNativeAd, "hasIcon").AsBool();
}

// Without a live handler the action is dropped rather than queued.
void UniNativeAdBase::ExecuteOnMainThread(std::function<void()> action) {
    if (handler) AdHandler::ExecuteOnMainThread(std::move(action));
}

namespace {
ObjectRef NewRect(ScreenRect r) {
    // Android's Rect takes edges, not a size: x 10, y 20, width 300, height 50 becomes (10, 20,
    // 310, 70).
    return Bridge::New("android.graphics.Rect", {r.x, r.y, r.x + r.width, r.y + r.height});
}
}  // namespace

// Returns -1 when the ad has no data, otherwise 0 once the work has been handed to the UI thread;
// 0 does not tell that a view was created.
int UniNativeAdBase::RegisterViewsForInteraction(ScreenRect root, ScreenRect media, ScreenRect icon,
                                                 ScreenRect cta, ScreenRect headline) {
    auto container = adContainer;
    if (Bridge::Call(androidNativeAd, "getNativeAdData").IsNull()) return -1;
    ObjectRef ad = androidNativeAd;
    // The container is captured by shared pointer, and this object is not captured, so the work
    // stays valid if the ad is destroyed before the UI thread gets to it.
    Bridge::RunOnUiThread([container, ad, root, media, icon, cta, headline] {
        ObjectRef activity = Bridge::CurrentActivity();
        const host::Value content =
            Bridge::Call(activity, "findViewById", {Bridge::GetStatic("android.R$id", "content")});
        ObjectRef populate = Bridge::Call(ad, "createPopulateHelper").AsObject();
        Bridge::Call(populate, "setRootView", {NewRect(root)});
        Bridge::Call(populate, "setMediaView", {NewRect(media)});
        Bridge::Call(populate, "setIconView", {NewRect(icon)});
        Bridge::Call(populate, "setCtaView", {NewRect(cta)});
        Bridge::Call(populate, "setHeadlineView", {NewRect(headline)});
        ObjectRef view = Bridge::Call(populate, "populate", {activity, content}).AsObject();
        if (view && container) container->adview = view;
    });
    return 0;
}

int UniNativeAdBase::BaseRegisterViewsForInteraction(Node* root, Node* media, Node* cta, Node* icon,
                                                     Node* headline) {
    const ScreenRect r = GetViewRect(root), m = GetViewRect(media), i = GetViewRect(icon),
                     c = GetViewRect(cta), h = GetViewRect(headline);
    // The platform takes the icon before the call to action.
    return RegisterViewsForInteraction(r, m, i, c, h);
}

// Turns a node's world corners into a rectangle with a top-left origin, as Android expects. A null
// node gives an empty rectangle.
ScreenRect UniNativeAdBase::GetViewRect(const Node* rect) {
    if (!rect) return {};
    const auto corners = rect->WorldCorners();
    Vec3 bl = corners[0], tr = corners[2];
    const Canvas* canvas = rect->GetComponentInParent<Canvas>();
    // Corners under a camera canvas are projected to pixels; in other cases they are taken as
    // pixels already.
    if (canvas && canvas->mode == Canvas::Mode::Camera) {
        const Camera* camera = canvas->camera.Get();
        if (camera) {
            bl = camera->WorldToScreenPoint(bl);
            tr = camera->WorldToScreenPoint(tr);
        }
    }
    std::fesetround(FE_TONEAREST);
    const auto height = static_cast<float>(Screen::Height());
    // Scene y grows upwards and Android's downwards, so the top edge is the screen height minus
    // the upper corner. On a 1920 high screen, corners (100.4, 200) and (500.6, 420.3) give x 100,
    // y 1499, width 401, height 220.
    return {static_cast<int>(std::nearbyint(bl.x)), static_cast<int>(std::floor(height - tr.y)),
            static_cast<int>(std::ceil(tr.x - bl.x)), static_cast<int>(std::nearbyint(tr.y - bl.y))};
}

void UniNativeAdBase::SetViewVisible(bool visible) {
    auto container = adContainer;
    if (!container) return;
    Bridge::RunOnUiThread([container, visible] {
        // Tested on the UI thread because adview is filled in there; a request that runs before
        // the view exists does nothing.
        if (!container->adview) return;
        Bridge::Call(container->adview, "setVisibility",
                     {Bridge::GetStatic("android.view.View", visible ? "VISIBLE" : "INVISIBLE")});
    });
}

// Safe to repeat: the exchange empties adContainer, so a second call skips the platform part.
void UniNativeAdBase::Reset() {
    if (AdHandler* h = handler.Get()) h->RemoveFromParent();
    handler.Reset();
    if (auto container = std::exchange(adContainer, nullptr)) {
        try {
            Bridge::RunOnUiThread([container] {
                if (!container->adview) return;
                // The parent is looked up before the ad is destroyed, as it is needed afterwards
                // to take the view out.
                const host::Value parent = Bridge::Call(container->adview, "getParent");
                Bridge::Call(container->bridgedNativeAd, "destroy");
                Bridge::Call(parent.AsObject(), "removeView", {container->adview});
            });
        } catch (const std::exception& e) {
            log::Warn("[Ads] cannot remove a native ad's view: {}", e.what());
        }
    }
    for (std::string* text : {&AdvertiserName, &Headline, &LinkDescription, &SponsoredTranslation,
                              &AdTranslation, &PromotedTranslation, &Body, &CallToAction, &SocialContext,
                              &AdChoicesImageURL, &AdChoicesText, &AdChoicesLinkURL})
        text->clear();
}

void UniNativeAdBase::Dispose() {
    Reset();
    // Tells the destructor that the cleanup has been done.
    disposed_ = true;
}

std::string UniNativeAdBase::ToString() const {
    return "[NativeAd: AdvertiserName=" + AdvertiserName + ", Body=" + Body;
}

void UniNativeAdObject::LoadResourceAndShowAd(const ObjectRef& handle) {
    // The node is activated before loading, so its rectangles are measured with the object shown.
    if (!IsActiveAndEnabled()) ShowAd();
    LoadAd(handle);
}

// The old ad is disposed of first, which removes its handler and platform view before the new ones
// are made. The rectangles are measured once here, so nodes moved later need another load to bring
// the touch areas along.
void UniNativeAdObject::LoadAd(const ObjectRef& handle) {
    if (nativeAd) nativeAd->Dispose();
    nativeAd = std::make_unique<UniNativeAd>();
    nativeAd->RegisterView(GetNode());
    nativeAd->LoadAd(handle);
    Node* cta = callToActionButton ? &callToActionButton->GetNode() : nullptr;
    nativeAd->RegisterViewsForInteraction(&GetNode(), mediaView.Get(), cta, iconImage.Get(),
                                          headline ? &headline->GetNode() : nullptr);
    log::Info("Native ad loaded.");
    auto set = [](const Weak<Label>& label, const std::string& text) {
        // Labels are optional: one that is unset or destroyed is skipped.
        if (Label* l = label.Get()) l->SetText(text);
    };
    set(advertiserName, nativeAd->AdvertiserName);
    set(socialContext, nativeAd->SocialContext);
    set(body, nativeAd->Body);
    set(sponsored, nativeAd->SponsoredTranslation);
    set(headline, nativeAd->Headline);
    if (cta)
        if (Label* label = cta->GetComponentInChildren<Label>()) label->SetText(nativeAd->CallToAction);
}

void UniNativeAdObject::ShowAd() {
    GetNode().SetActive(true);
    if (nativeAd) nativeAd->SetViewVisible(true);
}

void UniNativeAdObject::HideAd() {
    GetNode().SetActive(false);
    // The platform view is not part of the scene, so deactivating the node does not hide it.
    if (nativeAd) nativeAd->SetViewVisible(false);
}

bool UniNativeAdObject::isHidden() const {
    return GetNode().ActiveSelf();
}

void UniNativeAdObject::Reset() {
    // Comes before the ad is released, since hiding the platform view goes through nativeAd.
    HideAd();
    // Letting go of the ad ends it as a collected one ends: its hand-over component and its
    // platform view go with it.
    nativeAd.reset();
}

void UniNativeAdObject::OnActivate() {
    // A missing media node is logged as 0,0 0x0.
    const ScreenRect r = UniNativeAdBase::GetViewRect(mediaView.Get());
    log::Info("[Ads] native media view at {},{} {}x{}", r.x, r.y, r.width, r.height);
}

// Starts out transparent and not interactable; without a CanvasGroup on the node nothing changes.
void AdChoices::OnCreate() {
    if (CanvasGroup* group = GetNode().GetComponent<CanvasGroup>()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
    }
}

void AdChoices::AdChoicesTapped() {
    std::string error;
    // A link that cannot be opened is logged and the tap has no other effect.
    if (!host::Opener::Open(linkURL, &error)) log::Info("[Ads] ad choices link not opened: {}", error);
}

}  // namespace pk
