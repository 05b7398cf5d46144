/*
 * Gives the three computer seats a name and picture, and takes their turns in bidding and play. A
 * turn starts in DecideBid or DecidePlay, which only queue a wait on the game's scheduler; the
 * callback checks the state again before it acts. A bid ends in Game::Bided. A play runs through
 * PlayChosen, PlayCardAsync and Land and normally ends in Game::Played. The name lists and the
 * table pointer are shared by the seats, and RandomBot looks at the lower seats, so seats are to
 * be filled in index order.
 */
#include "bots/Bot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "bots/AIManager.h"
#include "bots/BotTable.h"
#include "bots/SpadeUtils.h"
#include "foundation/RandomUtils.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "model/TutorialGuide.h"
#include "platform/core/Log.h"

namespace pk {

// The index is set once here and serves as the subscript into the game's hands and bids, so it
// must stay equal to the bot's place in the array.
std::array<Bot, 3>& Bot::Instance() {
    static std::array<Bot, 3> bots = [] {
        std::array<Bot, 3> b;
        for (int i = 0; i < 3; ++i) b[i].index = i;
        return b;
    }();
    return bots;
}

bool Bot::SetBotName(const std::string& jsonText) {
    // Exceptions are turned off, so broken text comes back as a discarded value; the method then
    // returns false with both lists as they were.
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    // Read anew at each start: names kept from an earlier start of the game in the same process
    // would change which name a seeded draw picks.
    for (auto [key, list] : {std::pair{"male", &BOT_NAME_MALE}, std::pair{"female", &BOT_NAME_FEMALE}}) {
        // Clearing comes before the key is looked up: valid JSON without "male" leaves the male
        // list empty, and DrawName then returns an empty name.
        list->clear();
        if (auto it = json.find(key); it != json.end() && it->is_array())
            for (auto& name : *it)
                if (name.is_string()) list->push_back(name.get<std::string>());
    }
    return true;
}

Game& Bot::TheGame() const {
    return game_ ? *game_ : *Game::Instance();
}

// Outside the guide game `male` is taken as it stands and decides both the name list and the
// pictures, so it has to be set before this call.
void Bot::RandomBot() {
    const std::vector<std::string> avatars = table ? table->Avatars(male) : std::vector<std::string>{};
    if (Game::Instance() && Game::Instance()->isGuideGame) {
        static constexpr const char* names[] = {"Opponent3", "Opponent2", "Opponent1"};
        static constexpr const char* pictures[] = {"B8", "G48", "G30"};
        static constexpr bool genders[] = {true, false, false};
        botName = names[index];
        male = genders[index];
        // The gender may just have changed, so the list fetched at the top can be the wrong one
        // and is fetched again.
        const auto tutorialAvatars = table ? table->Avatars(male) : std::vector<std::string>{};
        auto it = std::find(tutorialAvatars.begin(), tutorialAvatars.end(), pictures[index]);
        if (it != tutorialAvatars.end()) avatarIndex = static_cast<int>(it - tutorialAvatars.begin());
        botAvatar =
            avatarIndex < static_cast<int>(tutorialAvatars.size()) ? tutorialAvatars[avatarIndex] : "";
        // The win streak is carried over here, whereas an ordinary draw starts from an empty
        // BotInfo.
        botInfo = BotInfo{botName, male, avatarIndex, botInfo.winStreak};
        return;
    }
    botInfo = BotInfo{};
    std::vector<std::string> namesTaken;
    // Higher seats may still hold names from an earlier match that are about to be replaced, so
    // seat 1 avoids only the name of seat 0.
    for (int lower = 0; lower < index; ++lower) namesTaken.push_back(Instance()[lower].botName);
    botName = DrawName(namesTaken);
    botInfo.botName = botName;
    botInfo.botMale = male;
    std::vector<int> taken;
    for (int lower = 0; lower < index; ++lower) taken.push_back(Instance()[lower].avatarIndex);
    const std::string human = table ? table->PlayerAvatar() : "";
    // Needs at least four pictures of each gender, or it could not find a free one.
    for (int tries = 0; !avatars.empty() && tries < 10'000; ++tries) {
        // At most three pictures are barred, two from lower seats and the human's, so a fourth is
        // free. Indexes are compared across genders: a male bot at 3 also bars 3 for a female one.
        // If the tries run out, the last draw stays.
        avatarIndex = RandomUtils::Int(static_cast<int>(avatars.size()));
        botAvatar = avatars[avatarIndex];
        if (botAvatar != human && std::find(taken.begin(), taken.end(), avatarIndex) == taken.end()) break;
    }
    botInfo.botIndex = avatarIndex;
}

void Bot::ChangeName() {
    const auto& names = male ? BOT_NAME_MALE : BOT_NAME_FEMALE;
    if (names.empty()) return;
    std::vector<std::string> namesTaken;
    // Here all seats have their current names, so higher ones count too. The seat's own name is
    // not barred and may be drawn again.
    for (const Bot& other : Instance())
        if (&other != this) namesTaken.push_back(other.botName);
    botName = DrawName(namesTaken);
    botInfo.botName = botName;
}

std::string Bot::DrawName(const std::vector<std::string>& taken) const {
    // Uniform over the gender's list, redrawn while another seat at the table has the name: two
    // seats of one name could not be told apart on the scoreboard.
    const auto& names = male ? BOT_NAME_MALE : BOT_NAME_FEMALE;
    if (names.empty()) return "";
    std::string name;
    for (int tries = 0; tries < 1'000; ++tries) {
        name = names[RandomUtils::Int(static_cast<int>(names.size()))];
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) break;
    }
    return name;
}

// Only the bot that came first gains; the other bots keep their streaks. If the human came first
// without having won, nothing changes.
void Bot::BookMatchEnd(std::array<Bot, 3>& bots, bool humanWon, Player first) {
    if (humanWon) {
        for (Bot& bot : bots) bot.botInfo.winStreak = 0;
    } else if (first != Player::Player) {
        // A streak read from a damaged saved match stops at the top rather than wrapping round.
        int& streak = bots[Index(first)].botInfo.winStreak;
        if (streak < std::numeric_limits<int>::max()) ++streak;
    }
}

// An index outside the gender's list gives an empty picture name, but the index itself is kept as
// loaded.
void Bot::LoadBot(const BotInfo& info) {
    botInfo = info;
    botName = info.botName.value_or("");
    male = info.botMale;
    avatarIndex = info.botIndex;
    const auto avatars = table ? table->Avatars(male) : std::vector<std::string>{};
    botAvatar =
        avatarIndex >= 0 && avatarIndex < static_cast<int>(avatars.size()) ? avatars[avatarIndex] : "";
}

void Bot::NewRound() {
    Game::SortCard(TheGame().playerCards[index]);
}

void Bot::DecideBid(std::function<void(int)> onFinished) {
    Game& game = TheGame();
    // A bid value of -1 marks a seat that has not bid, so a second call after the bid does
    // nothing.
    if (game.bidValues[index] != -1 || (table && !table->IsActive()) || !game.scheduler) return;
    // Bids and plays share this counter. A wait started as 5 finds 6 after a restart and returns
    // without acting.
    const int routine = ++routine_;
    game.scheduler->After(BOT_INTERVAL, WaitClock::Scaled, game.CancelToken(), [this, routine, onFinished] {
        Game& g = TheGame();
        if (routine != routine_ || g.bidValues[index] != -1) return;
        const Player seat = Seat(index);
        const int bid = g.isTutorialDeal_2 ? guideBid[index] : SpadeUtils::CallBetterBid(seat);
        // The bid is stored before the callback, the table and Bided are told, so that they can
        // read it from the game.
        g.bidValues[index] = bid;
        if (onFinished) onFinished(bid);
        if (table) {
            table->UpdateBidScore(seat);
            table->SayBid(seat, bid);
        }
        log::Info("{} bid {}", PlayerName(seat), bid);
        g.Bided(seat);
    });
}

void Bot::DecidePlay() {
    Game& game = TheGame();
    if ((table && !table->IsActive()) || !game.scheduler) return;
    const int routine = ++routine_;
    game.scheduler->After(BOT_INTERVAL, WaitClock::Scaled, game.CancelToken(), [this, routine] {
        // PlayChosen falls back on the front card of the hand, which needs a hand that is not
        // empty.
        if (routine != routine_ || TheGame().playerCards[index].empty()) return;
        CardList handedBack;
        Game& g = TheGame();
        // The lesson's pinned card skips the tree but still passes the checks in PlayChosen.
        if (CardPtr pinned =
                g.isTutorialDeal_2 && g.tutorial ? g.tutorial->PinnedPlay(Seat(index)) : nullptr) {
            PlayChosen({pinned});
            return;
        }
        // The list is a local read straight after Step, so cards count only if they are handed
        // back before Step returns.
        if (AIManager* manager = AIManager::Instance())
            manager->Step(Seat(index), [&handedBack](const CardPtr& card) { handedBack.push_back(card); });
        PlayChosen(std::move(handedBack));
    });
}

// The tree must hand back exactly one legal card; otherwise the first legal card is played.
void Bot::PlayChosen(CardList handedBack) {
    Game& game = TheGame();
    const Player seat = Seat(index);
    const auto& hand = game.playerCards[index];
    CardPtr card = handedBack.size() == 1 ? handedBack.front() : nullptr;
    // This compares pointers: another object with the same suit and rank does not count as being
    // in the hand.
    const bool inHand = card && std::find(hand.begin(), hand.end(), card) != hand.end();
    if (!inHand || !GameRuleCommon::CheckCardCanPlay(*card, seat)) {
        log::Error("[AI] the tree handed back {} card(s) for {}{}; the first legal card is played",
                   handedBack.size(), PlayerName(seat), card && inHand ? ", and that one is not legal" : "");
        const CardList legal = GameRuleCommon::CardPlayable(game, seat);
        card = legal.empty() ? hand.front() : legal.front();
    }
    PlayCardAsync(card);
}

void Bot::PlayCardAsync(CardPtr card) {
    Game& game = TheGame();
    const Player seat = Seat(index);
    // The card leaves the hand before it flies, so during the flight the hand is already one card
    // shorter.
    game.TakeFromHand(seat, card);
    log::Debug("[AI]{}出牌：{}", PlayerName(seat), card->ToString());
    // Kept now because landing can replace the trick's best card, and Land needs the beaten one to
    // dim it.
    CardPtr previousBest = game.trickBiggestCard;
    if (!table) {
        Land(card, previousBest);
        return;
    }
    table->StopTurnTimer();
    table->FlyToTrick(seat, card, [this, card, previousBest] { Land(card, previousBest); });
}

void Bot::Land(const CardPtr& card, const CardPtr& previousBest) {
    Game& game = TheGame();
    const Player seat = Seat(index);
    // A card that fails to take the trick is dimmed itself; one that takes it dims the former
    // best. The first card of a trick has no former best, so nothing is dimmed.
    const bool best = game.LandOnTrick(seat, card);
    if (table) {
        if (!best)
            table->DimCard(card);
        else if (previousBest)
            table->DimCard(previousBest);
    }
    // When the lesson has a rule to show next, the guide takes over and Played is not called from
    // here.
    if (game.isTutorialDeal_2 && game.tutorial && game.tutorial->NextToRule()) {
        game.tutorial->OnPlayRule();
        return;
    }
    game.Played(seat);
}

}  // namespace pk
