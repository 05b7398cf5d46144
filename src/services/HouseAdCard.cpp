/*
 * Shows the game's own cards and banner strip in place of ads. The presenter opens one card at a
 * time; the card builds its widgets, holds the game and, for rewarded kinds, counts down before it
 * offers the collect button. Closing releases the game and then passes the result to the callback,
 * and removal from outside reports as well, with finished_ keeping the report to one. Cards and
 * banner draw their tips from the same running counter.
 */
#include "services/HouseAdCard.h"

#include "foundation/kit/Kit.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/ServiceRoles.h"
#include "services/ServiceUi.h"

namespace pk {

namespace {

const Color kGold = Color::FromHex("#E2B24A");
const Color kGoldLight = Color::FromHex("#F7DC8E");
const Color kText = Color::FromHex("#F6F1E4");
const Color kMuted = Color::FromHex("#B7C2DA");

std::string Text(const std::string& key) {
    return ServiceRoles::Current().Text(key);
}

Node& Place(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetAnchoredPosition(at);
    node.SetSizeDelta(size);
    return node;
}

Image& Picture(Node& parent, const std::string& name, const Sprite& sprite, Vec2 at, Vec2 size) {
    Image& image = Place(parent, name, at, size).AddComponent<Image>();
    image.SetSprite(sprite);
    return image;
}

Label& Words(Node& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
             float fontSize, Color color, bool bold = false, TextAlign align = TextAlign::Center) {
    return AddPlainLabel(parent, name, at, size, PlainText{fontSize, color, bold, align}, text);
}

Sprite Art(const std::string& path) {
    return Sprite::FromSvgFile("art/" + path);
}

// The dimming darkens from the centre to the edges; the small square is stretched over the screen
// by its node.
Sprite Dim() {
    return Sprite::FromSvgText(
        "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><defs><radialGradient id='g'>"
        "<stop offset='0' stop-color='#0C1630' stop-opacity='0.78'/><stop offset='1' stop-color='#050A16' "
        "stop-opacity='0.94'/></radialGradient></defs><rect width='16' height='16' fill='url(#g)'/></svg>",
        "house.dim");
}

}  // namespace

// The kind must be set before Build, which chooses the widgets by it. The countdown starts only
// for rewarded kinds, after the game has been held.
HouseAdCard& HouseAdCard::Open(host::HouseAdKind kind, int tip, std::function<void(bool)> closed) {
    Node& root = World::Instance().KeptScene().AddRoot("HouseAdCard");
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer("Guidance");
    canvas.SetSortingOrder(kSortingOrder);
    HouseAdCard& card = root.AddComponent<HouseAdCard>();
    card.kind_ = kind;
    card.closed_ = std::move(closed);
    current_.Reset(&card);
    card.Build(tip);
    card.Pause(true);
    if (card.IsRewardedKind()) Routines::Start(card, CountDown(&card));
    return card;
}

bool HouseAdCard::IsRewardedKind() const {
    return kind_ == host::HouseAdKind::RewardedVideo || kind_ == host::HouseAdKind::RewardedInterstitial;
}

void HouseAdCard::Build(int tip) {
    Node& root = GetNode();
    // A zero size with anchors at opposite corners stretches the node over the whole canvas.
    Node& dim = Place(root, "dim", {0, 0}, {0, 0});
    dim.SetAnchors({0, 0}, {1, 1});
    dim.AddComponent<Image>().SetSprite(Dim());
    dim.AddComponent<Button>();  // takes every touch that misses the card
    Image& panel =
        Picture(root, "card", Art("ui/dialog.svg").WithBorder({64, 64, 64, 64}), {0, 0}, {1200, 760});
    panel.type = Image::Type::Sliced;
    Node& card = panel.GetNode();
    Picture(card, "ribbon", Art("ui/ribbon.svg"), {0, 356}, {640, 120});
    Words(card, "title", Text("house_ad_title"), {0, 362}, {520, 64}, 40, Color::FromHex("#2A1A08"), true);
    const int ids[] = {1, 13, 40};
    for (int i = 0; i < 3; ++i) {
        // The three cards fan out: x runs -380, -310, -240, y falls 40, 32, 24, and the tilt goes
        // 14, 0, -14 degrees.
        Image& c = Picture(
            card, "card." + std::to_string(ids[i]), Art("cards/" + std::to_string(ids[i]) + ".svg"),
            {-380.0f + 70.0f * static_cast<float>(i), 40.0f - 8.0f * static_cast<float>(i)}, {200, 280});
        c.GetNode().SetLocalRotation(Quat(Vec3(0, 0, glm::radians(14.0f - 14.0f * static_cast<float>(i)))));
    }
    // The words' column runs from beside the fanned cards to inside the card's gold line; the hint
    // stands at the heading's reading start.
    const bool rtl = Kit::ReadsRightToLeft();
    // Hint and heading share the tip's column, from -36 to 560. Left to right, the hint is centred
    // at 0 and the heading covers 60 to 560; right to left, the heading covers -36 to 464 and the
    // hint is centred at 524.
    Picture(card, "hint", Art("ui/icons/hint.svg"), {rtl ? 524.0f : 0.0f, 200}, {72, 72});
    Words(card, "heading", Text("house_ad_heading"), {rtl ? 214.0f : 310.0f, 200}, {500, 64}, 40, kGoldLight,
          true, Kit::Reading(TextAlign::Left));
    // The tip texts are numbered from 1, so tip 0 reads house_ad_tip_1, and the remainder wraps
    // any later number back into the range.
    Words(card, "tip", Text("house_ad_tip_" + std::to_string(tip % kTipCount + 1)), {262, 30}, {596, 240}, 34,
          kText, false, Kit::Reading(TextAlign::Left));
    Image& track = Picture(card, "progress", Art("ui/bar_track.svg"), {40, -250}, {640, 40});
    Image& fill = Picture(track.GetNode(), "fill", Art("ui/bar_fill.svg"), {0, 0}, {640, 40});
    fill.type = Image::Type::Filled;
    fill.SetFillAmount(0);
    fill_.Reset(&fill);
    Picture(track.GetNode(), "coin", Art("ui/coin.svg"), {-352, 0}, {80, 80});
    Label& countdown = Words(card, "countdown", "", {40, -190}, {640, 56}, 30, kMuted);
    countdown_.Reset(&countdown);
    Image& close = Picture(card, "closeBtn", Art("ui/icons/close.svg"), {540, 320}, {88, 88});
    // This button works during the countdown too; closing then reports no reward.
    close.GetNode().AddComponent<Button>().onClick.Add([this] { Close(); });
    // The button overlaps the progress bar, so only one of the two is active at a time.
    Image& go = Picture(card, "continueBtn", Art("ui/button_gold_normal.svg").WithBorder({40, 40, 40, 40}),
                        {0, -250}, {420, 104});
    go.type = Image::Type::Sliced;
    go.GetNode().AddComponent<Button>().onClick.Add([this] { Close(); });
    Words(go.GetNode(), "label", Text(IsRewardedKind() ? "house_ad_collect" : "house_ad_continue"), {0, 4},
          {360, 72}, 38, Color::FromHex("#2A1A08"), true);
    continueButton_.Reset(&go.GetNode());
    // Rewarded kinds start with the bar and countdown and get the button at the end; the others
    // have the button at once.
    if (IsRewardedKind()) {
        go.GetNode().SetActive(false);
        ShowCountdown(kRewardSeconds);
    } else {
        countdown.GetNode().SetActive(false);
        track.GetNode().SetActive(false);
    }
}

void HouseAdCard::ShowCountdown(int seconds) {
    if (Label* label = countdown_.Get())
        label->SetText(FormatWithNumber(Text("house_ad_reward_in"), seconds));
}

// Waits in real time because Pause holds the game's time. The reward is granted only after the
// last second has passed.
Task HouseAdCard::CountDown(HouseAdCard* self) {
    for (int left = kRewardSeconds; left > 0; --left) {
        self->ShowCountdown(left);
        co_await Wait::Realtime(1.0f);
    }
    self->rewarded_ = true;
    if (Label* label = self->countdown_.Get()) label->GetNode().SetActive(false);
    // Hides the track, the fill's parent, so the coin goes with it.
    if (Image* fill = self->fill_.Get()) fill->GetNode().Parent()->SetActive(false);
    if (Node* go = self->continueButton_.Get()) go->SetActive(true);
}

// Unscaled time keeps the bar moving while the game is held. The share is capped at 1, since
// frames go on after the countdown.
void HouseAdCard::OnFrame() {
    shownFor_ += Time::UnscaledDeltaTime();
    if (Image* fill = fill_.Get()) fill->SetFillAmount(std::min(1.0f, shownFor_ / kRewardSeconds));
}

void HouseAdCard::Pause(bool paused) {
    // Held rather than scaled: the dialogs beneath set the scale as they open and close, and the
    // game must not go on under the card.
    World& world = World::Instance();
    // Release mirrors the hold in reverse order: time runs again before the game hears that it is
    // resumed.
    if (paused) {
        world.SendAppFocus(false);
        world.SendAppPause(true);
        Time::SetHeld(true);
    } else {
        Time::SetHeld(false);
        world.SendAppPause(false);
        world.SendAppFocus(true);
    }
}

// Finish comes before Destroy, so OnRemove finds the card finished and does not report again. A
// second press returns at the first line.
void HouseAdCard::Close() {
    if (finished_) return;
    Finish();
    GetNode().Destroy();
}

// The flag is set first, so a callback that leads back to Close does nothing. The callback is
// moved out before it runs, and the game is already released by then.
void HouseAdCard::Finish() {
    finished_ = true;
    Pause(false);
    if (auto closed = std::exchange(closed_, nullptr)) closed(rewarded_);
}

void HouseAdCard::OnRemove() {
    // Taken down with the scenes (the game quits under a card): the card still reports, unrewarded
    // unless the countdown had ended.
    if (!finished_) {
        // Only the time hold is lifted here; the resume and focus messages of Pause(false) are not
        // sent.
        finished_ = true;
        Time::SetHeld(false);
        if (auto closed = std::exchange(closed_, nullptr)) closed(rewarded_);
    }
}

// A second request is refused and told false at once, so its caller is not left waiting, and no
// tip is used up.
void HouseAdPresenterImpl::Present(host::HouseAdKind kind, std::function<void(bool)> closed) {
    if (HouseAdCard::Current()) {
        log::Warn("[Ads] a house card is already up");
        if (closed) closed(false);
        return;
    }
    HouseAdCard::Open(kind, nextTip_++, std::move(closed));
}

void HouseAdPresenterImpl::SetBannerVisible(bool visible) {
    bannerVisible_ = visible;
    if (!visible) {
        if (Node* banner = banner_.Get()) banner->Destroy();
        banner_.Reset();
        return;
    }
    // Showing a banner that is already up keeps it, with its tip; hiding and showing again builds
    // a new one with the next tip.
    if (banner_) return;
    Node& root = World::Instance().KeptScene().AddRoot("HouseBanner");
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer("UIAbove");
    canvas.SetSortingOrder(kSortingOrderBanner);
    Node& strip = root.AddChild("strip");
    // Anchors and pivot fix the strip to the bottom edge at full width, growing upwards by its
    // height.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, kBannerHeight});
    Image& panel = strip.AddComponent<Image>();
    panel.SetSprite(Art("ui/panel.svg").WithBorder({24, 24, 24, 24}));
    panel.type = Image::Type::Sliced;
    // Held to the strip's ends, so that a narrow window keeps the hint and the words on screen.
    const float side = Kit::ReadsRightToLeft() ? 1.0f : 0.0f;
    Node& hint =
        Picture(strip, "hint", Art("ui/icons/hint.svg"), {72 * Kit::Mirror(), 0}, {64, 64}).GetNode();
    hint.SetAnchors({side, 0.5f}, {side, 0.5f});
    // The width is the strip's less 176. Moved 40 towards the reading end, the words leave 128
    // free at the hint's side and 48 at the other.
    Node& tip =
        Words(strip, "tip", Text("house_ad_tip_" + std::to_string(nextTip_++ % HouseAdCard::kTipCount + 1)),
              {40 * Kit::Mirror(), 0}, {-176, 96}, 30, kText, false, Kit::Reading(TextAlign::Left))
            .GetNode();
    tip.SetAnchors({0, 0.5f}, {1, 0.5f});
    banner_.Reset(&root);
}

// The height is laid out for a screen 1080 high: at 2160 pixels it doubles, and fractions are cut
// off.
int HouseAdPresenterImpl::BannerHeightPixels() const {
    return static_cast<int>(kBannerHeight * static_cast<float>(Screen::Height()) / 1080.0f);
}

// Despite its name, text is a key that is looked up before it is shown.
void HouseAdPresenterImpl::Notice(const std::string& text) {
    ServiceRoles& roles = ServiceRoles::Current();
    roles.Toast(roles.Text(text), 2);
}

}  // namespace pk
