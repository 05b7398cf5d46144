// The lesson's nodes, built from the shared kit.
#include "foundation/kit/Kit.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/CardArt.h"
#include "tutorial/GuidanceCircle.h"
#include "tutorial/LessonLayer.h"
#include "tutorial/LessonTable.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"

namespace pk {

namespace {

// The panel sits in the upper left, under the match's bet and clear of the top seat, the trick and
// the hand; it grows down towards the left seat only as far as its Next row, which keeps to the right.
constexpr Vec2 kPanel{696, 320};
constexpr Vec2 kPanelAt{40, -120};
constexpr float kPanelPad = 24;
constexpr float kNarrationMinText = 20;
constexpr Vec2 kNextSize{240, 88};
constexpr Vec2 kCenterBox{800, 320};
// Right of the panel, over the emptied trick.
constexpr Vec2 kCenterAt{240, -40};
constexpr Vec2 kRankBox{640, 112};
constexpr float kTrumpCard = 220;
constexpr int kLessonOrder = 50;
constexpr int kButtonsOrder = 90;

Canvas& MakeCanvas(Node& node, const char* layer, int order) {
    node.AddComponent<CanvasScaler>();
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.SetSortingLayer(layer);
    canvas.SetSortingOrder(order);
    node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets({0, 0}, {0, 0});
    return canvas;
}

Node& NestedCanvas(Node& parent, const char* name, const char* layer, int order) {
    Node& node = Kit::Fill(parent, name);
    Canvas& canvas = node.AddComponent<Canvas>();
    // The layer and order set below count apart from the parent canvas only with this flag;
    // without it Next would sort together with the rest of the lesson.
    canvas.overrideSorting = true;
    canvas.SetSortingLayer(layer);
    canvas.SetSortingOrder(order);
    return node;
}

// Copies the look of another image but starts at alpha 0, so only the opacity has to change to lay
// the highlight over it. It takes no touches, so the button beneath keeps them.
Image& Overlay(Node& parent, const Image& like, const char* name) {
    Node& node = Kit::Fill(parent, name);
    Image& image = node.AddComponent<Image>();
    image.SetSprite(like.GetSprite());
    image.type = like.type;
    image.raycastTarget = false;
    image.SetTint(Color::White().WithAlpha(0));
    return image;
}

// The outer rect holds the glow and the button as siblings, glow first, so the glow stays behind
// the button and moving nextRT moves both.
void BuildNext(RuleLesson& lesson, Node& holder) {
    Node& rect = Kit::Box(holder, "nextRT", kNextSize, anchor::BottomRight, {-kPanelPad, 16});
    Node& glowNode = Kit::Fill(rect, "glowImg", -10);
    Image& glow = glowNode.AddComponent<Image>();
    glow.SetSprite(KitArt::Button(ButtonTone::Gold, ButtonState::Normal));
    glow.type = Image::Type::Sliced;
    glow.raycastTarget = false;
    glow.SetTint(Color::White().WithAlpha(0));
    KitButton next =
        Kit::MakeButton(rect, "next", ButtonTone::Green, GameBehaviour::Language("next"), kNextSize);
    Image& face = *next.node.GetComponent<Image>();
    Image& green = Overlay(next.node, face, "greenImg");
    // First among the button's children, so the green lies over the face and under the label.
    green.GetNode().SetSiblingIndex(0);
    next.button.SetInteractable(false);
    lesson.next.Reset(&next.button);
    lesson.btnText.Reset(&next.label);
    lesson.greenImg.Reset(&green);
    lesson.glowImg.Reset(&glow);
    lesson.nextRT.Reset(&rect);
}

}  // namespace

// Creates the nodes and hands each to the lesson through its fields. The pieces start hidden, by
// alpha 0 or by being inactive, so none of them shows until it is asked for.
RuleLesson& LessonLayout::BuildLesson(Node& root) {
    Node& node = root.AddChild("RuleLesson");
    MakeCanvas(node, "UI", kLessonOrder);
    // Built inactive, so that its activation hook finds the Next button in place.
    node.SetActive(false);
    RuleLesson& lesson = node.AddComponent<RuleLesson>();

    Image& backdrop = Kit::Dim(node, "block");
    backdrop.SetTint(Color::Black().WithAlpha(0.45f));
    backdrop.raycastTarget = false;
    backdrop.GetNode().SetActive(false);
    lesson.block.Reset(&backdrop.GetNode());
    Node& eventBlock = Kit::Fill(node, "eventBlock");
    // The dim and the touch block are separate nodes, because ShowRuleGuide asks for them
    // separately: the dim lets touches through, and this clear image is there to catch them.
    eventBlock.AddComponent<Image>().SetTint(Color::Clear());
    eventBlock.SetActive(false);
    lesson.eventBlock.Reset(&eventBlock);

    Image& panel = Kit::Panel(node, "panel", kPanel);
    panel.raycastTarget = false;
    Kit::Place(panel.GetNode(), anchor::TopLeft, kPanelAt, kPanel);
    CanvasGroup& group = panel.GetNode().AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    lesson.group.Reset(&group);
    Label& counter =
        Kit::Text(panel.GetNode(), "nextStep", TextRole::Caption, "0/12", {160, 40}, TextAlign::Left);
    Kit::Place(counter.GetNode(), anchor::TopLeft, {kPanelPad, -12}, {160, 40});
    lesson.nextStep.Reset(&counter);
    Label& narration = Kit::Text(panel.GetNode(), "text", TextRole::Body, "",
                                 {kPanel.x - 2 * kPanelPad, kPanel.y - 168}, Kit::Reading(TextAlign::Left));
    // The text box is 696 - 48 = 648 wide and 320 - 168 = 152 high. Starting 56 below the top, it
    // ends at 208 and leaves 112, enough for the Next button's 88 plus its 16 from the bottom.
    Kit::Place(narration.GetNode(), anchor::TopLeft, {kPanelPad, -56},
               {kPanel.x - 2 * kPanelPad, kPanel.y - 168});
    // A long step shrinks to stay above the left seat (the panel stops growing there).
    TextStyle narrationStyle = narration.Style();
    narrationStyle.minSize = kNarrationMinText;
    narration.SetStyle(narrationStyle);
    lesson.text.Reset(&narration);

    // The back measures 220 * 0.75 + 64 = 229 by 284; the card of 158.4 by 220 then has 32 above
    // and below and about 35 at each side.
    Node& trumpNode = Kit::Box(node, "trump", {kTrumpCard * 0.75f + 64, kTrumpCard + 64}, anchor::Center,
                               RuleLesson::trumpPos);
    CanvasGroup& trumpAlpha = trumpNode.AddComponent<CanvasGroup>();
    trumpAlpha.SetAlpha(0);
    Image& trumpBack = Kit::Panel(trumpNode, "trumpBg", {kTrumpCard * 0.75f + 64, kTrumpCard + 64});
    trumpBack.raycastTarget = false;
    Node& ace = Kit::Box(trumpBack.GetNode(), "trumpCard", {kTrumpCard * 0.72f, kTrumpCard});
    Image& aceImage = ace.AddComponent<Image>();
    aceImage.SetSprite(CardArt::Face(Card::ToId(Suit::SPADES, 1)));
    aceImage.raycastTarget = false;
    // Hidden twice, by alpha and by being inactive, so showing it takes both activating the node
    // and raising the alpha.
    trumpNode.SetActive(false);
    lesson.trump.Reset(&trumpNode);
    lesson.trumpBg.Reset(&trumpBack.GetNode());
    lesson.trumpGroup.Reset(&trumpAlpha);

    Image& rank = Kit::Panel(node, "cardRankSort", kRankBox);
    rank.raycastTarget = false;
    Kit::Place(rank.GetNode(), anchor::Center, RuleLesson::rankPos, kRankBox);
    Label& order =
        Kit::Text(rank.GetNode(), "order", TextRole::Heading, GameBehaviour::Language("guide_rule_5_order"),
                  {kRankBox.x - 48, kRankBox.y - 24});
    // The order reads as one row from high to low: a longer language shrinks it rather than
    // breaking the row.
    TextStyle oneRow = order.Style();
    oneRow.wrap = false;
    oneRow.shrinkToFit = true;
    oneRow.minSize = kNarrationMinText;
    order.SetStyle(oneRow);
    CanvasGroup& rankAlpha = rank.GetNode().AddComponent<CanvasGroup>();
    // Unlike the trump picture this node stays active, so raising the alpha alone shows it.
    rankAlpha.SetAlpha(0);
    lesson.cardRankSort.Reset(&rankAlpha);

    // The pictures and boxes only show: touches go through them to the table.
    Image& center = Kit::DialogFrame(node, "centerGroup", kCenterBox);
    center.raycastTarget = false;
    center.GetNode().SetAnchoredPosition(kCenterAt);
    CanvasGroup& centerAlpha = center.GetNode().AddComponent<CanvasGroup>();
    centerAlpha.SetAlpha(0);
    lesson.centerGroup.Reset(&centerAlpha);
    Label& info = Kit::Text(center.GetNode(), "centerInfoTxt", TextRole::Heading, "",
                            {kCenterBox.x - 96, kCenterBox.y - 80}, TextAlign::Center);
    lesson.centerInfoTxt.Reset(&info);

    // Next rides on the panel and sorts above the input block.
    Node& nextHolder = NestedCanvas(panel.GetNode(), "guideNextBtnGO", "UIAbove", kButtonsOrder);
    BuildNext(lesson, nextHolder);
    lesson.guideNextBtnGO.Reset(&nextHolder);
    return lesson;
}

PointerGuidance& LessonLayout::BuildPointer(Node& root) {
    Node& node = root.AddChild("GameGuidance");
    // Order 0 is enough here: the Guidance layer, not the order, places the pointer above the
    // lesson's canvases with their 50 and 90.
    MakeCanvas(node, "Guidance", 0);
    Node& layer = Kit::Fill(node, "layer");
    Node& maskNode = Kit::Fill(layer, "guidanceCircle");
    SpotlightMask& mask = maskNode.AddComponent<SpotlightMask>();
    mask.SetTint(Color::Clear());
    maskNode.AddComponent<GuidanceEventPenetrate>();
    Button& background = maskNode.AddComponent<Button>();
    // Added after the mask and the filter, because its OnCreate looks both up on this node and
    // stores what it finds.
    GuidanceCircle& circle = maskNode.AddComponent<GuidanceCircle>();
    // HalfDiagonal measures in this canvas's space; without it the radius would be measured in the
    // mask node's own.
    circle.canvas.Reset(node.GetComponent<Canvas>());
    maskNode.SetActive(false);

    // The hand and the hint live under the mask, so that hiding the mask takes them away too.
    Node& hands = Kit::Fill(maskNode, "guidanceRtf");
    Image& hand = Kit::Picture(hands, "handRtf", "pointing_hand.svg", 160);
    hand.GetNode().SetActive(false);

    // The 500 matches GuideInfo's default textWidth; the label inside is 48 narrower, 452.
    Image& box = Kit::Panel(maskNode, "guideTxtRtf", {500, 120});
    box.raycastTarget = false;
    Label& hint = Kit::Text(box.GetNode(), "guideTxt", TextRole::Body, "", {452, 80});
    hint.SetRichText(true);
    box.GetNode().SetActive(false);

    // Sits on the layer, not on the mask node, so it stays active while the mask and everything
    // under it is hidden.
    PointerGuidance& guidance = layer.AddComponent<PointerGuidance>();
    guidance.guidanceRtf.Reset(&hands);
    guidance.bgBtn.Reset(&background);
    // The handler is tied to the guidance's lifetime, because the lambda holds a plain reference
    // that must not be used once the guidance is gone.
    background.onClick.Add(guidance.GetLifetime(), [&guidance] { guidance.OnBgBtnClick(); });
    guidance.guidanceCircle.Reset(&circle);
    guidance.handRtf.Reset(&hand.GetNode());
    guidance.guideTxtRtf.Reset(&box.GetNode());
    guidance.guideTxt.Reset(&hint);
    return guidance;
}

LessonLayer LessonLayout::Build(Node& root, LessonTable* table) {
    RuleLesson& lesson = BuildLesson(root);
    PointerGuidance& guidance = BuildPointer(root);
    // Both parts are built first, since each is given a pointer to the other. The returned struct
    // only points at them; they live on nodes under root, so the pointers are good no longer than
    // those nodes.
    lesson.Bind(table, &guidance);
    guidance.BindTable(table);
    guidance.BindLesson(&lesson);
    return {&lesson, &guidance};
}

}  // namespace pk
