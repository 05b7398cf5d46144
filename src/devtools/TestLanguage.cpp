/*
 * Wires two arrows to an index into kLanguages and passes the chosen code to the GameContext. In
 * test mode creation already applies the first entry, "en".
 */
#include "devtools/TestLanguage.h"

#include <string>

#include "devtools/TestGame.h"
#include "foundation/GameContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

void TestLanguage::OnCreate() {
    const GameContext* context = GameContext::Instance();
    if (!context || !context->isTest) return;
    if (languageLeft) languageLeft->onClick.Add([this] { Step(-1); });
    if (languageRight) languageRight->onClick.Add([this] { Step(1); });
    Apply();
}

void TestLanguage::Step(int step) {
    // Wraps at both ends: a step left from "en" (index 0) gives index 7, "pt".
    languageIndex_ = TestGame::Mod(languageIndex_ + step, static_cast<int>(kLanguages.size()));
    Apply();
}

void TestLanguage::Apply() {
    const std::string code(kLanguages[languageIndex_]);
    if (languageText) languageText->SetText(code);
    if (GameContext* context = GameContext::Instance()) context->UpdateToLanguage(code);
}

}  // namespace pk
