#pragma once
// The developer's language switcher: two arrows step through eight of the game's languages and
// apply each at once. It acts only in test mode.

#include <array>
#include <string_view>

#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class Button;
class Label;

class TestLanguage : public Component {
  public:
    static constexpr std::array<std::string_view, 8> kLanguages{"en", "de", "es", "fr",
                                                                "hi", "in", "it", "pt"};

    // Set by the layout.
    Weak<Button> languageLeft, languageRight;
    Weak<Label> languageText;

    int LanguageIndex() const { return languageIndex_; }
    void Step(int step);

  protected:
    void OnCreate() override;

  private:
    void Apply();
    int languageIndex_ = 0;
};

}  // namespace pk
