/*
 * Sorts players into experiment groups by country or language and a random draw, and turns the
 * group into flags, step sizes and log names. The stored strategies write the drawn user type
 * under a key and read it back on later launches instead of drawing again. TestObj::TestMode
 * selects the country lists, so it must be settled before the strategies are initialised. The
 * tutorial group is kept through ServiceRoles, and the launch reward in a property file of its
 * own.
 */
#include "services/ExperimentCohorts.h"

#include <algorithm>

#include "foundation/data/PropertiesData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Node.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "services/ServiceRoles.h"

namespace pk {

namespace {

using List = std::vector<std::string>;

bool Contains(const List& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// In test mode the test list replaces the live one, it does not extend it. For the ad interval,
// "cn" therefore counts only in test mode, while "us" counts in both because both lists hold it.
bool IsTestCountry(const List& live, const List& test) {
    return Contains(TestObj::TestMode ? test : live, ServiceRoles::Current().CountryCode());
}

// The cohorts read and write their keys in the store itself; the next save makes them durable.
int StoredInt(const char* key) {
    // A missing key and a stored 0 look the same here; code that must tell them apart asks Stored
    // first.
    return KeyValueStore::Main().GetInt(key).value_or(0);
}
void StoreInt(const char* key, int value) {
    KeyValueStore::Main().SetInt(key, value);
}
bool Stored(const char* key) {
    return KeyValueStore::Main().Has(key);
}

const List kAdIntervalLive = {"us"}, kAdIntervalTest = {"us", "cn"};
const List kThemeLive = {"br"}, kThemeTest = {"br", "cn"}, kNewTheme = {"in"};
// InitUserType_V27 matches these against the country, InitUserType against the device language.
const List kTargetLive = {"id"}, kTargetTest = {"id", "cn"};

}  // namespace

void TestObj::OnCreate() {
    GetNode().SetActive(TestMode);
}

// Puts everyone in group A with the flag off, so GetAdInterval answers 15 afterwards.
void AdIntervalStrategy::Init_V28(bool) {
    userType = 0;
    myGroup = AdIntervalTestGroup::A;
    AdIntervalPointUser = false;
}

// The group matters only while the flag is set: group C gives 180 with it and 15 without.
int AdIntervalStrategy::GetAdInterval() {
    if (!AdIntervalPointUser) return 15;
    switch (myGroup) {
        case AdIntervalTestGroup::B:
            return 90;
        case AdIntervalTestGroup::C:
            return 180;
        case AdIntervalTestGroup::D:
            return 270;
        default:
            return 15;
    }
}

void AdIntervalStrategy::InitUserType() {
    if (!IsTestCountry(kAdIntervalLive, kAdIntervalTest)) {
        userType = 0;
        return;
    }
    // The range of 150 splits into three equal parts: a draw of 49 gives type 1, 72 gives type 2
    // and 100 gives type 3.
    const int r = Random::Below(150);
    userType = r < 50 ? 1 : r < 100 ? 2 : 3;
}

// A new player is drawn and stored, replacing any earlier value. A returning player is never
// drawn: without a key he is stored as 0 and so stays outside the experiment on later launches.
void NewAdIntervalStrategy::Init_V28(bool isNewUser) {
    if (isNewUser) {
        userType = IsTestCountry(kAdIntervalLive, kAdIntervalTest) ? (Random::Below(100) < 50 ? 1 : 2) : 0;
        StoreInt(AdIntervalUserType_Key, userType);
    } else {
        if (!Stored(AdIntervalUserType_Key)) StoreInt(AdIntervalUserType_Key, 0);
        userType = StoredInt(AdIntervalUserType_Key);
    }
    AdIntervalPointUser = userType > 0;
}

std::string NewAdIntervalStrategy::UserGroupString() {
    return userType == 1 ? "S_us" : userType == 2 ? "A_us" : "wrongUser";
}

// Changes userType only. A new player in "in" matches neither theme list, so he ends with userType
// 2 and userLogType 0, and is not counted as a log user.
void GameThemeStrategy::InitNewThemeUserType() {
    if (Contains(kNewTheme, ServiceRoles::Current().CountryCode())) userType = 2;
}

// Splits returning players of the new theme's country who do not have type 2 yet: a draw of 20
// gives type 1 with log type 3, a draw of 70 gives type 2 with log type 4. Others keep their type
// and get log type 0.
void GameThemeStrategy::InitIndiaOldUser() {
    if (Contains(kNewTheme, ServiceRoles::Current().CountryCode()) && userType != 2) {
        const bool first = Random::Below(100) < 50;
        userType = first ? 1 : 2;
        userLogType = first ? 3 : 4;
    } else {
        userLogType = 0;
    }
}

void GameThemeStrategy::Init_V28(bool isNewUser) {
    if (isNewUser) {
        userType = userLogType =
            IsTestCountry(kThemeLive, kThemeTest) ? (Random::Below(100) < 50 ? 1 : 2) : 0;
        InitNewThemeUserType();
        StoreInt(GameThemeUserType_Key, userType);
        StoreInt(GameThemeUserLogType_Key, userLogType);
    } else {
        if (!Stored(GameThemeUserType_Key)) StoreInt(GameThemeUserType_Key, 0);
        userType = StoredInt(GameThemeUserType_Key);
        // The missing log key marks a returning player whose log group is still undecided. Storing
        // it closes this branch, so the draw happens once; userType is stored again because the
        // draw may have changed it.
        if (!Stored(GameThemeUserLogType_Key)) {
            InitIndiaOldUser();
            StoreInt(GameThemeUserType_Key, userType);
            StoreInt(GameThemeUserLogType_Key, userLogType);
        }
        userLogType = StoredInt(GameThemeUserLogType_Key);
    }
    isNewThemeUser = true;
    isTestGameThemeUser = userType > 0;
    isTestGameThemeLogUser = userLogType > 0;
}

std::string GameThemeStrategy::UserGroupString() {
    switch (userLogType) {
        case 1:
            return "S_br";
        case 2:
            return "A_br";
        case 3:
            return "S_in";
        case 4:
            return "A_in";
        default:
            return "wrongUser";
    }
}

void TargetPointStrategy::Init_V28(bool) {
    myGroup = TargetTestGroup::A;
    isTestTargetPointUser = false;
    targetGroupIndex = 0;
}

// The type doubles as the enum's value: type 5 becomes group E with index 4. Type 0 leaves myGroup
// as it was.
void TargetPointStrategy::Derive() {
    isTestTargetPointUser = userType > 0;
    if (userType >= 1) {
        myGroup = static_cast<TargetTestGroup>(userType);
        targetGroupIndex = userType - 1;
    } else {
        targetGroupIndex = 0;
    }
}

void TargetPointStrategy::Init(bool isNewUser) {
    // The missing key alone decides whether to draw; isNewUser only selects which groups the draw
    // can give. Both branches call Derive, since only the type is stored.
    if (!Stored(TestTargetPointUserType_Key)) {
        userType = InitUserType(isNewUser);
        Derive();
        StoreInt(TestTargetPointUserType_Key, userType);
    } else {
        userType = StoredInt(TestTargetPointUserType_Key);
        Derive();
    }
}

int TargetPointStrategy::InitUserType(bool isNewUser) {
    const std::string language = ServiceRoles::Current().DeviceLanguage();
    // Here test mode adds its list to the live one, unlike in IsTestCountry.
    const bool qualifies =
        Contains(kTargetLive, language) || (TestObj::TestMode && Contains(kTargetTest, language));
    if (!qualifies) return 0;
    if (isNewUser) {
        const int r = Random::Below(150);
        return r < 50 ? 1 : r < 100 ? 2 : 3;
    }
    // Half of the qualifying returning players stay out: a draw of 120 gives type 6, and a draw
    // from 150 up gives 0. Their groups 4 to 6 are kept apart from the new players' 1 to 3.
    const int r = Random::Below(300);
    return r < 50 ? 4 : r < 100 ? 5 : r < 150 ? 6 : 0;
}

void TargetPointStrategy::InitUserType_V27() {
    if (!IsTestCountry(kTargetLive, kTargetTest)) {
        userType = 0;
        return;
    }
    // Only userType is set here; the group and the stored key stay as they are.
    const int r = Random::Below(150);
    userType = r < 50 ? 7 : r < 100 ? 8 : 9;
}

int TargetPointStrategy::GetStepPoint() {
    switch (myGroup) {
        case TargetTestGroup::B:
            return 15;
        case TargetTestGroup::C:
            return 50;
        case TargetTestGroup::D:
            return 30;
        case TargetTestGroup::E:
            return 15;
        case TargetTestGroup::F:
            return 50;
        case TargetTestGroup::A2:
            return 30;
        case TargetTestGroup::B2:
            return 40;
        case TargetTestGroup::C2:
            return 50;
        default:
            return 30;
    }
}

TutorialStrategy& TutorialStrategy::Instance() {
    static TutorialStrategy instance;
    return instance;
}

// The value -2 means undecided, and any other value is left alone, so a player keeps his group. An
// installed version of 20099 is shut out with -1, while 20100 is drawn into 0 or 1.
void TutorialStrategy::Init() {
    ServiceRoles& roles = ServiceRoles::Current();
    if (roles.TutorialExperimentType() != -2) return;
    if (roles.InstalledVersionCode() < 20100) return roles.SetTutorialExperimentType(-1);
    const int type = Random::Below(2);
    roles.SetTutorialExperimentType(type);
    log::Info("TutorialExperimentType:{}", type == 0 ? "A" : "B");
}

bool TutorialStrategy::IsExperimentUser() {
    const int type = ServiceRoles::Current().TutorialExperimentType();
    return type == 0 || type == 1;
}

NewVersionStrategy& NewVersionStrategy::Instance() {
    static NewVersionStrategy instance;
    return instance;
}

// Creates the table without loading it; Restore does that. Without a data folder the bare file
// name is used.
PersistentPropData& NewVersionStrategy::File() {
    if (!propData) {
        DataFolder* folder = DataFolder::Current();
        const std::string path =
            folder ? folder->File("NewVersionStrategy.data").string() : "NewVersionStrategy.data";
        propData = std::make_unique<PersistentPropData>(path);
    }
    return *propData;
}

void NewVersionStrategy::Restore() {
    File().Restore();
}

void NewVersionStrategy::Save() {
    if (propData) propData->Save();
}

// Until File or Restore has made the table, this answers false, and the setter, Save and Clear do
// nothing.
bool NewVersionStrategy::GetRewardReceived() const {
    return propData && propData->GetBool("reward_received", false);
}

void NewVersionStrategy::SetRewardReceived() {
    if (propData) propData->Put("reward_received", true);
}

void NewVersionStrategy::Clear() {
    if (propData) propData->RemoveAll();
}

// Restore must run first, or a reward already received would not be seen.
bool NewVersionStrategy::RewardOnLaunch() const {
    const int installed = ServiceRoles::Current().InstalledVersionCode();
    log::Info("GameData.Instance.InstalledVersionCode:{}", installed);
    return installed <= 1 && !GetRewardReceived();
}

void NewVersionStrategy::Reset() {
    propData.reset();
}

void ResetCohortsForTests() {
    AdIntervalStrategy::Init_V28(false);
    AdIntervalStrategy::AdIntervalPointUser = false;
    GameThemeStrategy::isNewThemeUser = false;
    GameThemeStrategy::isTestGameThemeUser = false;
    GameThemeStrategy::isTestGameThemeLogUser = false;
    TargetPointStrategy::Init_V28(false);
    TestObj::TestMode = false;
    NewVersionStrategy::Instance().Reset();
}

}  // namespace pk
