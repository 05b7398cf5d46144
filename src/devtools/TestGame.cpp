/*
 * Reads the launcher's inputs into members and starts a match from them. A change of an input runs
 * UpdateValue, whose answer is ignored there; StartTestMatch runs it again and goes on only if it,
 * Refusal, the table and the open dialogs raise no objection. The first objection found is the one
 * shown. The experience multiplier is separate from this path and goes straight to the
 * GameContext.
 */
#include "devtools/TestGame.h"

#include <fmt/format.h>

#include "devtools/DevTable.h"
#include "devtools/TestDeal.h"
#include "foundation/GameContext.h"
#include "foundation/dialog/BaseDialog.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace pk {

namespace {

constexpr int kMaxBid = 13;

std::string TextOf(const Weak<InputField>& input) {
    return input ? input->Text() : std::string();
}

}  // namespace

// Lets an index wrap in both directions: Mod(-1, 7) is 6, where the plain remainder would be -1.
// Expects a positive mod.
int TestGame::Mod(int value, int mod) {
    const int r = value % mod;
    return r < 0 ? r + mod : r;
}

void TestGame::OnCreate() {
    SceneSingleton::OnCreate();
    // A copy that is not the registered instance stops here, with no listeners attached.
    if (Instance() != this) return;
    if (panel) panel->SetActive(false);
    const auto reread = [this] { UpdateValue(); };
    for (auto& toggle : dealers)
        if (toggle) toggle->onValueChanged.Add([reread](bool) { reread(); });
    for (auto& toggle : gameMode)
        if (toggle) toggle->onValueChanged.Add([reread](bool) { reread(); });
    for (auto& inputs : {std::cref(bids), std::cref(gameCards)})
        for (auto& input : inputs.get())
            if (input) input->onValueChanged.Add([reread](const std::string&) { reread(); });
    if (targetScore) targetScore->onValueChanged.Add([reread](const std::string&) { reread(); });
    if (start) start->onClick.Add([this] { StartTestMatch(); });
    if (open)
        open->onClick.Add([this] {
            if (panel) panel->SetActive(true);
        });
    const GameContext* context = GameContext::Instance();
    // Outside test mode the multiplier arrows get no handlers and the label keeps the layout's
    // text.
    if (context && context->isTest) {
        if (expLeft) expLeft->onClick.Add([this] { StepExpRatio(-1); });
        if (expRight) expRight->onClick.Add([this] { StepExpRatio(1); });
        if (expText) expText->SetText(std::to_string(ExpRatio()));
    }
}

void TestGame::OnActivate() {
    if (panel) panel->SetActive(false);
}

std::string TestGame::UpdateValue() {
    // The first toggle that is on wins; with none on, the previous dealer stays.
    for (int i = 0; i < 4; ++i)
        if (dealers[i] && dealers[i]->IsOn()) {
            dealer_ = Seat(i);
            break;
        }
    bids_ = {-1, -1, -1, -1};
    // -1 stands for "no bid given". An empty or unreadable field becomes -1 too, so a mistyped bid
    // is not reported.
    for (int j = 0; j < 4; ++j) bids_[j] = TestDeal::ParseWholeNumber(TextOf(bids[j])).value_or(-1);
    // The gameMode toggles trigger a re-read, but the mode is kMode whichever of them is on.
    mode_ = kMode;
    const std::optional<int> target = TestDeal::ParseWholeNumber(TextOf(targetScore));
    // Leaving here keeps the previous target score, hands and board; the dealer and the bids are
    // already updated.
    if (!target) return "The target score is not a whole number.";
    targetScore_ = *target;
    cards_ = {};
    // All four hands are emptied before parsing, so when one fails, those after it are empty and
    // hold no cards of an earlier read.
    for (auto& hand : hands_) hand.clear();
    for (int i = 0; i < 4; ++i) {
        const std::string problem = TestDeal::ParseHand(TextOf(gameCards[i]), hands_[i]);
        if (!problem.empty()) {
            // The board still follows the hands on failure and holds the cards read up to the bad
            // entry.
            cards_ = TestDeal::Board(hands_, dealer_);
            return fmt::format("{}: {}.", PlayerName(Seat(i)), problem);
        }
    }
    cards_ = TestDeal::Board(hands_, dealer_);
    return {};
}

std::string TestGame::Refusal() const {
    std::string why = TestDeal::Refusal(hands_);
    if (!why.empty()) return why;
    // -1 passes as "no bid"; other values must lie in 0 to 13. Bids are looked at only once the
    // hands are in order.
    for (int j = 0; j < 4; ++j)
        if (bids_[j] != -1 && (bids_[j] < 0 || bids_[j] > kMaxBid))
            return fmt::format("{}'s bid: {} is no bid of 0 to {}.", PlayerName(Seat(j)), bids_[j], kMaxBid);
    return {};
}

// A dialog left open would stay over the new match and hold its game time still.
std::string TestGame::OpenDialogRefusal() {
    std::string names;
    for (const std::string& name : BaseDialog::OpenedNames())
        names += (names.empty() ? "" : " and the ") + name;
    return names.empty() ? std::string() : fmt::format("Close the {} first.", names);
}

// A deal that is not four hands of thirteen distinct cards would break the round, so it is
// refused with the reason, and nothing of the run changes.
void TestGame::StartTestMatch() {
    std::string why = UpdateValue();
    if (why.empty()) why = Refusal();
    DevTable* table = DevTable::Registered();
    // An empty reason after this line also means that table is not null, which the call at the end
    // relies on.
    if (why.empty() && !(table && table->Available())) why = "This program has no card table to play on.";
    if (why.empty()) why = OpenDialogRefusal();
    if (!why.empty()) {
        ShowStatus(std::move(why));
        return;
    }
    ShowStatus("");
    isTestGame_ = true;
    if (panel) panel->SetActive(false);
    table->StartTestMatch(static_cast<Game::NorvaneMode>(mode_), targetScore_, cards_, dealer_);
}

void TestGame::StepExpRatio(int step) {
    // Keeps the index inside kExpRatios, as ExpRatio reads the array unchecked. One step left from
    // the first entry, 1, gives 100.
    expRatioIndex_ = Mod(expRatioIndex_ + step, static_cast<int>(kExpRatios.size()));
    if (expText) expText->SetText(std::to_string(ExpRatio()));
    if (GameContext* context = GameContext::Instance()) context->SetBetRatio(ExpRatio());
}

void TestGame::ShowStatus(std::string text) {
    status_ = std::move(text);
    if (statusText) statusText->SetText(status_);
}

}  // namespace pk
