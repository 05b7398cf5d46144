/*
 * Looks into another seat's cards and uses the finding to narrow the deciding seat's set. The spy
 * tasks store cards or suits in the owner's variables "SpiedCards" and "SpiedSuits"; the
 * decorators read them once their child succeeds, so a spy task has to run first.
 * RandomAvailableCard finally draws from what is left.
 */
#include "bots/SpyTasks.h"

#include <fmt/format.h>

#include "bots/AIManager.h"
#include "bots/BehaviorCommon.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "platform/behavior_tree/BehaviorTree.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace pk {
namespace {

using bt::Status;

Player Chosen(Player self, OtherPlayerType type) {
    return DealerExtensions::OtherPlayer(self, type);
}

// Narrows the chosen seat's re-opened set to its legal cards, then to its highest or lowest.
Status SpyEnd(BaseAction& task, OtherPlayerType spyType, void (*narrow)(PlayerCards&)) {
    const Player seat = Chosen(task.GetPlayer(), spyType);
    PlayerCards& w = BaseAction::GetGame().allPlayerCards->GetPlayerCards(seat);
    // Drops earlier narrowing of that seat's set. The new narrowing stays in place after the
    // return.
    w.Reset();
    BehaviorCommon::SelectLegalSuit(w, seat);
    narrow(w);
    CardList found;
    // One card per suit is enough. The list is packed, so a position in it says nothing about the
    // suit.
    for (Suit suit : kSuits)
        if (w.GetAvailableNums(suit) > 0) found.push_back(w.GetMin(suit));
    if (found.empty()) return Status::Failure;
    task.Owner().SetVariable("SpiedCards", SharedCards(std::move(found)));
    return Status::Success;
}

}  // namespace

Status SpyMaxCard::OnUpdate() {
    return SpyEnd(*this, spyType, BehaviorCommon::MaxRankCard);
}
Status SpyMinCard::OnUpdate() {
    return SpyEnd(*this, spyType, BehaviorCommon::MinRankCard);
}

Status OtherPlayerFirstClassCard::OnUpdate() {
    PlayerCards& w = CardsOf(spyType);
    w.Reset();
    w.SelectFirstClass(withOnBoard);
    if (w.GetAvailableNums() == 0) {
        // On failure the spied seat's set is opened again; on success it stays narrowed.
        w.Reset();
        return Status::Failure;
    }
    // Indexed by suit, with null where the seat has no first-class card. LessThanSpied reads
    // meaning from those gaps.
    CardList bySuit(4, nullptr);
    for (Suit suit : kSuits)
        if (w.GetAvailableNums(suit) > 0) bySuit[Index(suit)] = w.GetMax(suit);
    Owner().SetVariable("SpiedCards", SharedCards(std::move(bySuit)));
    return Status::Success;
}

// The reset comes first so that only suits the seat really lacks count as blank. Lacking none is
// still a Success, with an empty list.
Status SpyBlankSuit::OnUpdate() {
    PlayerCards& w = CardsOf(spyType);
    w.Reset();
    std::vector<Suit> blank;
    for (Suit suit : kSuits)
        if (w.GetAvailableNums(suit) == 0) blank.push_back(suit);
    Owner().SetVariable("SpiedSuits", SharedSuits(std::move(blank)));
    return Status::Success;
}

bool SpiedValueDecorator::CanExecute() {
    return executionStatus == Status::Inactive || executionStatus == Status::Running;
}

// Narrowing waits for the child's success, and an emptied set turns that success into Failure.
Status SpiedValueDecorator::Decorate(Status childStatus) {
    if (childStatus != Status::Success) return Status::Failure;
    PlayerCards& s = GetPlayerCards();
    Narrow(s);
    return s.GetAvailableNums() > 0 ? Status::Success : Status::Failure;
}

void BiggerThanSpied::Narrow(PlayerCards& s) {
    auto* spied = Owner().GetVariable<SharedCards>("SpiedCards");
    // Without a stored finding the set stays as it is, in contrast to UseSpiedSuit.
    if (!spied) return;
    for (const CardPtr& y : spied->value)
        if (y) s.SelectRankBT(y->suit(), y.get(), biggerNum);
}

void LessThanSpied::Narrow(PlayerCards& s) {
    auto* spied = Owner().GetVariable<SharedCards>("SpiedCards");
    if (!spied) return;
    for (std::size_t i = 0; i < spied->value.size(); ++i) {
        if (const CardPtr& y = spied->value[i])
            s.SelectRankLT(y->suit(), *y, smallNum);
        else if (i < 4)
            s.SetSuitAvailable(SuitAt(static_cast<int>(i)), false);
    }
}

// If the variable is missing, no suit counts as listed and the whole set closes.
void UseSpiedSuit::Narrow(PlayerCards& s) {
    auto* spied = Owner().GetVariable<SharedSuits>("SpiedSuits");
    for (Suit suit : kSuits) {
        const bool listed =
            spied && std::find(spied->value.begin(), spied->value.end(), suit) != spied->value.end();
        if (!listed) s.SetSuitAvailable(suit, false);
    }
}

void RandomAvailableCard::OnStart() {
    // Clears the previous pick, so OnUpdate cannot report success for an old card.
    card = nullptr;
    const PlayerCards& s = GetPlayerCards();
    const int n = s.GetAvailableNums();
    log::Debug("[AI]可出牌数量：{}", n);
    // Leaves before the draw, which needs at least one card to choose from.
    if (n < 1) return;
    const auto available = s.AvailableCards();
    card = available[Random::Below(static_cast<int>(available.size()))];
    // The card is handed over already in the start hook; OnUpdate only reports whether there was
    // one.
    if (AIManager* manager = AIManager::Instance()) manager->AIResult(card);
}

Status RandomAvailableCard::OnUpdate() {
    return card ? Status::Success : Status::Failure;
}

}  // namespace pk
