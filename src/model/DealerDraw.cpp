/*
 * Runs the draw as a chain of timed steps: lay out, turn down, gather, shuffle, spread, pick,
 * reveal. Each of the first steps calls itself for entries 0 to 3 and moves on to the next at
 * index 4. The chain pauses at the pick until a touch or the time-out resumes it, and ends by
 * giving the game its dealer. Slot 3 of dealerSelectResult is the human's and must be empty when
 * the pick opens; the table view is optional throughout.
 */
#include "model/DealerDraw.h"

#include <algorithm>
#include <cmath>

#include "foundation/Events.h"
#include "foundation/RandomUtils.h"
#include "model/DealerDrawTable.h"
#include "model/Game.h"
#include "model/TutorialGuide.h"
#include "platform/core/Log.h"

namespace pk {

// Before the cap, 0 s elapsed gives 6, hence the limit of 5; 1.5 s gives 3 + 1 = 4.
int DealerDraw::Countdown(double elapsed) {
    return std::min(5, static_cast<int>(std::floor(kPickSeconds - elapsed)) + 1);
}

// Without a scheduler the step runs at once, so SelectDealer goes through to the open pick before
// it returns. The token is then checked here; otherwise it travels with the wait.
void DealerDraw::After(double seconds, std::function<void()> then) {
    if (game_.scheduler)
        game_.scheduler->After(seconds, WaitClock::Scaled, token_, std::move(then));
    else if (!token_.IsCancelled())
        then();
}

void DealerDraw::SelectDealer(MatchToken token) {
    token_ = std::move(token);
    // Leaves before the event below is sent, since no later step would send its counterpart.
    if (token_.IsCancelled()) return;
    pickOpen_ = false;
    EatRaycasterEvt::DispatchEvt(true);
    LayOut(0);
}

void DealerDraw::LayOut(int index) {
    if (index == 4) {
        After(0.3, [this] {
            // Only a guide game with a tutorial attached stops for the lesson; both paths go on to
            // TurnDown.
            if (!game_.isGuideGame || !game_.tutorial) {
                After(0.005, [this] { TurnDown(0); });
                return;
            }
            EatRaycasterEvt::DispatchEvt(false);
            game_.tutorial->ShowLesson(2);
            After(0.1, [this] {
                log::Info("[Guide] guide_rule_3 展示引导结束，token: [{}]", token_.IsCancelled());
                EatRaycasterEvt::DispatchEvt(true);
                After(0.005, [this] { TurnDown(0); });
            });
        });
        return;
    }
    // Indices 0 to 3 give the ids 1, 14, 27 and 40.
    CardPtr ace = Card::Make(Card::ToId(SuitAt(index), 1));
    ace->faceUp = true;
    row_[index] = ace;
    game_.idToCard[ace->CardId()] = ace;
    if (game_.drawTable) game_.drawTable->LayOutAce(index, ace);
    After(0.1, [this, index] { LayOut(index + 1); });
}

void DealerDraw::TurnDown(int index) {
    if (index == 4) {
        After(0.35, [this] { Gather(0); });
        return;
    }
    row_[index]->faceUp = false;
    if (game_.drawTable) game_.drawTable->TurnDown(row_[index]);
    After(0.1, [this, index] { TurnDown(index + 1); });
}

void DealerDraw::Gather(int index) {
    if (index == 4) {
        After(0.1, [this] {
            // Swaps only reorder the row, so it still holds each ace once. Spread then shows this
            // new order.
            for (int i = 0; i < 4; ++i) std::swap(row_[RandomUtils::Int(0, 4)], row_[i]);
            Spread(0);
        });
        return;
    }
    if (game_.drawTable) game_.drawTable->Gather(row_[index]);
    After(0.05, [this, index] { Gather(index + 1); });
}

void DealerDraw::Spread(int index) {
    if (index == 4) {
        After(0.1, [this] { OpenPick(); });
        return;
    }
    if (game_.drawTable) game_.drawTable->Spread(index, row_[index]);
    After(0.05, [this, index] { Spread(index + 1); });
}

void DealerDraw::OpenPick() {
    EatRaycasterEvt::DispatchEvt(false);
    game_.gameStep = Game::GameStep::Dealer;
    pickOpen_ = true;
    // The tutorial leads this pick itself, so the table's timer and hint are not started.
    if (game_.isTutorialDeal_2 && game_.tutorial) {
        game_.tutorial->OnSelectDealer();
        return;
    }
    if (game_.drawTable) game_.drawTable->StartPick(kPickSeconds);
}

void DealerDraw::PickCard(int index) {
    if (!pickOpen_ || game_.gameStep != Game::GameStep::Dealer || index < 0 || index > 3) return;
    // The first pick stands; a second touch cannot replace it.
    if (game_.dealerSelectResult[3]) return;
    game_.dealerSelectResult[3] = row_[index];
    AfterPlayerSelectedDealerCard();
}

void DealerDraw::OnPickTimeout() {
    if (!pickOpen_ || game_.gameStep != Game::GameStep::Dealer) return;
    // In this tutorial deal a time-out never chooses for the human; it only carries on with a card
    // already in the slot.
    if (game_.isTutorialDeal_2) {
        if (game_.dealerSelectResult[3]) AfterPlayerSelectedDealerCard();
        return;
    }
    if (!game_.dealerSelectResult[3]) PickCard(0);
}

void DealerDraw::AfterPlayerSelectedDealerCard() {
    if (!pickOpen_ || !game_.dealerSelectResult[3]) return;
    // Closed before anything else, so a second call returns above and cannot shuffle again or
    // start another reveal.
    pickOpen_ = false;
    EatRaycasterEvt::DispatchEvt(true);
    if (game_.drawTable) game_.drawTable->EndPick();
    auto& slots = game_.dealerSelectResult;
    int next = 0;
    // Compares pointers, so the pick must be an entry of row_ itself: with an equal copy all four
    // aces would be stored and the last would overwrite slot 3. If entry 2 was picked, entries 0,
    // 1 and 3 fill slots 0 to 2.
    for (auto& card : row_)
        if (card != slots[3]) slots[next++] = card;
    for (int i = 0; i < 3; ++i) std::swap(slots[RandomUtils::Int(0, 3)], slots[i]);
    Reveal();
}

void DealerDraw::Reveal() {
    const auto& slots = game_.dealerSelectResult;
    // Only a placeholder: if the human does not hold id 40, the ace of spades, RevealBots finds it
    // in slots 0 to 2.
    Player dealer = Player::Opponent1;
    if (slots[3]->CardId() == 40) dealer = Player::Player;
    slots[3]->faceUp = true;
    if (game_.drawTable) game_.drawTable->RevealPlayerCard(slots[3]);
    After(0.6, [this, dealer] { RevealBots(dealer); });
}

void DealerDraw::RevealBots(Player dealer) {
    const auto& slots = game_.dealerSelectResult;
    for (int i = 0; i < 3; ++i) {
        slots[i]->faceUp = true;
        if (slots[i]->CardId() == 40) dealer = Seat(i);
    }
    if (game_.drawTable) game_.drawTable->RevealBotCards(slots);
    // The dealer is passed by value through the waits. From the human's reveal to SelectedDealer
    // they add up to 0.6 + 1.0 + 1.0 + 0.5 = 3.1 s.
    After(1.0, [this, dealer] {
        if (game_.drawTable)
            game_.drawTable->MoveDealerToken(dealer, game_.dealerSelectResult[Index(dealer)]);
        After(1.0, [this, dealer] {
            if (game_.drawTable) game_.drawTable->ClearDrawCards(dealer);
            After(0.5, [this, dealer] {
                EatRaycasterEvt::DispatchEvt(false);
                game_.SelectedDealer(dealer);
            });
        });
    });
}

}  // namespace pk
