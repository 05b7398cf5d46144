/*
 * Fills a score board from the score, bot and profile data, sizes it for a three- or five-round
 * match and fades its lines in one after another. Show drives this in a fixed order: texts, then
 * height and line spacing, then the animation, which moves the lines relative to where the spacing
 * put them. Continue closes the dialog and runs the actions collected by OnContinue.
 */
#include "table_views/ScoreDialog.h"

#include "bots/Bot.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/dialog/GameDialogManager.h"
#include "model/Game.h"
#include "model/ScoreManager.h"
#include "platform/async/Routines.h"
#include "platform/core/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/CardArt.h"
#include "table_views/IBannerAds.h"
#include "table_views/ICardTableScene.h"
#include "table_views/ScoreText.h"
#include "table_views/TableAudio.h"
#include "table_views/TableAvatar.h"

namespace pk {

// Replaces the base's hook on purpose: the dialog has no close button and leaves through Continue.
void ScoreDialog::OnCreate() {
    if (continueBtn) continueBtn->onClick.Add(GetLifetime(), [this] { Continue(); });
    if (soloPreBtn) soloPreBtn->onClick.Add(GetLifetime(), [this] { PreRound(); });
    if (soloPostBtn) soloPostBtn->onClick.Add(GetLifetime(), [this] { PostRound(); });
    for (int i = 0; i < kLines; ++i)
        if (roundItemText[i]) roundItemText[i]->SetText(Language("Round") + " " + std::to_string(i + 1));
}

void ScoreDialog::Show() {
    if (IBannerAds* ads = IBannerAds::Instance()) ads->ShowBanner(true);
    // The dim had paused the table; the lines' fades run on game time.
    GameContext::SetGameSpeed(1);
    SafeActive(soloPanel.Get(), true);
    // Browsing starts at the last recorded round, which is also the upper stop in PostRound.
    curRound = ScoreManager::Instance().CurrentRound();
    // FillSlots only turns markers on, so one lit by an earlier Show would stay lit unless all are
    // cleared first.
    for (auto& line : roundCircle)
        for (auto& marker : line.negCircle)
            if (marker) marker->SetTint(Color::Clear());
    FillSlots();
    const Game* game = Game::Instance();
    // With no game the board takes the three-round height and hides rounds 4 and 5.
    const bool fiveRounds = game && game->norvaneMode == Game::NorvaneMode::Round5;
    const float height = fiveRounds ? round5BoardHeight : round3BoardHeight;
    if (boardRT) boardRT->SetSize({boardRT->Size().x, height});
    for (auto& later : laterRounds) SafeActive(later.Get(), fiveRounds);
    SpreadLines(fiveRounds ? kLines : 3, height);
    FitAboveBanner(height);
    PlayLines();
}

void ScoreDialog::FillSlots() {
    const ScoreManager& scores = ScoreManager::Instance();
    const int recorded = scores.CurrentRound();
    ICardTableScene* scene = ICardTableScene::Instance();
    const TableAvatar* human = scene ? scene->SeatPanel(Player::Player) : nullptr;
    if (soloHead) soloHead->SetText(Language("ROUND") + " " + std::to_string(recorded));
    for (int slot = 0; slot < 4; ++slot) {
        // Slot k shows Seat(3 - k), so slot 0 takes seat 3 and slot 3 takes seat 0.
        const Player seat = SeatOfSlot(slot);
        if (seat == Player::Player) {
            const GameData& profile = GameData::Instance();
            // The name and picture come from the seat at the table when there is one, otherwise
            // from the stored profile.
            if (soloPlayerName[slot])
                soloPlayerName[slot]->SetText(human && human->soloName ? human->soloName->Text()
                                                                       : profile.PlayerName());
            if (soloPlayerHead[slot])
                soloPlayerHead[slot]->SetSprite(human && human->avatarImg
                                                    ? human->avatarImg->GetSprite()
                                                    : CardArt::Avatar(profile.PlayerAvatar()));
        } else {
            const Bot& bot = Bot::Instance()[Index(seat)];
            if (soloPlayerName[slot]) soloPlayerName[slot]->SetText(bot.botName);
            if (soloPlayerHead[slot]) soloPlayerHead[slot]->SetSprite(CardArt::Avatar(bot.botAvatar));
        }
        for (int round = 0; round < std::min(recorded, kLines); ++round) {
            const SpadeScore& score = scores.GetRoundScore(seat, round);
            if (Label* text = roundScores[round].playerScoreText[slot].Get())
                text->SetText(ScoreText::Round(score));
            if (Image* marker = roundCircle[round].negCircle[slot].Get(); marker && score.RoundScore() < 0)
                marker->SetTint(Color::White());
        }
        if (soloPlayerTotalScore[slot])
            soloPlayerTotalScore[slot]->SetText(ScoreText::Total(scores.TotalScore(seat)));
    }
    // This number follows curRound, while the heading above uses the count of recorded rounds.
    if (soloRoundText) soloRoundText->SetText(Language("ROUND") + " " + std::to_string(curRound));
}

// The shown round lines share the room between the first line and the totals evenly, so the
// board's height for the match length leaves no gap above the totals.
void ScoreDialog::SpreadLines(int rounds, float boardHeight) {
    // Each label's parent is taken as its line, so the labels must stay direct children of the
    // lines.
    Node* first = roundItemText[0] ? roundItemText[0]->GetNode().Parent() : nullptr;
    Node* totals = soloPlayerTotalScore[0] ? soloPlayerTotalScore[0]->GetNode().Parent() : nullptr;
    if (!first || !totals) return;
    const float top = -first->AnchoredPosition().y;
    // The lines hang from the top with negative y, while the totals are measured up from the
    // bottom, hence the conversion. For five rounds: 920 - 176 - 56 = 688, and (688 - 280) / 5
    // gives a pitch of 81.6. For three rounds: 720 - 176 - 56 = 488, and 208 / 3 gives about 69.3.
    const float totalsTop = boardHeight - totals->AnchoredPosition().y - totals->Size().y;
    const float pitch = (totalsTop - top) / static_cast<float>(rounds);
    for (int round = 0; round < rounds; ++round)
        if (Node* line = roundItemText[round] ? roundItemText[round]->GetNode().Parent() : nullptr)
            line->SetAnchoredPosition({line->AnchoredPosition().x, -top - pitch * static_cast<float>(round)});
}

void ScoreDialog::FitAboveBanner(float boardHeight) {
    IBannerAds* ads = IBannerAds::Instance();
    if (!ads || !boardRT || !ads->DisplayAd() || !ads->IsBannerLoaded()) return;
    const float h = GameDialogManager::CanvansSize().y;
    const float banner = ads->GetSuggestBannerAdHeight();
    // A centred board stays put if the gap below it, less a margin of 5, holds the banner. On a
    // canvas 1080 high a board of 720 leaves 175, enough for a banner of 90; a board of 920 leaves
    // only 75.
    if ((h - boardHeight - 10) / 2 >= banner) return;
    // Raising the board by half the banner centres it in the room above. In the 920 case it moves
    // up 45, and as 990 is less than 920 + 150 it is also scaled to 990 / 1070, about 0.93.
    boardRT->SetAnchoredPosition({0, banner / 2});
    if (h - banner < boardHeight + 150) boardRT->SetLocalScale((h - banner) / (boardHeight + 150));
}

void ScoreDialog::PlayLines() {
    linesDone_ = false;
    if (continueBtnGroup) continueBtnGroup->SetAlpha(0);
    if (continueBtn) SafeActive(&continueBtn->GetNode(), false);
    TableAudio::Play(TableAudio::kScoreLine, 1);
    // The callback uses this, so it is bound to the dialog's lifetime. Real time keeps the pause
    // independent of the game speed.
    Routines::CallAfter(
        GetLifetime(), kFirstPause,
        [this] {
            shownLines_.clear();
            for (std::size_t i = 0; i < soloLines.size(); ++i) {
                CanvasGroup* line = soloLines[i].Get();
                if (!line || !line->GetNode().ActiveSelf()) continue;
                line->SetAlpha(0);
                Node& node = line->GetNode();
                // Lifts the line by the same kLineRise that FadeLine takes off again, so it ends
                // where SpreadLines put it.
                node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(0, kLineRise));
                shownLines_.push_back(i);
            }
            FadeLine(0);
        },
        TimeBase::Real);
}

// Starts one line and schedules the next; index counts within shownLines_, not soloLines. A pause
// of 0.15 s is shorter than a fade of 0.5 s, so the fades overlap: with six lines the last starts
// 0.75 s after the first, and Continue's fade starts at 0.9 s.
void ScoreDialog::FadeLine(std::size_t index) {
    if (index >= shownLines_.size()) {
        if (!continueBtnGroup) return;
        Tweens::Fade(*continueBtnGroup, 1, kLineFade).OnComplete([this] {
            // The button becomes active only when its group's fade completes, the same moment
            // LinesDone turns true.
            if (continueBtn) SafeActive(&continueBtn->GetNode(), true);
            linesDone_ = true;
        });
        return;
    }
    const std::size_t line = shownLines_[index];
    log::Debug("Score Line Fade{}", line);
    if (CanvasGroup* group = soloLines[line].Get()) {
        Tweens::Fade(*group, 1, kLineFade);
        Node& node = group->GetNode();
        Tweens::MoveAnchoredY(node, node.AnchoredPosition().y - kLineRise, kLineFade);
    }
    Routines::CallAfter(
        GetLifetime(), kLinePause, [this, index] { FadeLine(index + 1); }, TimeBase::Real);
}

void ScoreDialog::OnContinue(std::function<void()> action) {
    onContinue_.push_back(std::move(action));
}

void ScoreDialog::PreRound() {
    // Round numbers count from 1, so browsing back stops there.
    if (curRound <= 1) return;
    --curRound;
    FillSlots();
}

void ScoreDialog::PostRound() {
    if (curRound >= ScoreManager::Instance().CurrentRound()) return;
    ++curRound;
    FillSlots();
}

void ScoreDialog::Continue() {
    if (IBannerAds* ads = IBannerAds::Instance()) ads->ShowBanner(false);
    // The closure holds its own copy of the actions, so running them after the close does not
    // depend on the dialog's member. They run in the order they were added, and empty ones are
    // skipped.
    auto chain = onContinue_;
    CloseThenRunAction([chain] {
        for (const auto& action : chain)
            if (action) action();
    });
}

}  // namespace pk
