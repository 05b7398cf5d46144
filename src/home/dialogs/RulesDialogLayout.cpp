// The rules: each page a title, its text on the left and the cards that show it on the right,
// with previous and next beneath.
#include <array>
#include <vector>

#include "home/dialogs/HomeDialogKit.h"
#include "home/dialogs/PageController.h"
#include "home/dialogs/RulesDialog.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

constexpr Vec2 kFrame{1584, 944};
constexpr Vec2 kPage{1424, 640};
constexpr float kPageY = -8;
constexpr float kTitleHeight = 72;
constexpr float kBodyWidth = 760;
constexpr Vec2 kCardSize{176, 246};
// Less than the card width of 176, so neighbouring cards overlap by 64.
constexpr float kCardStep = 112;
constexpr float kCardsX = 360;
// -944 / 2 + 88 = -384, which is 88 above the frame's lower edge and below the pages, whose lower
// edge lies at -8 - 320 = -328.
constexpr float kControlsY = -kFrame.y / 2 + 88;

// Card ids: rank (1 is the ace, 11 to 13 jack to king) + 13 × suit (hearts, clubs, diamonds,
// spades).
constexpr int Card(int rank, int suit) {
    // Ids run from 1 to 52 without gaps: the king of hearts is 13 + 0 = 13, the ace of clubs 1 +
    // 13 = 14, the ace of spades 1 + 39 = 40. They name the card picture files, so the formula and
    // the file names must agree.
    return rank + 13 * suit;
}
constexpr int kHearts = 0, kClubs = 1, kDiamonds = 2, kSpades = 3;

// The cards each page shows, left to right; `lifted` marks the one that wins or matters.
struct PageCards {
    std::vector<int> cards;
    int lifted = -1;
};

// The size of this table sets how many pages are built. An added entry also needs its texts under
// the matching "rules_page_N_title" and "rules_page_N_body" keys. A lifted value is an index into
// the entry's own cards, with -1 for none.
const std::array<PageCards, 6>& Pages() {
    static const std::array<PageCards, 6> pages{{
        {{Card(1, kSpades), Card(13, kHearts), Card(12, kClubs), Card(11, kDiamonds)}, -1},
        {{Card(1, kHearts), Card(1, kClubs), Card(1, kDiamonds), Card(1, kSpades)}, 3},
        {{Card(9, kHearts), Card(4, kHearts), Card(13, kHearts), Card(6, kHearts)}, 2},
        {{Card(10, kDiamonds), Card(12, kDiamonds), Card(2, kSpades), Card(5, kClubs)}, 2},
        {{Card(1, kClubs), Card(13, kSpades), Card(7, kClubs), Card(1, kSpades)}, 3},
        {{Card(1, kSpades)}, 0},
    }};
    return pages;
}

// Lays the cards out centred on the fan, whatever their number. The fan box is always sized for
// four cards, 176 + 3 × 112 = 512 wide, while the row is measured from the cards really shown.
void AddCards(Node& page, const PageCards& shown) {
    Node& fan = Kit::Box(page, "cards", {kCardSize.x + kCardStep * 3, kCardSize.y + 2 * kit::kGrid});
    fan.SetAnchoredPosition({HomeDialogKit::Mirror() * kCardsX, -kTitleHeight / 2});
    const float width = kCardSize.x + kCardStep * (shown.cards.size() - 1);
    for (std::size_t i = 0; i < shown.cards.size(); ++i) {
        const int id = shown.cards[i];
        Node& card = Kit::Box(fan, "card." + std::to_string(id), kCardSize);
        const float lift = static_cast<int>(i) == shown.lifted ? 3 * kit::kGrid : 0;
        // With four cards the width is 512 and the centres fall at -168, -56, 56 and 168; a single
        // card has width 176 and lands at 0.
        card.SetAnchoredPosition({-width / 2 + kCardSize.x / 2 + kCardStep * i, lift});
        Image& image = card.AddComponent<Image>();
        image.SetSprite(Sprite::FromSvgFile("art/cards/" + std::to_string(id) + ".svg"));
        // The pictures are only for looking at, so they are kept out of hit testing.
        image.raycastTarget = false;
    }
}

// Builds one page from its number, counted from 1, which also picks the text keys and the entry in
// Pages(). The number must therefore lie between 1 and the size of that table.
Node& AddPage(Node& frame, int number) {
    Node& page = Kit::Box(frame, "page" + std::to_string(number), kPage);
    page.SetAnchoredPosition({0, kPageY});
    const std::string prefix = "rules_page_" + std::to_string(number);
    HomeDialogKit::KeyText(page, "titleTxt", TextRole::Heading, prefix + "_title", {kPage.x, kTitleHeight})
        .GetNode()
        .SetAnchoredPosition({0, kPage.y / 2 - kTitleHeight / 2});
    Label& body = HomeDialogKit::KeyText(page, "bodyTxt", TextRole::Body, prefix + "_body",
                                         {kBodyWidth, kPage.y - kTitleHeight - 2 * kit::kGrid},
                                         HomeDialogKit::Start(true));
    // Unmirrored, the text is centred at -712 + 380 = -332 and spans -712 to 48, while a fan of
    // four at 360 spans 104 to 616, leaving 56 between them. Both take the same Mirror() factor,
    // so they change sides together. The y of -36 is the middle of the space beneath the title.
    body.GetNode().SetAnchoredPosition(
        {HomeDialogKit::Mirror() * (-kPage.x / 2 + kBodyWidth / 2), -kTitleHeight / 2});
    AddCards(page, Pages()[number - 1]);
    // Only the first page starts visible, in step with the controller, whose page number starts at
    // 1.
    page.SetActive(number == 1);
    return page;
}

std::unique_ptr<Node> BuildRulesDialog() {
    auto root = HomeDialogKit::Root("RulesDialog");
    RulesDialog& dialog = root->AddComponent<RulesDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "rules_title");
    // Pages are appended in ascending order, because OnPageChanged finds page n at element n - 1.
    for (int number = 1; number <= static_cast<int>(Pages().size()); ++number)
        dialog.pages.emplace_back(&AddPage(frame, number));

    Node& controls = Kit::Box(frame, "pageController", {kFrame.x - 2 * kit::kMinTouch, kit::kMinTouch});
    controls.SetAnchoredPosition({0, kControlsY});
    auto& controller = controls.AddComponent<PreviousNextPageController>();
    Button& previous = Kit::IconButton(controls, "previousBtn", "back");
    previous.GetNode().SetAnchoredPosition({-kit::kMinTouch, 0});
    Button& next = Kit::IconButton(controls, "nextBtn", "back");
    next.GetNode().SetAnchoredPosition({kit::kMinTouch, 0});
    // The next button uses the same "back" icon, turned the other way by a negative x scale.
    next.GetNode().SetLocalScale(Vec3{-1, 1, 1});
    controller.previousBtn.Reset(&previous);
    controller.nextBtn.Reset(&next);
    // RulesDialog::OnBegin works through this reference; left unset, it would return early and
    // page changes would show nothing.
    dialog.pageController.Reset(&controller);
    HomeDialogKit::CloseButton(frame, dialog);
    return root;
}

}  // namespace

void RulesDialog::RegisterTemplate() {
    NodeTemplates::Register("RulesDialog", &BuildRulesDialog);
}

}  // namespace pk
