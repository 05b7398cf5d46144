#pragma once
// The nodes of the developer panels, built from the interface kit. Each builder puts its panel
// under `parent` and answers the panel's component with its fields bound.

#include <string>

namespace pk {

class ChatTest;
class ClickTest;
class DevContext;
class Node;
class SpadeTestUI;
class TestAn;
class TestGame;
class TestLanguage;
class TestLanguageRichText;

struct DevPanelsLayout {
    // The bots' overlay: four buttons down the left edge, the bots' hands along the top and the
    // bid log, hidden until asked for, in the middle.
    static SpadeTestUI& Overlay(Node& parent);
    // The launcher's panel in the middle of `parent`; its open button fills `openSlot`.
    static TestGame& Launcher(Node& parent, Node& openSlot);
    // The switch in the bottom-left corner and the panel above it, with a slot for the launcher's
    // open button ("panelObj/launcherSlot") and one for the language switcher ("panelObj/languageSlot").
    static DevContext& Context(Node& parent);
    // Centred in `slot`.
    static TestLanguage& LanguageSwitcher(Node& slot);
    // Reads the lesson texts from the localisation table's text.
    static TestLanguageRichText& RichTextViewer(Node& parent, const std::string& tableText);
    static TestAn& UnlockTrial(Node& parent);
    static ChatTest& ChatTrial(Node& parent);
    // A text with two links, whose clicks the trial logs.
    static ClickTest& LinkTrial(Node& parent);
};

}  // namespace pk
