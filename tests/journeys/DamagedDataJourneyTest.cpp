// A player's data folder damaged one piece at a time: every stored key and every file in turn is
// emptied, cut short, filled with garbage or set out of range, and the game still boots to the
// home screen, logs no error, and keeps every other value as a clean start keeps it. A folder that
// stops taking writes in the middle of a run loses only what came after.
//
// The short form runs a spread of the cases; PIKORA_SOAK=1 runs every one.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "app/drive/Driver.h"
#include "model/GameRecord.h"
#include "platform/ScratchFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "support/ExpectLog.h"
#include "tutorial/PointerGuidance.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, std::string>;
using Entries = std::map<std::string, Value>;
using Damage = std::function<void(KeyValueStore&, const std::string& key)>;

constexpr const char* kNow = "2026-01-09T10:00:00";
constexpr const char* kHome = "HomeCanvas/HomeScene/background";

bool Soak() {
    const char* soak = std::getenv("PIKORA_SOAK");
    return soak && std::string(soak) == "1";
}

std::string Describe(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return fmt::format("int {}", *number);
    return fmt::format("'{}'", std::get<std::string>(value).substr(0, 80));
}

Entries ReadStore(const fs::path& folder) {
    KeyValueStore store((folder / "store.db").string());
    Entries entries;
    for (const std::string& key : store.Keys()) {
        if (auto number = store.GetInt(key))
            entries[key] = *number;
        else
            entries[key] = store.GetText(key).value_or("");
    }
    return entries;
}

// The files that a run leaves, by name, with their contents; the lock holds nothing.
std::map<std::string, std::string> ReadFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == "pikora.lock" || name == "pikora.log") continue;
        if (name == "store.db" || name == "events.jsonl") continue;  // compared by entry, or only grows
        files[name] = Files::Read(entry.path()).value_or("");
    }
    return files;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() == "pikora.lock") continue;
        fs::copy(entry.path(), to / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

bool LooksLikeNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("-0123456789.,") == std::string::npos;
}
bool LooksLikeDate(const std::string& text) {
    return text.find('/') != std::string::npos && (text.ends_with("AM") || text.ends_with("PM"));
}
bool LooksLikeJson(const std::string& text) {
    return text.starts_with('{') || text.starts_with('[');
}

// Every value of a JSON text turned into one of another type.
std::string WrongTypes(const std::string& text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return "[]";
    std::function<void(nlohmann::json&)> turn = [&](nlohmann::json& value) {
        if (value.is_object() || value.is_array()) {
            for (auto& item : value) turn(item);
        } else if (value.is_string()) {
            value = -1000000000000LL;
        } else if (value.is_number()) {
            value = nlohmann::json::array({"x"});
        } else {
            value = "x";
        }
    };
    turn(parsed);
    return parsed.dump();
}

struct DamageCase {
    std::string name;
    Damage apply;
};

// The ways one stored entry can be damaged, by what it holds now.
std::vector<DamageCase> DamagesOf(const Value& value) {
    auto text = [](std::string t) {
        return [t](KeyValueStore& s, const std::string& k) { s.SetText(k, t); };
    };
    auto number = [](int n) { return [n](KeyValueStore& s, const std::string& k) { s.SetInt(k, n); }; };
    std::vector<DamageCase> damages;
    if (std::holds_alternative<int>(value)) {
        damages = {{"empty text", text("")},    {"garbage", text("\xff\xfe\x01garbage")},
                   {"negative", number(-1)},    {"zero", number(0)},
                   {"lowest", number(INT_MIN)}, {"highest", number(INT_MAX)}};
        return damages;
    }
    const std::string& stored = std::get<std::string>(value);
    damages = {{"empty", text("")},
               {"cut short", text(stored.substr(0, stored.size() / 2))},
               {"garbage", text("\xff\xfe\x01{[garbage")},
               {"an int", number(7)}};
    if (LooksLikeNumber(stored)) {
        damages.push_back({"negative", text("-1000000000000")});
        damages.push_back({"10^12", text("1000000000000")});
        damages.push_back({"beyond 64 bits", text("99999999999999999999999")});
        damages.push_back({"largest", text("9223372036854775807")});
        damages.push_back({"lowest", text("-9223372036854775808")});
    }
    if (LooksLikeDate(stored)) {
        damages.push_back({"far future", text("12/31/9999 11:59:59 PM")});
        damages.push_back({"far past", text("1/1/1 12:00:00 AM")});
    }
    if (LooksLikeJson(stored)) damages.push_back({"wrong types", text(WrongTypes(stored))});
    return damages;
}

std::vector<std::pair<std::string, std::string>> DamagesOfFile(const std::string& contents) {
    std::vector<std::pair<std::string, std::string>> damages = {
        {"empty", ""},
        {"cut short", contents.substr(0, contents.size() / 2)},
        {"garbage", "\xff\xfe\x01{[garbage\n"},
    };
    const std::string_view body = Files::StripByteOrderMark(contents);
    if (LooksLikeJson(std::string(body))) damages.push_back({"wrong types", WrongTypes(std::string(body))});
    return damages;
}

class DamagedData : public testing::Test {
  protected:
    static std::unique_ptr<Driver> Launch(const fs::path& folder, const std::string& now = kNow,
                                          const std::string& configPath = {}) {
        LaunchOptions options;
        options.configPath = configPath;
        options.dataDir = folder.string();
        options.seed = 5;
        options.now = now;
        options.dev = true;
        options.width = 1280;
        options.height = 720;
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    static bool Run(Driver& driver, const std::string& line) {
        const nlohmann::json answer = driver.Execute(line);
        const bool ok = answer.value("ok", false);
        EXPECT_TRUE(ok) << line << ": " << answer.dump().substr(0, 300);
        return ok;
    }
    // Runs lines whose failure is no fault of the data (a dialog that this start does not show).
    static void Try(Driver& driver, const std::string& line) { driver.Execute(line); }

    // A player of some evenings: the lesson skipped, free coins, a daily bonus, a spin of the
    // wheel, a match's result paid, a video's coins, the settings changed, a second start on the
    // next day, and a third one killed with a prize owed.
    // Built by the first case rather than for the suite: a set-up that fails for the suite only
    // skips its cases, where the first case must fail.
    static void BuildLived() {
        lived = new test::ScratchFolder;
        {
            auto driver = Launch(lived->Path(), "2026-01-08T10:00:00");
            ASSERT_TRUE(driver);
            // One evening's lines, a few to a row.
            const std::vector<std::string> evening{
                // The lesson begun and skipped at once (which leaves the pointer's own file), the
                // pointer at its menu entry passed: the first table opens; leave it.
                "until NewGuideDialog/okBtn 10",
                "wait 0.8",
                "tap NewGuideDialog/okBtn",
                "until skipTutorialBtn 15",
                "wait 4",
                "tap skipTutorialBtn",
                "wait 2",
                "tap 200 360",
                "wait 3",
                "tap menuBtn",
                "wait 1",
                "tap quitBtn",
                "until AskYesNoDialog/okBtn 5",
                "wait 1",
                "tap AskYesNoDialog/okBtn",
                "wait 3",
                "tap freeCoinBtn",
                "until collectBtn 5",
                "tap collectBtn",
                "wait 4",
                "tap dailyBounsBtn",
                "wait 2",
                "tap day.1",
                "wait 4",
                "tap collect",
                "wait 4",
                "tap luckyWheelBtn",
                "wait 2",
                "tap spinBtn",
                "wait 7",
                "tap collectBtn",
                "wait 4",
                "tap defaultCloseBtn",
                "wait 1",
                "dialog settlement",
                "wait 4",
                "tap exitBtn",
                "wait 4",
                "tap videoBtn",
                "wait 7",
                "tap continueBtn",
                "wait 4",
                "tap menuBtn",
                "wait 1",
                "tap settingsBtn",
                "wait 1",
                "tap leftHandToggle",
                "tap suggestBidToggle",
                "tap bgmToggle",
                "tap defaultCloseBtn",
                "wait 1",
                "set player_name text Ada",
                "quit"};
            for (const std::string& line : evening) Run(*driver, line);
        }
        {  // the next day: a whole match, then one left in its third trick
            auto driver = Launch(lived->Path());
            ASSERT_TRUE(driver);
            for (const char* line : {"wait 4", "tap defaultCloseBtn", "wait 1", "match 3 seed 5", "wait 3",
                                     "tap defaultCloseBtn", "wait 1", "match 3 seed 6 stop-trick 2", "quit"})
                std::string_view(line).ends_with("defaultCloseBtn") ? Try(*driver, line)
                                                                    : void(Run(*driver, line));
        }
        {  // and a third start killed while a match's prize is owed but not yet paid
            auto driver = Launch(lived->Path());
            ASSERT_TRUE(driver);
            for (const char* line : {"wait 4", "dialog settlement", "wait 1", "kill"}) Run(*driver, line);
        }
        // What a clean start on that folder leaves behind, twice: what differs between the two is
        // the start's own (its log lines, say) and is not compared.
        livedEntries = ReadStore(lived->Path());
        clean = new Snapshot(Start(lived->Path()));
        const Snapshot again = Start(lived->Path());
        for (auto& [key, value] : clean->entries) {
            auto found = again.entries.find(key);
            if (found == again.entries.end() || found->second != value) volatileKeys.push_back(key);
        }
        livedReady = !HasFailure();
    }
    // A folder the player's evenings did not build would make every case below meaningless.
    void SetUp() override {
        if (!lived) BuildLived();
        ASSERT_TRUE(livedReady) << "the lived-in folder could not be built";
    }
    static void TearDownTestSuite() {
        delete clean;
        delete lived;
        clean = nullptr;
        lived = nullptr;
    }

    struct Snapshot {
        bool booted = false;
        bool resumed = false;
        int errors = 0;
        std::string lastError;
        Entries entries;
        std::map<std::string, std::string> files;
    };

    // Copies the lived-in folder, lets `damage` spoil the copy, starts the game on it to the home
    // screen, looks around and quits.
    static Snapshot Start(const fs::path& source, const std::function<void(const fs::path&)>& damage = {},
                          const std::string& configName = {}) {
        const test::ScratchFolder folder;
        CopyFolder(source, folder.Path());
        if (damage) damage(folder.Path());
        Snapshot snapshot;
        const int errorsBefore = log::ErrorCount();
        {
            auto driver =
                Launch(folder.Path(), kNow, configName.empty() ? "" : (folder / configName).string());
            if (!driver) return snapshot;
            snapshot.booted = driver->Execute(fmt::format("until {} 10", kHome)).value("ok", false);
            driver->Execute("wait 4");
            // The game goes on: the lobby answers a finger. A player taken for a new one (a store
            // begun again, a damaged lesson flag) declines the lesson, and the pointer that
            // follows is a control too.
            Try(*driver, "tap defaultCloseBtn");
            Try(*driver, "tap cancelBtn");
            driver->Execute("wait 1");
            const nlohmann::json screen = driver->Execute("screen");
            snapshot.booted = snapshot.booted && !screen.value("controls", nlohmann::json::array()).empty();
            // A saved match that reads as sound plays on to its end.
            if (GameRecord::HasRecord())
                snapshot.resumed = driver->Execute("match resume").value("finished", false);
            Try(*driver, "wait 3");
            Try(*driver, "tap defaultCloseBtn");
            if (driver->Execute("tap menuBtn").value("ok", false)) {
                driver->Execute("wait 1");
                Try(*driver, "tap closeBtn");
                driver->Execute("wait 1");
            }
            driver->Execute("quit");
        }
        snapshot.errors = log::ErrorCount() - errorsBefore;
        if (snapshot.errors > 0) snapshot.lastError = log::LastError();
        test::ExpectErrors(snapshot.errors);  // judged per case below, with its name
        snapshot.entries = ReadStore(folder.Path());
        snapshot.files = ReadFiles(folder.Path());
        return snapshot;
    }

    // Every key but `except` holds what a clean start leaves; every file but `exceptFile` too.
    static void ExpectSoundDataKept(const Snapshot& got, const std::string& what, const std::string& except,
                                    const std::string& exceptFile = {}) {
        EXPECT_TRUE(got.booted) << what << ": no home screen";
        EXPECT_EQ(got.errors, 0) << what << ": " << got.lastError;
        for (auto& [key, value] : clean->entries) {
            if (key == except || Volatile(key) || DependsOn(key, except)) continue;
            auto found = got.entries.find(key);
            if (found == got.entries.end()) {
                ADD_FAILURE() << what << ": lost " << key;
            } else if (found->second != value && !SameClose(key, found->second, value)) {
                ADD_FAILURE() << what << ": " << key << " is " << Describe(found->second) << ", not "
                              << Describe(value);
            }
        }
        for (auto& [name, contents] : clean->files) {
            if (name == exceptFile) continue;
            auto found = got.files.find(name);
            if (FileDependsOn(name, except)) {  // its contents may follow; the file stays
                EXPECT_TRUE(found != got.files.end() && !found->second.empty()) << what << ": lost " << name;
                continue;
            }
            EXPECT_TRUE(found != got.files.end() && found->second == contents) << what << ": " << name;
        }
    }
    // A close time records when this start closed, which the next start reads as the time away.
    // The moment follows the pace of the run, which a damaged value may change (a setting read as
    // its default preselects a suggested bid a frame later, a count at the top brings a prompt):
    // what the data must keep is a close after the start and within the minutes that it ran,
    // written by this start: the folder's own close came from an earlier one on the same morning.
    static bool SameClose(const std::string& key, const Value& got, const Value&) {
        const auto* text = std::get_if<std::string>(&got);
        if (!key.ends_with("CloseTime") || !text) return false;
        if (const auto before = livedEntries.find(key); before != livedEntries.end() && before->second == got)
            return false;
        const std::int64_t start = *Clock::ParseIso(kNow);
        const long long close = std::atoll(text->c_str());
        return close > start && close < start + 10 * 60 * Clock::kTicksPerSecond;
    }
    // What a damaged key may change beside itself: an owed payout that is dropped is not paid, and
    // the end of the saved match (or its dropping) writes what follows from the match and from
    // the level and experience that it finds.
    static bool DependsOn(const std::string& key, const std::string& damaged) {
        if (damaged.starts_with("coins_owed")) return key == "coin_count_long";
        // The longest run of wins takes in the run that the resumed match goes on.
        if (damaged.starts_with("WinStreakKey.")) return key == "Max" + damaged;
        // The rounds played and the lesson flag also choose the deals of the rounds still to come.
        const bool shapesTheMatchEnd = damaged.starts_with("Norvane.") || damaged.starts_with("player_exp") ||
                                       damaged == "player_level" || damaged == "player_is_rookie" ||
                                       damaged.starts_with("RoundCountKey.");
        return shapesTheMatchEnd && WrittenByTheMatchEnd(key);
    }
    // The count of matches played asks for a rating after the resumed match once it passes a few,
    // and the prompt books its showing in its own file.
    static bool FileDependsOn(const std::string& file, const std::string& damaged) {
        return damaged.starts_with("GameCount.") && file == "RtStrategy.data";
    }
    static bool WrittenByTheMatchEnd(const std::string& key) {
        static const char* const families[] = {
            "Norvane.",         "RoundCountKey.", "BidCount.",        "BidMet",
            "MaxScoreKey.",     "AvgScoreKey.",   "GameCount.",       "GameWin.",
            "WinStreakKey.",    "NilCount.",      "NilSuccess.",      "MaxRoundCountKey.",
            "ShutoutCountKey.", "TeamBid",        "MaxWinStreakKey.", "Last5GameResult",
            "coin_count_long",  "coins_owed",     "player_",          "game_count",
            "win_streak",       "lose_streak",    "round_",           "HourlyReward_Key",
            "TimeInterval_Key"};
        return std::any_of(std::begin(families), std::end(families),
                           [&](const char* family) { return key.starts_with(family); });
    }
    // The play times of a saved match are measured on the real clock, which no two runs share.
    static bool Volatile(const std::string& key) {
        if (key.ends_with("UsedTime") || key.ends_with("StartTime")) return true;
        return std::find(volatileKeys.begin(), volatileKeys.end(), key) != volatileKeys.end();
    }

    // The short form takes every `stride`-th case, starting at a different one each test.
    static bool Chosen(std::size_t index, std::size_t stride) { return Soak() || index % stride == 0; }

    static test::ScratchFolder* lived;
    static inline bool livedReady = false;
    static Snapshot* clean;
    static std::vector<std::string> volatileKeys;
    static Entries livedEntries;  // as the killed start left them, before a clean start paid
};

test::ScratchFolder* DamagedData::lived = nullptr;
DamagedData::Snapshot* DamagedData::clean = nullptr;
std::vector<std::string> DamagedData::volatileKeys;
Entries DamagedData::livedEntries;

TEST_F(DamagedData, TheLivedInFolderHoldsWhatThePlayerDid) {
    ASSERT_TRUE(clean->booted);
    EXPECT_EQ(clean->errors, 0) << clean->lastError;
    EXPECT_GE(clean->entries.size(), 30u);
    EXPECT_EQ(livedEntries.count("coins_owed_records"), 1u) << "the killed start left the prize owed";
    EXPECT_EQ(clean->entries.count("coins_owed_records"), 0u) << "and the clean start paid it";
    EXPECT_TRUE(livedEntries.count("Norvane.GameRecord")) << "a match was left saved";
    EXPECT_TRUE(clean->resumed) << "and the clean start played it to its end";
    for (const char* key :
         {"RoundCountKey.Round3", "GameCount.Round3", "Last5GameResult", "AvgScoreKey.Round3"})
        EXPECT_TRUE(clean->entries.count(key)) << key;
    for (const char* key : {"coin_count_long", "player_level", "player_exp", "player_name", "left_hand",
                            "Norvane.LastDailySignInDate", "SpinUserCount", "key_launch_app_count", "bgm",
                            "suggest_bid", "Button-Click-Homepage-Free100"})
        EXPECT_TRUE(clean->entries.count(key)) << key;
    for (const char* file :
         {"RtStrategy.data", "NewVersionStrategy.data", "Tessolt_Statistic", PointerGuidance::kPropFile})
        EXPECT_TRUE(clean->files.count(file)) << file;
    // A close that the start did not write is a loss, though the earlier one lies in its minutes.
    const std::string close = "Norvane.LastCloseTime";
    ASSERT_TRUE(livedEntries.count(close) && clean->entries.count(close));
    EXPECT_TRUE(SameClose(close, clean->entries.at(close), clean->entries.at(close)));
    EXPECT_FALSE(SameClose(close, livedEntries.at(close), clean->entries.at(close)));
    EXPECT_TRUE(volatileKeys.size() < 4u) << fmt::format("{}", fmt::join(volatileKeys, ", "));
}

TEST_F(DamagedData, SoakEveryStoredKeyDamagedInTurn) {
    std::size_t index = 0, ran = 0;
    for (auto& [key, value] : livedEntries) {
        for (const DamageCase& damage : DamagesOf(value)) {
            if (!Chosen(index++, 40)) continue;
            ++ran;
            const std::string what = key + " " + damage.name;
            const Snapshot got = Start(lived->Path(), [&](const fs::path& folder) {
                KeyValueStore store((folder / "store.db").string());
                damage.apply(store, key);
                ASSERT_TRUE(store.Save());
            });
            ExpectSoundDataKept(got, what, key);
        }
    }
    std::fprintf(stderr, "[damaged keys] %zu of %zu cases over %zu keys\n", ran, index,
                 clean->entries.size());
}

TEST_F(DamagedData, SoakEveryFileDamagedInTurn) {
    std::vector<std::string> names;
    for (auto& [name, contents] : clean->files) names.push_back(name);
    names.push_back("events.jsonl");
    std::size_t index = 0, ran = 0;
    for (const std::string& name : names) {
        const std::string contents = Files::Read(lived->Path() / name).value_or("");
        for (auto& [damageName, damaged] : DamagesOfFile(contents)) {
            if (!Chosen(index++, 3)) continue;
            ++ran;
            const Snapshot got = Start(lived->Path(), [&](const fs::path& folder) {
                ASSERT_TRUE(Files::ReplaceAtomically(folder / name, damaged));
            });
            ExpectSoundDataKept(got, name + " " + damageName, "", name);
        }
    }
    std::fprintf(stderr, "[damaged files] %zu of %zu cases\n", ran, index);
}

// The file of overrides named on the command line, damaged: the game starts on its own settings.
TEST_F(DamagedData, ADamagedFileOfSettingsLeavesTheGameItsOwn) {
    const std::string overrides = R"({"window":{"width":1600,"height":900},"log":{"maxBytes":4096}})";
    auto damages = DamagesOfFile(overrides);
    damages.push_back({"beyond 32 bits", R"({"window":{"width":1000000000000},"log":{"maxBytes":-5}})"});
    for (auto& [damageName, damaged] : damages) {
        const Snapshot got = Start(
            lived->Path(),
            [&](const fs::path& folder) {
                ASSERT_TRUE(Files::ReplaceAtomically(folder / "overrides.json", damaged));
            },
            "overrides.json");
        ExpectSoundDataKept(got, "overrides " + damageName, "", "overrides.json");
    }
}

// A store that is no database any more is set aside and a new one begins; the files stay.
TEST_F(DamagedData, ADamagedStoreBeginsAgainAndKeepsTheFiles) {
    const std::string contents = Files::Read(lived->Path() / "store.db").value_or("");
    ASSERT_FALSE(contents.empty());
    for (auto& [damageName, damaged] : DamagesOfFile(contents)) {
        const Snapshot got = Start(lived->Path(), [&](const fs::path& folder) {
            ASSERT_TRUE(Files::ReplaceAtomically(folder / "store.db", damaged));
        });
        const std::string what = "store.db " + damageName;
        EXPECT_TRUE(got.booted) << what;
        EXPECT_EQ(got.errors, 0) << what << ": " << got.lastError;
        for (auto& [name, file] : clean->files) EXPECT_EQ(got.files.at(name), file) << what << ": " << name;
        ASSERT_TRUE(got.entries.count("key_launch_app_count")) << what;
    }
}

// The folder stops taking writes in the lobby: the game plays on (a spin of the wheel, its prize,
// the menu), and the next start finds every key as it was when the writes stopped.
TEST_F(DamagedData, AFolderThatStopsTakingWritesKeepsTheLastGoodState) {
    const test::ScratchFolder folder;
    CopyFolder(lived->Path(), folder.Path());
    Entries atCut;
    std::map<std::string, std::string> filesAtCut;
    const int errorsBefore = log::ErrorCount();
    {
        auto driver = Launch(folder.Path(), "2026-01-10T10:00:00");
        ASSERT_TRUE(driver);
        Run(*driver, fmt::format("until {} 10", kHome));
        Run(*driver, "wait 4");
        Try(*driver, "tap defaultCloseBtn");
        Run(*driver, "wait 1");
        Run(*driver, "pause");  // the game saves as it goes to the background
        Run(*driver, "resume");
        atCut = ReadStore(folder.Path());
        filesAtCut = ReadFiles(folder.Path());
        Files::CutWrites(true);
        Run(*driver, "tap luckyWheelBtn");
        Run(*driver, "wait 2");
        Run(*driver, "tap spinBtn");
        Run(*driver, "wait 7");
        Run(*driver, "tap collectBtn");
        Run(*driver, "wait 4");
        Run(*driver, "tap defaultCloseBtn");
        Run(*driver, "wait 1");
        EXPECT_TRUE(Run(*driver, "tap menuBtn")) << "the game goes on";
        Run(*driver, "quit");
        Files::CutWrites(false);
    }
    const int errors = log::ErrorCount() - errorsBefore;
    EXPECT_GT(errors, 0) << "a save that cannot be written is worth an error line";
    test::ExpectErrors(errors);
    const Entries after = ReadStore(folder.Path());
    ASSERT_FALSE(atCut.empty());
    for (auto& [key, value] : atCut) {
        auto found = after.find(key);
        ASSERT_TRUE(found != after.end()) << key;
        EXPECT_EQ(Describe(found->second), Describe(value)) << key;
    }
    EXPECT_EQ(after.size(), atCut.size());
    EXPECT_EQ(ReadFiles(folder.Path()), filesAtCut);
    const Snapshot next = Start(folder.Path());
    EXPECT_TRUE(next.booted);
    EXPECT_EQ(next.errors, 0) << next.lastError;
}

}  // namespace
}  // namespace pk
