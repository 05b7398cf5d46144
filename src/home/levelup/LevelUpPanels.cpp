/*
 * Runs the level-up chain and pays the level bonus on the way. Each panel puts its pictures in
 * their starting state, plays them in with a sequence on unscaled time, and opens its buttons in
 * that sequence's last callback. A panel hands over by closing itself and building the next one in
 * the close action: bonus, income, opened tables if there are any, then LevelUpChain::End. Coins
 * are paid in one place, LevelUpPanel::OnRewardCoin. The flags credited_ and leaving_ are set on
 * the first way out, so further taps neither pay nor advance again.
 */
#include "home/levelup/LevelUpPanels.h"

#include <algorithm>

#include "foundation/AnalyticsSink.h"
#include "foundation/GameData.h"
#include "foundation/NumberTransfer.h"
#include "foundation/PersistenceData.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/HomeScene.h"
#include "home/PlayerLevelManager.h"
#include "home/TableConfigPages.h"
#include "home/TableLauncher.h"
#include "home/TablePagePictures.h"
#include "home/TableUnlocks.h"
#include "home/result/Celebration.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/RewardedOffer.h"

namespace pk {
namespace {

// Gives a sequence tied to the node's lifetime. Unscaled time lets the celebration run even while
// game time is slowed or stopped.
SequenceHandle Unscaled(const Node& owner) {
    auto seq = Tweens::Sequence();
    seq.SetOwner(owner.GetLifetime()).SetUnscaled();
    return seq;
}

// Adds one scale step to the sequence, either after the last one or, with `join`, alongside it. A
// missing node adds nothing, so a layout without that picture simply has a shorter animation.
void PopIn(SequenceHandle& seq, Node* node, float to, float seconds, Ease ease, bool join = false) {
    if (!node) return;
    TweenHandle tween = Tweens::Scale(*node, to, seconds).SetEase(ease);
    if (join)
        seq.Join(tween);
    else
        seq.Append(tween);
}

void Scale0(Node* node) {
    if (node) node->SetLocalScale(0.0f);
}

// Only the width is closed. The later PopIn to 1 therefore unrolls the ribbon sideways, with its
// height unchanged.
void RibbonClosed(Node* node) {
    if (node) node->SetLocalScale(Vec3{0, 1, 1});
}

// The home screen, for a chain run with no table to return to.
void ShowHomeScreen() {
    if (TableLauncher* table = TableLauncher::Registered()) table->Hide();
    if (HomeScene* home = HomeScene::Instance()) home->Show();
}

}  // namespace

void LevelUpChain::Start(std::int64_t gameBet, OwedId bonusOwed) {
    BaseDialog::Build<LevelUpPanel>(
        [gameBet, bonusOwed](LevelUpPanel& panel) { panel.ShowAnime(gameBet, bonusOwed); });
}

// Each way out falls back separately: End(false) with only tryExitGame set goes to the home screen
// and does not call tryExitGame.
void LevelUpChain::End(bool exit) {
    const auto& next = exit ? tryExitGame : tryPlayGame;
    if (next)
        next();
    else
        ShowHomeScreen();
}

// ---- the level bonus

void LevelUpPanel::OnCreate() {
    BaseDialog::OnCreate();
    const Lifetime& owner = GetLifetime();
    // The handlers capture `this`, so they are bound to the panel's own lifetime.
    if (collectBtn) collectBtn->onClick.Add(owner, [this] { OnCollectBtnClick(); });
    if (videoBtn) videoBtn->onClick.Add(owner, [this] { OnRewardBtnClick(); });
}

// The figure for the opening caption, worked out from the present level. The payment does not use
// it; that takes its amount from the owed record.
std::int64_t LevelUpPanel::Bonus() const {
    return PlayerLevelManager::Instance().GetLevelBonus(GameData::Instance().PlayerLevel());
}

bool LevelUpPanel::ButtonsTouchable() const {
    const CanvasGroup* group = btnCanvasGroup.Get();
    // Without a canvas group the answer is false, and both click handlers then refuse to act.
    return group && group->interactable;
}

void LevelUpPanel::SetButtonsTouchable(bool on) {
    if (CanvasGroup* group = btnCanvasGroup.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void LevelUpPanel::ShowAnime(std::int64_t gameBet, OwedId bonusOwed) {
    gameBet_ = gameBet;
    bonusOwed_ = bonusOwed;
    SafeActive(videoBtnObj.Get(), RewardedOffer::Available());
    GameAudios::RoundWin();
    if (CoinText) CoinText->SetText("+" + NumberTransfer::TransferToString(Bonus()));
    if (levelText) levelText->SetText(std::to_string(GameData::Instance().PlayerLevel()));
    // The pictures are set to their starting state before the node is activated, so they are not
    // seen at full size first.
    BeforeAnime();
    GetNode().SetActive(true);
    // With all nodes present the star swells and settles until 0.6 s, light and level number start
    // together there, the ribbon opens at 1.2 s, the coins at 1.6 s, and the buttons wake at 2.0
    // s.
    anime_ = Unscaled(GetNode());
    PopIn(anime_, starRect.Get(), 1.2f, 0.4f, Ease::OutBack);
    PopIn(anime_, starRect.Get(), 1, 0.2f, Ease::OutBack);
    PopIn(anime_, lightRect.Get(), 1, 0.6f, Ease::OutBack);
    PopIn(anime_, levelRect.Get(), 1, 0.4f, Ease::OutBack, true);
    if (levelText) anime_.Join(Tweens::Fade(*levelText, 1, 0.4f).SetEase(Ease::OutCubic));
    PopIn(anime_, ribbonRect.Get(), 1, 0.4f, Ease::InCubic);
    PopIn(anime_, coinRect.Get(), 1, 0.4f, Ease::OutBack);
    Weak<LevelUpPanel> self(this);
    anime_.AppendCallback([self] {
        if (LevelUpPanel* me = self.Get()) me->SetButtonsTouchable(true);
    });
    // Confetti is outside the sequence and starts at once with the star.
    if (confetti) Celebration::Play(*confetti);
}

void LevelUpPanel::BeforeAnime() {
    Scale0(starRect.Get());
    Scale0(lightRect.Get());
    Scale0(coinRect.Get());
    RibbonClosed(ribbonRect.Get());
    // The number starts at double size and with no alpha, then shrinks and fades in together.
    if (Node* level = levelRect.Get()) level->SetLocalScale(2.0f);
    if (Label* text = levelText.Get()) text->SetTint({1, 1, 1, 0});
    // The counter stays hidden until OnRewardCoin has something to count in.
    SafeActive(topRightObj.Get(), false);
    SetButtonsTouchable(false);
}

void LevelUpPanel::OnCollectBtnClick() {
    if (credited_ || !ButtonsTouchable()) return;
    SetButtonsTouchable(false);
    OnRewardCoin(false);
}

void LevelUpPanel::OnRewardBtnClick() {
    if (credited_ || !ButtonsTouchable()) return;
    const bool asked =
        RewardedOffer::Show(GetLifetime(),
                            {AdStrategy::RewardVideoType::level_Bonus,
                             Language(RewardedOffer::kMoreCoinsTitle), Language("more_coin_double_content")},
                            [this](bool rewarded) { OnRewardCoin(rewarded); });
    // Locked only when the offer was really opened; otherwise both buttons stay open for another
    // try or a plain collect.
    if (asked) SetButtonsTouchable(false);
}

// The doubled part is owed and saved before anything moves, then the bonus and its double are paid
// in one save, so a game killed at any point here neither loses the bonus nor pays it twice.
void LevelUpPanel::OnRewardCoin(bool doubled) {
    if (credited_) return;
    // Set before any coins move, so a second call returns at the check above.
    credited_ = true;
    GameData& data = GameData::Instance();
    OwedId doubledOwed = 0;
    if (doubled) {
        // The second record copies the amount of the first: a bonus of 500 gets another 500, and
        // the payment below comes to 1000. Without doubling its id stays 0.
        doubledOwed = data.OweCoins(data.OwedCoins(bonusOwed_), "doubled level bonus");
        data.Save();
    }
    // The returned sum is what the caption and the flying coins use, so they show what was paid.
    const std::int64_t amount = data.PayOwedCoins({bonusOwed_, doubledOwed});
    SafeActive(topRightObj.Get(), true);
    if (CoinText) CoinText->SetText("+" + std::to_string(amount));
    AnalyticsSink::Send("Level-up", {{"Level", std::int64_t{data.PlayerLevel()}}});
    Weak<LevelUpPanel> self(this);
    auto landed = [self] {
        GameAudios::CoinReceive();
        if (LevelUpPanel* me = self.Get()) {
            if (me->coinSparkles) Celebration::Play(*me->coinSparkles);
            me->OpenNextPanel();
        }
    };
    // Lacking a counter or a starting point, `landed` is called directly; the chain would
    // otherwise stop here.
    CoinCountView* view = coinCountView.Get();
    Node* from = rewardCoinRect.Get();
    if (view && from)
        view->StartAddCoinAnim(*from, amount, landed);
    else
        landed();
}

void LevelUpPanel::OpenNextPanel() {
    // The bet is copied out because the innermost action runs on closing and must not rely on this
    // panel.
    const std::int64_t bet = gameBet_;
    Weak<LevelUpPanel> self(this);
    Unscaled(GetNode()).AppendInterval(kNextPanelWait).AppendCallback([self, bet] {
        if (LevelUpPanel* me = self.Get())
            me->CloseThenRunAction([bet] {
                BaseDialog::Build<IncomePanel>([bet](IncomePanel& panel) { panel.ShowAnime(bet); });
            });
    });
}

// ---- the new income

void IncomePanel::OnCreate() {
    BaseDialog::OnCreate();
    if (emptyBtn) emptyBtn->onClick.Add(GetLifetime(), [this] { HideAnime(); });
}

void IncomePanel::ShowAnime(std::int64_t gameBet) {
    GameAudios::GameWin();
    gameBet_ = gameBet;
    // Only the income for the new level is shown. No coins move on this panel, so its counter
    // stays hidden.
    const std::int64_t income =
        PlayerLevelManager::Instance().GetLevelIncome(GameData::Instance().PlayerLevel());
    if (CoinText) CoinText->SetText(NumberTransfer::TransferToString(income));
    if (emptyBtn) emptyBtn->SetInteractable(false);
    Scale0(pigRect.Get());
    Scale0(lightRect.Get());
    Scale0(coinRect.Get());
    RibbonClosed(ribbonRect.Get());
    SafeActive(topRightObj.Get(), false);
    GetNode().SetActive(true);
    auto seq = Unscaled(GetNode());
    PopIn(seq, pigRect.Get(), 1.2f, 0.4f, Ease::OutBack);
    PopIn(seq, pigRect.Get(), 1, 0.2f, Ease::OutBack);
    PopIn(seq, lightRect.Get(), 1, 0.6f, Ease::OutBack);
    PopIn(seq, ribbonRect.Get(), 1, 0.4f, Ease::InCubic);
    PopIn(seq, coinRect.Get(), 1, 0.4f, Ease::OutBack);
    Weak<Button> button = emptyBtn;
    seq.AppendCallback([button] {
        if (Button* b = button.Get()) b->SetInteractable(true);
    });
}

void IncomePanel::HideAnime() {
    if (leaving_) return;
    leaving_ = true;
    if (emptyBtn) emptyBtn->SetInteractable(false);
    OpenNextPanel();
}

// The announced maximum is raised and saved here, so an unlock is announced once per install.
void IncomePanel::OpenNextPanel() {
    const std::vector<int> fresh = TableUnlocks::TakeNewUnlocks(GameData::Instance().PlayerLevel());
    PersistenceData::Save();
    // With nothing newly opened the chain ends here, and the exit flag is read when the close
    // action runs.
    if (fresh.empty()) {
        CloseThenRunAction([] { LevelUpChain::End(GameData::Instance().iSClickExitBtn); });
        return;
    }
    CloseThenRunAction(
        [fresh] { BaseDialog::Build<UnlockPanel>([fresh](UnlockPanel& panel) { panel.ShowAnime(fresh); }); });
}

// ---- the tables opened

void UnlockPanel::OnCreate() {
    BaseDialog::OnCreate();
    if (emptyBtn) emptyBtn->onClick.Add(GetLifetime(), [this] { HideAnime(); });
    if (exitBtn) exitBtn->onClick.Add(GetLifetime(), [this] { OnExitBtnClick(); });
}

void UnlockPanel::ShowAnime(const std::vector<int>& unlockIndexs) {
    // All new indices are queued, though the panel shows just the last one. An empty list leaves
    // shownIndex_ at -1.
    TableUnlocks::QueueUnlockAnim(unlockIndexs);
    GameAudios::GameWin();
    if (!unlockIndexs.empty()) UpdateUnlockItem(unlockIndexs.back());
    for (const Weak<Node>& item : unlockItemRects) Scale0(item.Get());
    Scale0(lightRect.Get());
    RibbonClosed(ribbonRect.Get());
    if (emptyBtn) emptyBtn->SetInteractable(false);
    GetNode().SetActive(true);
    auto seq = Unscaled(GetNode());
    bool first = true;
    for (const Weak<Node>& item : unlockItemRects) {
        // The first item present is appended and the others join it, so all pop at once. If item 0
        // is missing, `first` stays true and item 1 opens the step.
        PopIn(seq, item.Get(), kItemPopScale, 0.4f, Ease::OutBack, !first);
        first = first && !item;
    }
    // Starting afresh makes the settling step follow the pop instead of running along with it.
    first = true;
    for (const Weak<Node>& item : unlockItemRects) {
        PopIn(seq, item.Get(), 1, 0.2f, Ease::OutBack, !first);
        first = first && !item;
    }
    PopIn(seq, lightRect.Get(), 1, 0.6f, Ease::OutBack);
    PopIn(seq, ribbonRect.Get(), 1, 0.4f, Ease::InCubic);
    Weak<Button> button = emptyBtn;
    seq.AppendCallback([button] {
        if (Button* b = button.Get()) b->SetInteractable(true);
    });
}

void UnlockPanel::UpdateUnlockItem(int index) {
    shownIndex_ = index;
    const auto tables = TableUnlocks::TablesOfIndex(TableConfigPages::Shared(), index);
    // An index without tables leaves the cards untouched, although shownIndex_ already holds it.
    if (!tables) return;
    const int page = TableUnlocks::PageOfIndex(index);
    const TablePagePictures pictures = TablePagePictures::OfPage(page);
    for (std::size_t a = 0; a < unlockItemRects.size(); ++a) {
        // Items 0 and 1 are the pair's 3-round tables, 2 and 3 its 5-round ones.
        const bool fiveRounds = a >= 2;
        if (Image* card = unlockCards[a].Get()) card->SetSprite(pictures.background);
        if (Image* spade = unlockSpades[a].Get())
            spade->SetSprite(pictures.SpadeOfColumn(static_cast<int>(a)));
        if (Image* round = unlockRound[a].Get()) round->SetSprite(pictures.RoundOf(fiveRounds));
        if (Label* coins = unlockCoins[a].Get())
            coins->SetText(NumberTransfer::TransferToString((*tables)[a].bet));
        if (Label* round = unlockRoundTxt[a].Get())
            round->SetText(Language(fiveRounds ? "home_mode_round5" : "home_mode_round3"));
    }
}

void UnlockPanel::HideAnime() {
    Leave(GameData::Instance().iSClickExitBtn);
}

void UnlockPanel::OnExitBtnClick() {
    Leave(true);
}

void UnlockPanel::Leave(bool exit) {
    // Shared by the tap anywhere and the Home button, so the first of them decides where the chain
    // ends.
    if (leaving_) return;
    leaving_ = true;
    CloseThenRunAction([exit] { LevelUpChain::End(exit); });
}

}  // namespace pk
