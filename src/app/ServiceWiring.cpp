/*
 * Fills the hooks through which the game's start-up, splash and profile use the device services.
 * The adapters here translate calls one way: events go out to the analytics reporter, the services
 * read profile and context through a roles object, and banner questions go to the ad policy.
 * Installing only stores objects and callbacks, apart from resetting the new-version strategy; the
 * callbacks look up their service when they run, not when they are stored.
 */
#include "app/ServiceWiring.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/GameSetup.h"
#include "app/SplashScene.h"
#include "foundation/AnalyticsSink.h"
#include "foundation/AppContext.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/text/LanguageLocalLization.h"
#include "foundation/widgets/GameToast.h"
#include "platform/core/Locale.h"
#include "services/AdManager.h"
#include "services/AdStrategy.h"
#include "services/AnalyticsReporter.h"
#include "services/ExperimentCohorts.h"
#include "services/NetworkProbe.h"
#include "services/ServiceRoles.h"
#include "table_views/CardLook.h"
#include "table_views/IBannerAds.h"

namespace pk {
namespace {

// The foundation's events reach the reporter as its flat list of names and values.
class ReporterSink : public AnalyticsSink {
  public:
    void SendEvent(const std::string& name, const AnalyticsParams& params) override {
        // Names and values alternate: the parameters level = 3 and mode = "a" become four entries,
        // "level", 3, "mode", "a". That is why room for twice the parameter count is reserved.
        std::vector<EventValue> flat;
        flat.reserve(params.size() * 2);
        for (const auto& [key, value] : params) {
            flat.emplace_back(key);
            // The visit unpacks whichever type the parameter holds, so the entry is built from
            // that type and a number stays a number.
            std::visit([&](const auto& v) { flat.emplace_back(v); }, value);
        }
        AnalyticsReporter::Send(name, flat);
    }
};

std::string Lower(std::string text) {
    // The character is taken as unsigned because `std::tolower` is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What the services read of the profile and the context.
class GameServiceRoles : public ServiceRoles {
  public:
    bool NoInterAdNextTime() override { return GameData::Instance().NoInterAdNextTime; }
    void SetNoInterAdNextTime(bool value) override { GameData::Instance().NoInterAdNextTime = value; }
    // Without a context the mark is dropped, and nothing remembers it for a context that comes
    // later.
    void MarkAdClose() override {
        if (GameContext* context = GameContext::Instance()) context->adClose = true;
    }
    void ClearAdClose() override {
        if (GameContext* context = GameContext::Instance()) context->adClose = false;
    }
    void SetAWeekNoAd() override { GameData::Instance().SetAWeekNoAd(); }
    int TutorialExperimentType() override {
        // The services see the experiment group as a plain int, and the setter casts it back
        // without a range check, so callers must pass a value of the enum.
        return static_cast<int>(GameData::Instance().TutorialExperimentType());
    }
    void SetTutorialExperimentType(int type) override {
        GameData::Instance().SetTutorialExperimentType(static_cast<GameData::TutorialExperimentEnum>(type));
    }
    int InstalledVersionCode() override { return GameData::Instance().InstalledVersionCode(); }
    std::string CountryCode() override { return Lower(AppContext::Instance().GetCountryCode()); }
    std::string DeviceLanguage() override { return Lower(Locale::Current().language); }
    std::string Text(const std::string& key) override { return GameContext::Language()[key]; }
    void Toast(const std::string& text, float seconds) override {
        if (GameToast* toast = GameContextLinks::Toast()) toast->ShowMsg(text, seconds);
    }
};

// The table's score dialog asks the ad policy about the bottom banner.
class PolicyBanner : public IBannerAds {
  public:
    void ShowBanner(bool show) override { AdStrategy::Instance().ShowBanner(show); }
    bool DisplayAd() override { return AdStrategy::Instance().DisplayAd(); }
    bool IsBannerLoaded() override { return AdStrategy::Instance().IsBannerLoaded(); }
    float GetSuggestBannerAdHeight() override {
        return static_cast<float>(AdStrategy::Instance().GetSuggestBannerAdHeight());
    }
};

// Registered by plain pointer, so these two need static lifetime; the roles object is handed over
// as a shared pointer instead.
ReporterSink reporterSink;
PolicyBanner policyBanner;

}  // namespace

void ServiceWiring::Install(GameContext& context) {
    // A sink already in place (a test's recorder) is kept.
    if (!AnalyticsSink::Current()) AnalyticsSink::Set(&reporterSink);
    ServiceRoles::Set(std::make_shared<GameServiceRoles>());
    IBannerAds::SetInstance(&policyBanner);
    GameSetup::bindAdPolicy = [](GameContext& ctx) {
        // Taken from the node of the context that is passed in, so the ad manager must already be
        // a component there when this hook runs.
        AdStrategy::Instance().SetQvAdManager(ctx.GetNode().GetComponent<AdManager>());
        AdStrategy::Instance().SetHostCtx(&ctx);
    };
    // Order matters: the last entry copies `isNewThemeUser`, so it stands behind the
    // `GameThemeStrategy` entry and sees that cohort's result when the list is run from front to
    // back.
    GameSetup::cohorts = {&TargetPointStrategy::Init_V28, &AdIntervalStrategy::Init_V28,
                          &NewAdIntervalStrategy::Init_V28, &GameThemeStrategy::Init_V28,
                          // The card views' size follows the card-theme cohort.
                          [](bool) { CardLook::newTheme = GameThemeStrategy::isNewThemeUser; }};
    SplashScene::pingReachableHost = [] {
        if (NetworkProbe* probe = NetworkProbe::Instance()) {
            probe->NetworkConnect();
            probe->PingReachableHost();
        }
    };
    // Each start reads the file of its own data folder.
    NewVersionStrategy::Instance().Reset();
    context.propertyFiles.push_back(&NewVersionStrategy::Instance().File());
}

}  // namespace pk
