#include "table_views/BidUI.h"

#include "bots/SpadeUtils.h"
#include "foundation/Events.h"
#include "foundation/GameData.h"
#include "model/Game.h"
#include "model/SpadeStatistic.h"
#include "platform/async/Routines.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "table_views/GameCard.h"
#include "table_views/ICardTableScene.h"
#include "table_views/TableAudio.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {

bool TutorialDeal() {
    const Game* game = Game::Instance();
    return game && game->isTutorialDeal_2;
}

ICardGuidance* Guidance() {
    ICardTableScene* scene = ICardTableScene::Instance();
    return scene ? scene->Guidance() : nullptr;
}

// The guide game's hand cards that its lesson greys and the bid un-greys.
constexpr int kGuideCards[] = {6, 16, 24, 28, 34, 43, 45};

}  // namespace

void BidUI::OnCreate() {
    if (group) group->allowSwitchOff = true;
    for (int bid = 1; bid < static_cast<int>(scores.size()); ++bid)
        if (Toggle* toggle = scores[bid].Get())
            toggle->onValueChanged.Add([this, bid](bool on) { OnToggle(bid, on); });
    if (confirm) confirm->onClick.Add([this] { Confirm(); });
}

void BidUI::OnToggle(int bid, bool on) {
    if (!on) return;
    if (group) group->allowSwitchOff = false;
    if (!TutorialDeal()) return SelectBid(bid);
    if (Toggle* forced = scores[tutorialScore].Get()) forced->SetIsOnWithoutNotify(true);
    SelectBid(tutorialScore);
}

void BidUI::OnActivate() {
    Block(true);
    SetConfirmEnable(false);
    ResetBid();
    clicked = false;
    const bool bar = SpadeStatistic::Instance().TotalWinCount() >= kWinsForTimeBar && !TutorialDeal();
    timeCount = bar ? 0 : kNoBar;
    SafeActive(notOnlyHint.Get(), bar);
    SafeActive(onlyHint.Get(), !bar);
    for (int bid = 1; bid < static_cast<int>(scores.size()); ++bid) {
        if (Toggle* toggle = scores[bid].Get()) toggle->SetInteractable(true);
        if (bid < static_cast<int>(bidTexts.size()) && bidTexts[bid]) bidTexts[bid]->SetTint(Color::White());
    }
    Tint(-1);
    HideTip();
    const int opening = ++opening_;
    DelayInvoke(kOpenBlock, [this, opening] {
        if (opening == opening_) AfterOpening();
    });
}

// The opening's wait belongs to the match: once the match is over nothing more is chosen, but the
// touch block is always lifted.
void BidUI::AfterOpening() {
    const Game* game = Game::Instance();
    if (!game || game->CancelToken().IsCancelled()) return Block(false);
    if (game->isTutorialDeal_2)
        if (ICardGuidance* guide = Guidance()) guide->OnSelectBid();
    ICardTableScene* scene = ICardTableScene::Instance();
    if (!scene || !scene->InGame() || !GameData::Instance().SuggestBid()) return Block(false);
    const int suggestion = SpadeUtils::CallBetterBid(Player::Player);
    // The lesson's deal takes bid 6 whatever is tapped: a tip beside it would name another bid.
    if (!game->isTutorialDeal_2) ShowTip(suggestion);
    TableAudio::Play(TableAudio::kBidPanelOpen, 1);
    const int opening = opening_;
    Routines::CallAfter(GetLifetime(), 0, [this, opening, suggestion] {
        if (opening == opening_) Preselect(suggestion);
    });
}

void BidUI::Preselect(int suggestion) {
    const Game* game = Game::Instance();
    if (game && !game->isTutorialDeal_2 && !game->CancelToken().IsCancelled()) {
        selectedBid = suggestion;
        if (suggestion > 0 && suggestion < static_cast<int>(scores.size()) && scores[suggestion])
            scores[suggestion]->SetIsOn(true);
    }
    Block(false);
}

void BidUI::SelectBid(int num) {
    TableAudio::Play(TableAudio::kBidTap, 1);
    selectedBid = num;
    Tint(num);
    SetConfirmEnable(true);
    if (ICardGuidance* guide = Guidance()) {
        guide->HideGuide();
        if (TutorialDeal()) guide->OnConfirmBid();
    }
}

void BidUI::Tint(int chosen) {
    for (int bid = 1; bid < static_cast<int>(scores.size()); ++bid) {
        Toggle* toggle = scores[bid].Get();
        Image* image = toggle ? dynamic_cast<Image*>(toggle->targetGraphic.Get()) : nullptr;
        if (image) image->SetSprite(bid == chosen ? chosenSprite : interactableSprite);
    }
}

void BidUI::ShowTip(int suggestion) {
    if (sugBid) sugBid->SetText(std::to_string(suggestion));
    SafeActive(sugTitle.Get(), true);
    SafeActive(sugBid.Get(), true);
}

// An earlier opening's number is no tip for this hand.
void BidUI::HideTip() {
    if (sugBid) sugBid->SetText("");
    SafeActive(sugTitle.Get(), false);
    SafeActive(sugBid.Get(), false);
}

bool BidUI::IsChosen(int bid) const {
    if (bid <= 0 || bid >= static_cast<int>(scores.size()) || !scores[bid]) return false;
    const Image* image = dynamic_cast<const Image*>(scores[bid]->targetGraphic.Get());
    return image && image->GetSprite() == chosenSprite && selectedBid == bid;
}

void BidUI::OnFrame() {
    if (timeCount < 0 || timeCount >= kNoBar) return;
    timeCount += Time::DeltaTime();
    if (timeBar) timeBar->SetAnchoredPosition({-timeCount / kBarSeconds * kBarTravel, 0});
    if (timeCount < kBarSeconds) return;
    timeCount = -1;
    if (ICardGuidance* guide = Guidance()) {
        guide->OnConfirmBid();
        guide->HideGuide();
    }
    selectedBid = SpadeUtils::CallBetterBid(Player::Player);
    Confirm();
}

void BidUI::Confirm() {
    ICardTableScene* scene = ICardTableScene::Instance();
    if (scene) scene->StopIdleHint();
    if (selectedBid == -1 || clicked) return;
    Game* game = Game::Instance();
    if (!game) return;
    clicked = true;
    log::Debug("Bid confirm click");
    game->bidValues[Index(Player::Player)] = selectedBid;
    game->Bided(Player::Player);
    if (scene) {
        scene->UpdatePlayerBidScore(Player::Player);
        if (TableAvatar* seat = scene->SeatPanel(Player::Player))
            seat->Say(Language("bid") + " " + std::to_string(selectedBid));
    }
    if (ICardGuidance* guide = Guidance()) guide->HideGuide();
    if (game->isGuideGame && scene) {
        for (int id : kGuideCards)
            if (GameCard* view = scene->GetGameCard(*Card::Make(id))) view->SetDisableCardAnim(false);
        scene->RestoreHandCanvas();
    }
    SafeActive(&GetNode(), false);
}

void BidUI::ResetBid() {
    if (group) {
        group->allowSwitchOff = true;
        group->SetAllTogglesOff(false);
    }
    selectedBid = -1;
    Tint(-1);
    SetConfirmEnable(false);
}

void BidUI::SetConfirmEnable(bool enable) {
    if (confirm) confirm->SetInteractable(enable);
    if (confirmText) confirmText->SetAlpha(enable ? 1 : 0.6f);
}

Node* BidUI::GuideSelectBid() const {
    return scores.size() > tutorialScore && scores[tutorialScore] ? &scores[tutorialScore]->GetNode()
                                                                  : nullptr;
}

Node* BidUI::GuideConfirm() const {
    return confirm ? &confirm->GetNode() : nullptr;
}

void BidUI::OnDeactivate() {
    ResetBid();
    Block(false);
}

void BidUI::Block(bool block) {
    if (blocking_ == block) return;
    blocking_ = block;
    EatRaycasterEvt::DispatchEvt(block);
}

}  // namespace pk
