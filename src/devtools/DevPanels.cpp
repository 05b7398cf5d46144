#include "devtools/DevPanels.h"

#include <functional>
#include <map>
#include <memory>

#include "bots/SpadeUtils.h"
#include "devtools/ChatTest.h"
#include "devtools/DevBidHooks.h"
#include "devtools/DevContext.h"
#include "devtools/DevPanelsLayout.h"
#include "devtools/DevTable.h"
#include "devtools/SceneDevTable.h"
#include "devtools/SpadeTestUI.h"
#include "devtools/TestAn.h"
#include "devtools/TestGame.h"
#include "devtools/TestLanguage.h"
#include "devtools/TestLanguageRichText.h"
#include "foundation/GameContext.h"
#include "foundation/kit/Kit.h"
#include "model/Game.h"
#include "platform/assets/AssetFolder.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

constexpr const char* kPreviewScene = "DevPanelPreview";
constexpr const char* kTableAsset = "texts/localization.json";
constexpr float kEdge = 24;
constexpr float kGap = 16;

Node& AddCanvas(Scene& scene, const std::string& name) {
    Node& root = scene.AddRoot(name);
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer("UIAbove");
    canvas.SetSortingOrder(50);
    return root;
}

// A round dealt in the model alone, so that the overlay shows real hands and a real bid log where
// no table runs. Kept for the run: the overlay's step listener reads it.
void DealPreviewRound() {
    static std::unique_ptr<Game> previewGame;
    previewGame = std::make_unique<Game>();
    Game& game = *previewGame;
    game.NewGame();
    // Every 19th card of the deck in turn: a fixed deal with a mix of suits in each hand.
    std::array<int, 52> board{};
    for (int i = 0; i < 52; ++i) board[i] = i * 19 % 52 + 1;
    game.currentDealer = Player::Opponent1;
    game.NewRound(board);
    game.DealStockToHands();
    for (auto& hand : game.playerCards) Game::SortCard(hand);
    game.allPlayerCards->Init();
    game.gameStep = Game::GameStep::Bid;
}

// The panels that Install put into the game; a preview shows these rather than second copies.
Weak<DevContext> installedContext;

void OpenOverlay(Node& canvas) {
    SpadeTestUI* installed = SpadeTestUI::Instance();
    SpadeTestUI& overlay = installed ? *installed : DevPanelsLayout::Overlay(canvas);
    overlay.SetOverlayActive(true);
    // A running match is only read; without one, a round of its own fills the log.
    if (!Game::Instance()) {
        DealPreviewRound();
        overlay.Clear();
        for (Player seat : {Player::Opponent3, Player::Opponent2, Player::Opponent1})
            SpadeUtils::CallBetterBid(seat);
    }
    if (overlay.playerCards) overlay.playerCards->SetText(SpadeTestUI::HandListing(*Game::Instance()));
    if (!overlay.IsOpen() && overlay.openBidStrategy) overlay.openBidStrategy->onClick.Invoke();
}

Node& CornerSlot(Node& canvas, Vec2 size) {
    return Kit::Box(canvas, "slot", size, anchor::BottomLeft, {kEdge, kEdge});
}

void OpenLauncher(Node& canvas) {
    TestGame* installed = TestGame::Instance();
    TestGame& launcher =
        installed ? *installed : DevPanelsLayout::Launcher(canvas, CornerSlot(canvas, {240, kit::kMinTouch}));
    if (launcher.panel) launcher.panel->SetActive(true);
}

// The developer panel with the other panels' entry points in it, as the game shows it.
DevContext& BuildContext(Node& canvas) {
    DevContext& context = DevPanelsLayout::Context(canvas);
    Node& panel = *context.panelObj;
    DevPanelsLayout::Launcher(canvas, *panel.Find("launcherSlot"));
    DevPanelsLayout::LanguageSwitcher(*panel.Find("languageSlot"));
    return context;
}

void OpenContext(Node& canvas) {
    DevContext& context = installedContext ? *installedContext : BuildContext(canvas);
    context.Switch();
}

void OpenLanguage(Node& canvas) {
    DevPanelsLayout::LanguageSwitcher(CornerSlot(canvas, {3 * kit::kMinTouch + 2 * kGap, kit::kMinTouch}));
}

void OpenRichText(Node& canvas) {
    DevPanelsLayout::RichTextViewer(canvas, Files::ReadText(AssetFolder::Path(kTableAsset)).value_or(""));
}

// Two bubbles, so that the look of one can be judged.
void OpenChat(Node& canvas) {
    ChatTest& chat = DevPanelsLayout::ChatTrial(canvas);
    for (const char* line :
         {"Good luck, everyone!", "Thanks! May your spades hold up this time, and your bids too."}) {
        chat._InputText->SetText(line);
        chat.Send();
    }
    chat._InputText->SetText("");
}

const std::map<std::string, std::function<void(Node&)>>& Openers() {
    static const std::map<std::string, std::function<void(Node&)>> openers{
        {"SpadeTestUI", OpenOverlay},
        {"TestGame", OpenLauncher},
        {"DevContext", OpenContext},
        {"TestLanguage", OpenLanguage},
        {"TestLanguageRichText", OpenRichText},
        {"TestAn", [](Node& canvas) { DevPanelsLayout::UnlockTrial(canvas); }},
        {"ChatTest", OpenChat},
        {"ClickTest", [](Node& canvas) { DevPanelsLayout::LinkTrial(canvas); }},
    };
    return openers;
}

}  // namespace

void DevPanels::Register() {
    static DevPanels panels;
    static DevBidHooks bidHooks;
    static SceneDevTable table;
    DeveloperPanels::Register(&panels);
    SpadeUtils::devTools = &bidHooks;
    DevTable::Register(&table);
}

void DevPanels::Install(Scene& kept) {
    Node& canvas = AddCanvas(kept, "DevCanvas");
    World::Instance().KeepAcrossScenes(canvas);
    // The overlay waits, hidden, for the table to show it at the start of a match.
    SpadeTestUI& overlay = DevPanelsLayout::Overlay(canvas);
    overlay.SetOverlayActive(false);
    installedContext.Reset(&BuildContext(canvas));
}

std::vector<std::string> DevPanels::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, open] : Openers()) names.push_back(name);
    return names;
}

bool DevPanels::Open(const std::string& name, std::string& error) {
    const auto it = Openers().find(name);
    if (it == Openers().end()) {
        error = "no developer panel of that name";
        return false;
    }
    Scene& scene = World::Instance().CreateScene(kPreviewScene);
    it->second(AddCanvas(scene, name + "Preview"));
    return true;
}

}  // namespace pk
