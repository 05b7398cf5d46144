/*
 * Checks the player's stored data through the singleton GameData and, beside it, the raw keys in
 * the store, so that a getter and its setter cannot agree on a wrong key. The later tests follow
 * coins owed to the player from OweCoins through Save to PayOwedCoins or PayAllOwedCoins, with
 * Kill standing for a process that dies and loses what it had not saved. The fixture counts coin
 * events through a free function registered on the shared bus.
 */
#include "foundation/GameData.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>

#include "foundation/EventBusEx.h"
#include "foundation/ProfileFixture.h"
#include "platform/core/Clock.h"

namespace pk {
namespace {

// Kept at namespace scope because the listener is a free function without an object; SetUp sets it
// back to 0 for each test.
int coinEvents = 0;
void CountCoinEvent(const CoinUpdateEvent&) {
    ++coinEvents;
}

class GameDataTest : public test::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        coinEvents = 0;
        EventBusEx::Instance().AddListener(&CountCoinEvent);
    }
    void TearDown() override {
        // The bus outlives the fixture, so a listener left behind would count each event twice in
        // the next test.
        EventBusEx::Instance().RemoveListener(&CountCoinEvent);
        ProfileTest::TearDown();
    }
    GameData& data = GameData::Instance();
};

// The stored form of a key as the driver's `get` shows it: an int or a text.
std::string Stored(KeyValueStore& store, const std::string& key) {
    // The integer form is tried first, so a text comes back only for a key that holds no int, and
    // a key with neither reads as "<absent>".
    if (auto n = store.GetInt(key)) return std::to_string(*n);
    return store.GetText(key).value_or("<absent>");
}

// Each row reads the default on an empty profile, writes through the setter and compares the raw
// form under the key; bools are kept as 0 and 1. Rows whose read gives "<absent>" check the write
// only, and "game_theme" has a read but no write.
TEST_F(GameDataTest, EachPropertyReadsItsDefaultAndWritesItsOwnKey) {
    struct Case {
        const char* key;
        std::function<std::string()> read;
        std::function<void()> write;
        std::string defaultValue;
        std::string stored;  // after the write
    };
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    const Case cases[] = {
        {"player_level", [&] { return std::to_string(data.PlayerLevel()); }, [&] { data.SetPlayerLevel(7); },
         "1", "7"},
        {"player_exp", [&] { return std::to_string(data.PlayerExp()); }, [&] { data.SetPlayerExp(-12); }, "0",
         "-12"},
        {"player_exp_this_level", [&] { return std::to_string(data.PlayerExpThisLevel()); },
         [&] { data.SetPlayerExpThisLevel(40); }, "0", "40"},
        {"player_name", [&] { return data.PlayerName(); }, [&] { data.SetPlayerName("Ada"); }, "GUEST",
         "Ada"},
        {"player_avatar", [&] { return data.PlayerAvatar(); }, [&] { data.SetPlayerAvatar("G2"); }, "B1",
         "G2"},
        {"player_is_rookie", [&] { return b(data.PlayerIsRookie()); }, [&] { data.SetPlayerIsRookie(false); },
         "true", "0"},
        {"bgm", [&] { return b(data.BGM()); }, [&] { data.SetBGM(false); }, "true", "0"},
        {"sound_effect", [&] { return b(data.SoundEffect()); }, [&] { data.SetSoundEffect(false); }, "true",
         "0"},
        {"left_hand", [&] { return b(data.LeftHand()); }, [&] { data.SetLeftHand(true); }, "false", "1"},
        {"suggest_bid", [&] { return b(data.SuggestBid()); }, [&] { data.SetSuggestBid(false); }, "true",
         "0"},
        {"click_to_play", [&] { return b(data.ClickToPlay()); }, [&] { data.SetClickToPlay(true); }, "false",
         "1"},
        {"auto_sort", [&] { return b(data.AutoSort()); }, [&] { data.SetAutoSort(true); }, "false", "1"},
        {"game_chat", [&] { return b(data.GameChat()); }, [&] { data.SetGameChat(false); }, "true", "0"},
        {"count_down", [&] { return b(data.CountDown()); }, [&] { data.SetCountDown(false); }, "true", "0"},
        {"notification", [] { return std::string("<absent>"); }, [&] { data.SetNotification(true); },
         "<absent>", "1"},
        {"undo_item_count", [&] { return std::to_string(data.UndoItemCount()); },
         [&] { data.SetUndoItemCount(1); }, "3", "1"},
        {"note_board_count", [&] { return std::to_string(data.NoteBoardCount()); },
         [&] { data.SetNoteBoardCount(0); }, "3", "0"},
        {"tutorial_experiment_type",
         [&] { return std::to_string(static_cast<int>(data.TutorialExperimentType())); },
         [&] { data.SetTutorialExperimentType(GameData::TutorialExperimentEnum::B); }, "-2", "1"},
        {"recent_difficulty", [] { return std::string("<absent>"); }, [&] { data.SetRecentDifficulty(2); },
         "<absent>", "2"},
        {"game_count", [&] { return std::to_string(data.GameCount()); }, [&] { data.SetGameCount(4); }, "0",
         "4"},
        {"win_streak", [] { return std::string("<absent>"); }, [&] { data.SetWinStreak(2); }, "<absent>",
         "2"},
        {"lose_streak", [&] { return std::to_string(data.LoseStreak()); }, [&] { data.SetLoseStreak(3); },
         "0", "3"},
        {"round_count", [&] { return std::to_string(data.RoundCount()); }, [&] { data.SetRoundCount(9); },
         "0", "9"},
        {"round_win_streak", [] { return std::string("<absent>"); }, [&] { data.SetRoundWinStreak(1); },
         "<absent>", "1"},
        {"round_lose_streak", [&] { return std::to_string(data.RoundLoseStreak()); },
         [&] { data.SetRoundLoseStreak(5); }, "0", "5"},
        {"game_theme", [&] { return data.gameThemeStr(); }, [] {}, "cardface0,cardback0,bg0", "<absent>"},
        {"installed_version_code", [&] { return std::to_string(data.InstalledVersionCode()); },
         [&] { data.SetInstalledVersionCode(104); }, "-1", "104"},
        {"key_launch_app_count", [&] { return std::to_string(data.LaunchCount()); },
         [&] { data.SetLaunchCount(2); }, "0", "2"},
    };
    // The default is read before the write, and the rows share one store, so a setter that touched
    // another row's key could spoil that row's default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), c.defaultValue);
        c.write();
        EXPECT_EQ(Stored(Store(), c.key), c.stored);
    }
    // Comparing the number of keys also catches a setter that writes an extra key besides its own.
    EXPECT_EQ(Store().Keys().size(), std::size(cases) - 1);  // game_theme is never written
}

// Only 1 counts as true; the getter does not treat every non-zero number as set.
TEST_F(GameDataTest, ATwoInABoolKeyReadsFalse) {
    Store().SetInt("sound_effect", 2);
    EXPECT_FALSE(data.SoundEffect());
}

// Reading the balance is what triggers the move: the old int key is deleted and its value written
// as text under the new one. The amount stays the same, so listeners hear nothing.
TEST_F(GameDataTest, TheLegacyIntBalanceMovesToTheLongKeyWithoutAnEvent) {
    Store().SetInt("coin_count", 1200);
    EXPECT_EQ(data.CoinCount(), 1200);
    EXPECT_EQ(Store().GetText("coin_count_long"), "1200");
    EXPECT_FALSE(Store().Has("coin_count"));
    EXPECT_EQ(coinEvents, 0);
}

// An untouched profile reads 500 without storing it. A stored -250 reads as 250, and the read does
// not correct the stored text.
TEST_F(GameDataTest, ABalanceReadsItsMagnitudeAndStaysAsStored) {
    EXPECT_EQ(data.CoinCount(), 500);
    EXPECT_TRUE(Store().Keys().empty()) << "reading the default writes nothing";
    Store().SetText("coin_count_long", "-250");
    EXPECT_EQ(data.CoinCount(), 250);
    EXPECT_EQ(Store().GetText("coin_count_long"), "-250");
}

// Damaged balances at the ends of the range: the lowest has no magnitude below the top, and a
// payout on a full balance keeps it full instead of wrapping into a debt.
TEST_F(GameDataTest, BalancesAtTheEndsOfTheRangeStayAtTheTop) {
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    // The lowest 64-bit value has a magnitude one above the highest, so plain negation would
    // overflow; it reads as the highest instead.
    Store().SetText("coin_count_long", "-9223372036854775808");
    EXPECT_EQ(data.CoinCount(), top);
    Store().SetText("coin_count_long", std::to_string(top - 10));
    // The balance is 10 below the top, so adding 260 would pass it by 250. The payment still
    // reports the full 260 and clears the debt, while the balance stops at the top.
    EXPECT_EQ(data.PayOwedCoins(data.OweCoins(260, "match prize")), 260);
    EXPECT_EQ(data.CoinCount(), top);
    EXPECT_EQ(data.OwedCoins(), 0);
}

// The first write already equals the default of 500 and the second repeats it, yet each raises an
// event; listeners cannot take an event to mean that the amount changed.
TEST_F(GameDataTest, EveryBalanceWriteRaisesOneEventEvenUnchanged) {
    data.SetCoinCount(500);
    data.SetCoinCount(500);
    EXPECT_EQ(coinEvents, 2);
    EXPECT_EQ(Store().GetText("coin_count_long"), "500");
}

TEST_F(GameDataTest, LaunchBooksTheFirstLaunchAndRenewsTheDayMarkOnlyAfter24Hours) {
    Clock::SetVirtualLocal(*Clock::ParseIso("2026-12-20T06:08:45"));
    // Switched off beforehand so that the check below shows the first launch turning it on again.
    data.SetCountDown(false);
    data.Launch();
    EXPECT_EQ(data.LaunchCount(), 1);
    EXPECT_EQ(data.InstalledVersionCode(), 0) << "no toolkit is registered in this test";
    EXPECT_EQ(Store().GetText("key_first_open_app_time"), "12/20/2026 6:08:45 AM");
    EXPECT_EQ(Store().GetText("key_launch_time_pre_day"), "12/20/2026 6:08:45 AM");
    EXPECT_EQ(Store().GetInt("key_v25_User"), 1);
    EXPECT_TRUE(data.CountDown());

    // After 23 hours the day mark stays. One more hour makes exactly 24, which is enough to renew
    // it, while the first-open time keeps its original value.
    Clock::Advance(23 * 3600.0);
    data.Launch();
    EXPECT_EQ(Store().GetText("key_launch_time_pre_day"), "12/20/2026 6:08:45 AM");
    Clock::Advance(3600.0);
    data.Launch();
    EXPECT_EQ(Store().GetText("key_launch_time_pre_day"), "12/21/2026 6:08:45 AM");
    EXPECT_EQ(Store().GetText("key_first_open_app_time"), "12/20/2026 6:08:45 AM");
    EXPECT_EQ(data.LaunchCount(), 3);
}

// A launch count without a version code marks an older install: it records 1, where the first
// launch in the test above records 0. The launch itself still counts, from 5 to 6.
TEST_F(GameDataTest, AnInstallLaunchedBeforeTheCodeWasKeptRecordsVersionOne) {
    data.SetLaunchCount(5);
    data.Launch();
    EXPECT_EQ(data.InstalledVersionCode(), 1);
    EXPECT_EQ(data.LaunchCount(), 6);
}

// A reward used up and paid for later, killed after each step in turn: after the next start has
// paid what was owed, the reward was either never used or paid exactly once.
TEST_F(GameDataTest, CoinsOwedAreNeverLostNorPaidTwiceWhateverStepTheGameDiesAfter) {
    // Captured by reference, so the paying step uses the id that the owing step received in the
    // same round.
    OwedId owed = 0;
    const std::vector<std::function<void()>> steps = {
        [&] { owed = data.OweCoins(300, "daily"); },
        [&] { Store().SetInt("daily_claimed", 1); },
        [&] { data.Save(); },
        [&] { data.PayOwedCoins(owed); },
        [&] { data.Save(); },
    };
    // The claim and the debt reach storage together in the third step. Killed after two steps,
    // both are lost and the balance is 500; killed after three, both are kept and the next start
    // pays 300, giving 800. Killed after four or five, the result must be 800 as well, not 1100.
    for (std::size_t killAfter = 0; killAfter <= steps.size(); ++killAfter) {
        SCOPED_TRACE(killAfter);
        // Each round starts from a saved profile with 500 coins and no debts, so nothing carries
        // over from the round before.
        Store().DeleteAll();
        data.SetCoinCount(500);
        data.Save();
        for (std::size_t i = 0; i < killAfter; ++i) steps[i]();
        Kill();
        data.PayAllOwedCoins();  // the next start
        // A payment that PayAllOwedCoins had not saved itself would be lost here, and the balance
        // checked below would fall short.
        Kill();                  // and that start dies too
        const bool claimed = Store().GetInt("daily_claimed").value_or(0) == 1;
        EXPECT_EQ(data.CoinCount(), claimed ? 800 : 500);
        EXPECT_EQ(data.OwedCoins(), 0);
        // Ties the claim to the save: before the third step it must be gone, from then on it must
        // be there.
        EXPECT_EQ(claimed, killAfter >= 3);
    }
}

// Two flows owe at once (a bet owed back until the match is saved, and free coins); each pays or
// drops its own record and leaves the other's as it was.
TEST_F(GameDataTest, EachRecordIsPaidOnlyByTheFlowThatOwesIt) {
    const OwedId bet = data.OweCoins(100, "match bet");
    const OwedId free = data.OweCoins(200, "free coins");
    EXPECT_NE(bet, free);
    EXPECT_EQ(data.OwedCoins(), 300);
    EXPECT_EQ(data.PayOwedCoins(free), 200);
    // The starting 500 plus the 200 of the free coins; the bet's 100 stays out of it.
    EXPECT_EQ(data.CoinCount(), 700);
    EXPECT_EQ(data.OwedCoins(bet), 100) << "the bet is not swept up with the free coins";
    EXPECT_EQ(data.PayOwedCoins(free), 0) << "never paid twice";
    // Dropping a record removes the debt without paying it, so the balance is still 700 below.
    data.DropOwedCoins(bet);
    EXPECT_EQ(data.OwedCoins(), 0);
    EXPECT_EQ(data.PayAllOwedCoins(), 0);
    EXPECT_EQ(data.CoinCount(), 700);
    EXPECT_FALSE(Store().Has("coins_owed_records")) << "nothing owed leaves no trace";
    // Owing nothing makes no record and returns 0 as the id.
    EXPECT_EQ(data.OweCoins(0, "nothing"), 0);
    EXPECT_NE(data.OweCoins(50, "wheel"), free) << "an id paid in this run is not given again";
}

// A profile saved before each payout had its own record holds one sum with its reasons. It reads
// as one record that no flow of this run pays, and the next start pays it once.
TEST_F(GameDataTest, AnOwedSumOfTheOldFormIsPaidOnceByTheNextStart) {
    // The two keys of the old form, one sum and the joined reasons, are written directly, as an
    // older profile would hold them.
    Store().SetText("coins_owed", "260");
    Store().SetText("coins_owed_reason", "match bet+match prize");
    data.Save();
    EXPECT_EQ(data.OwedCoins(), 260);
    const OwedId wheel = data.OweCoins(100, "lucky wheel");
    data.Save();
    // Pays the wheel's record and leaves the old 260 alone: 500 + 100 = 600.
    EXPECT_EQ(data.PayOwedCoins(wheel), 100);
    EXPECT_EQ(data.CoinCount(), 600);
    EXPECT_FALSE(Store().Has("coins_owed")) << "moved into the records with their first write";
    // No Save follows the payment above, yet only 260 is still owed after the kill; paying a
    // record therefore has to store the result itself.
    Kill();
    EXPECT_EQ(data.OwedCoins(), 260);
    EXPECT_EQ(data.PayAllOwedCoins(), 260);
    Kill();
    // 600 + 260 = 860, read after another kill, so the payment of the old sum was stored too.
    EXPECT_EQ(data.CoinCount(), 860);
    EXPECT_EQ(data.PayAllOwedCoins(), 0);
    EXPECT_FALSE(Store().Has("coins_owed"));
    EXPECT_FALSE(Store().Has("coins_owed_records"));
}

// A damaged record owes nothing rather than stopping the start.
TEST_F(GameDataTest, AnUnreadableRecordOfCoinsOwedOwesNothing) {
    // Three kinds of damage: text that does not parse, an array where an object belongs, and an
    // entry whose id is not a number. In the last one the 5 coins are readable but still not owed.
    for (const char* text : {"{", "[1,2]", R"({"next":2,"owed":[{"id":"x","coins":5}]})"}) {
        SCOPED_TRACE(text);
        Store().SetText("coins_owed_records", text);
        EXPECT_EQ(data.OwedCoins(), 0);
        EXPECT_EQ(data.PayAllOwedCoins(), 0);
        // The balance stays at the default of 500, so nothing was paid out on the strength of a
        // damaged record.
        EXPECT_EQ(data.CoinCount(), 500);
    }
}

}  // namespace
}  // namespace pk
