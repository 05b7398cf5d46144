#pragma once
// A measuring viewer for the lesson's texts: each of the sixteen lesson texts in eight languages
// in turn, stepped with the arrow keys; it logs the text's preferred width and height in its
// widget and leaves the widget empty.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class Label;

class TestLanguageRichText : public Component {
  public:
    static constexpr std::array<std::string_view, 16> kKeys{
        "guide_rule_2",       "guide_rule_3",     "guide_rule_4",    "guide_rule_5",
        "guide_rule_5_order", "guide_rule_6",     "guide_rule_7",    "guide_rule_8",
        "guide_rule_9",       "guide_min_defend", "guide_rule_10",   "guide_rule_11",
        "guide_rule_12",      "guide_rule_13",    "guide_rule_13_1", "guide_rule_13_2"};
    // The order of the languages within each key.
    static constexpr std::array<std::string_view, 8> kLanguages{"en", "fr", "de", "es",
                                                                "pt", "it", "in", "hi"};

    struct Sample {
        std::string language;
        std::string text;
    };

    // Set by the layout.
    Weak<Label> text;

    // Reads the 128 texts from the localisation table's text; false when it is not one.
    bool Load(const std::string& tableText);
    const std::vector<Sample>& Samples() const { return ss_; }
    int Index() const { return i_; }
    // The sizes of the last text shown.
    float LastWidth() const { return lastWidth_; }
    float LastHeight() const { return lastHeight_; }

    void Next();
    void Previous();

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void Show();

    std::vector<Sample> ss_;
    int i_ = 0;
    float lastWidth_ = 0;
    float lastHeight_ = 0;
};

}  // namespace pk
