// The rate prompts: a framed, smiling face over a row of five stars, with not now and feedback
// beneath; the plain prompt shows the face and one rate button.
#include "foundation/kit/KitArt.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/rate/EmotionAnime.h"
#include "home/rate/RtDialogs.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

// Positions in this layout are measured from the frame's centre with y upwards, so a frame 800
// high reaches from -400 to 400.
constexpr Vec2 kFrame{1040, 800};
constexpr float kFaceSize = 240;
// The face covers y 0 to 240 and its hands reach down to 120 - 88 - 36 = -4. The message box of
// the star prompt starts at -56 + 36 = -20, which leaves 16 units between them.
constexpr float kFaceY = 120;
constexpr float kMessageY = -56;
constexpr Vec2 kMessage{880, 72};
constexpr float kStarSize = 112;
constexpr float kStarGap = 16;
// Star tops lie at -160 + 56 = -104, 12 units under the message's lower edge at -92, so a taller
// message or a larger star needs these offsets moved together.
constexpr float kStarsY = -160;
constexpr float kButtonsY = -kFrame.y / 2 + 96;
constexpr float kButtonGap = 48;

// Answers the Image so that callers can take its node for a handle. With raycasts off, a
// decorative part does not take taps.
Image& Part(Node& parent, const char* name, const char* file, Vec2 size, Vec2 at) {
    Node& node = Kit::Box(parent, name, size);
    node.SetAnchoredPosition(at);
    Image& image = node.AddComponent<Image>();
    image.SetSprite(Sprite::FromSvgFile(std::string("art/rate/") + file));
    image.raycastTarget = false;
    return image;
}

// The features are children of one face node, so placing that node carries them all. EmotionAnime
// gets handles to the eyes, brows and hands but none to the head, and the brows start at its own
// kBrowLow so that layout and component share one number.
EmotionAnime& Face(Node& frame, float y) {
    Node& face = Kit::Box(frame, "emotionAnime", {kFaceSize, kFaceSize});
    face.SetAnchoredPosition({0, y});
    Part(face, "head", "face.svg", {kFaceSize, kFaceSize}, {0, 0});
    EmotionAnime& anime = face.AddComponent<EmotionAnime>();
    anime.eyeLeft.Reset(&Part(face, "eyeLeft", "eye.svg", {40, 52}, {-40, 4}).GetNode());
    anime.eyeRight.Reset(&Part(face, "eyeRight", "eye.svg", {40, 52}, {40, 4}).GetNode());
    anime.browLeft.Reset(
        &Part(face, "browLeft", "brow.svg", {56, 20}, {-42, EmotionAnime::kBrowLow}).GetNode());
    anime.browRight.Reset(
        &Part(face, "browRight", "brow.svg", {56, 20}, {42, EmotionAnime::kBrowLow}).GetNode());
    anime.handLeft.Reset(&Part(face, "handLeft", "hand.svg", {72, 72}, {-112, -88}).GetNode());
    anime.handRight.Reset(&Part(face, "handRight", "hand.svg", {72, 72}, {112, -88}).GetNode());
    return anime;
}

// The prompt's frame, its face at the top and its message under it; answers the frame.
Node& FaceOverMessage(Node& root, Weak<EmotionAnime>& face, const std::string& messageKey, float messageY) {
    Node& frame = HomeDialogKit::Frame(root, kFrame, "rate_title");
    face.Reset(&Face(frame, kFaceY));
    HomeDialogKit::KeyText(frame, "msgTxt", TextRole::Body, messageKey, kMessage)
        .GetNode()
        .SetAnchoredPosition({0, messageY});
    return frame;
}

std::unique_ptr<Node> BuildHighStars() {
    auto root = HomeDialogKit::Root("RtDialogHighStars");
    RtDialogHighStars& dialog = root->AddComponent<RtDialogHighStars>();
    Node& frame = FaceOverMessage(*root, dialog.emotionAnime, "rate_msg", kMessageY);
    const float step = kStarSize + kStarGap;
    for (int i = 0; i < RtDialogHighStars::kStars; ++i) {
        Node& star = Kit::Box(frame, "starBtn" + std::to_string(i), {kStarSize, kStarSize});
        // Subtracting 2 centres a row of five: with a step of 112 + 16 = 128 the stars stand at
        // -256, -128, 0, 128 and 256. The 2 has to follow if kStars changes.
        star.SetAnchoredPosition({(i - 2) * step, kStarsY});
        Image& empty = star.AddComponent<Image>();
        empty.SetSprite(KitArt::Ui("star_empty.svg"));
        Button& button = star.AddComponent<Button>();
        // The empty star is the button's graphic and keeps its raycasts, while the filled star
        // over it gives them up, so taps still reach the button when the star is lit.
        button.targetGraphic.Reset(&empty);
        dialog.starBtns[i].Reset(&button);
        Node& filled = Kit::Fill(star, "starImg");
        Image& image = filled.AddComponent<Image>();
        image.SetSprite(KitArt::Ui("star.svg"));
        image.raycastTarget = false;
        // The overlay is hidden by disabling its Image, not its node, so lighting a star means
        // enabling the Image kept in starImgs.
        image.SetEnabled(false);
        dialog.starImgs[i].Reset(&image);
    }
    // Setting each centre half of width plus gap from the middle leaves exactly kButtonGap between
    // the facing edges.
    const float buttonX = (kit::kButtonWidth + kButtonGap) / 2;
    KitButton cancel =
        Kit::MakeButton(frame, "cancelBtn", ButtonTone::Blue, GameBehaviour::Language("Not_now"));
    cancel.node.SetAnchoredPosition({-buttonX, kButtonsY});
    dialog.cancelBtn.Reset(&cancel.button);
    dialog.cancelText.Reset(&cancel.label);
    KitButton feedback = Kit::MakeButton(frame, "feedBackBtn", ButtonTone::Gold, "");
    HomeDialogKit::Localise(feedback, "rate_feedback_btn");
    feedback.node.SetAnchoredPosition({buttonX, kButtonsY});
    dialog.feedBackBtn.Reset(&feedback.button);
    return root;
}

std::unique_ptr<Node> BuildNormal() {
    auto root = HomeDialogKit::Root("RtNormalDialog");
    RtNormalDialog& dialog = root->AddComponent<RtNormalDialog>();
    // There is no star row here, so the message sits 48 units lower, at -104.
    Node& frame = FaceOverMessage(*root, dialog.emotionAnime, "rate_store_msg", kMessageY - 48);
    KitButton sure = Kit::MakeButton(frame, "sureBtn", ButtonTone::Gold, "");
    HomeDialogKit::Localise(sure, "rate_submit_btn");
    sure.node.SetAnchoredPosition({0, kButtonsY});
    dialog.sureBtn.Reset(&sure.button);
    // Without a "not now" button, this prompt gets a close button tied to the dialog instead.
    HomeDialogKit::CloseButton(frame, dialog);
    return root;
}

}  // namespace

// The builders are local to this source, so other code reaches them through the registered name.
void RtDialogHighStars::RegisterTemplate() {
    NodeTemplates::Register("RtDialogHighStars", &BuildHighStars);
}
void RtNormalDialog::RegisterTemplate() {
    NodeTemplates::Register("RtNormalDialog", &BuildNormal);
}

}  // namespace pk
