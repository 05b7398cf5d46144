#pragma once
// The experiment cohorts, decided in code at start-up from the player's country (or language) and
// a random draw, and kept in the key-value store so that a player keeps his cohort across
// launches. Only two results reach the game: the interval between interstitials (15 s for all)
// and the new theme (for all once initialised). The logging hooks do nothing. Main thread only;
// the hooks that ad events call touch no state.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace pk {

class PersistentPropData;

// Marks a test build when a developer places it in a scene; the cohorts then use their test lists.
class TestObj : public Component {
  public:
    static inline bool TestMode = false;

  protected:
    void OnCreate() override;
};

// The logging hooks that the round end, the match end and the ad events call; they do nothing.
struct CohortLogHooks {
    static void LogRoundState() {}
    static void LogGameState() {}
    static void LogInterPlay() {}
    static void LogBannerShow() {}
    static void LogVideoShow() {}
};

class AdIntervalStrategy : public CohortLogHooks {
  public:
    enum class AdIntervalTestGroup { A = 1, B, C, D };
    static inline bool AdIntervalPointUser = false;
    static inline int AdIntervalGroupIndex = 0;

    static void Init_V28(bool isNewUser);
    static int GetAdInterval();
    static void InitUserType();
    static int UserType() { return userType; }

  private:
    static inline int userType = 0;
    static inline AdIntervalTestGroup myGroup = AdIntervalTestGroup::A;
};

class NewAdIntervalStrategy : public CohortLogHooks {
  public:
    static constexpr const char* AdIntervalUserType_Key = "NewAdIntervalUserType_Tessolt";
    static void Init_V28(bool isNewUser);
    static int GetAdInterval() { return 15; }
    static int UserType() { return userType; }
    static bool IsPointUser() { return AdIntervalPointUser; }
    static std::string UserGroupString();

  private:
    static inline bool AdIntervalPointUser = false;
    static inline int userType = 0;
};

class GameThemeStrategy : public CohortLogHooks {
  public:
    static constexpr const char* GameThemeUserType_Key = "GameThemeUserType_Tessolt";
    static constexpr const char* GameThemeUserLogType_Key = "GameThemeUserLogType_Tessolt";
    static inline bool isTestGameThemeUser = false;
    static inline bool isNewThemeUser = false;
    static inline bool isTestGameThemeLogUser = false;
    static inline bool isNewThemeLogUser = false;

    static void Init_V28(bool isNewUser);
    static int UserType() { return userType; }
    static int UserLogType() { return userLogType; }
    static std::string UserGroupString();

  private:
    static void InitNewThemeUserType();
    static void InitIndiaOldUser();
    static inline int userType = 0;
    static inline int userLogType = 0;
};

class TargetPointStrategy : public CohortLogHooks {
  public:
    enum class TargetTestGroup { A = 1, B, C, D, E, F, A2, B2, C2 };
    static constexpr const char* TestTargetPointUserType_Key = "TestTargetPointUserType_Tessolt";
    static inline int targetGroupIndex = 0;

    static void Init_V28(bool isNewUser);
    static void Init(bool isNewUser);
    static void InitUserType_V27();
    static int GetStepPoint();
    static int UserType() { return userType; }

  private:
    static int InitUserType(bool isNewUser);
    static void Derive();
    static inline bool isTestTargetPointUser = false;
    static inline int userType = 0;
    static inline TargetTestGroup myGroup = TargetTestGroup::A;
};

class TutorialStrategy {
  public:
    static TutorialStrategy& Instance();
    void Init();
    bool IsExperimentUser();
};

class NewVersionStrategy {
  public:
    static NewVersionStrategy& Instance();
    // The property file in the data folder, made on first use; the application context restores
    // and saves it with its other files.
    PersistentPropData& File();
    void Restore();
    void Save();
    bool GetRewardReceived() const;
    void SetRewardReceived();
    void Clear();
    bool RewardOnLaunch() const;
    // Forgets the table (tests).
    void Reset();

  private:
    std::unique_ptr<PersistentPropData> propData;
};

// All cohort state back to its start values (tests).
void ResetCohortsForTests();

}  // namespace pk
