#pragma once
// The nodes of the developer panels, built from the interface kit. Each builder puts its panel
// under `parent` and answers the panel's component with its fields bound.

#include <string>

namespace pk {

class ChatTest;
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
    // The launcher's open button at `openAt` (bottom-left anchored) and its panel in the middle.
    static TestGame& Launcher(Node& parent, float openAt);
    static DevContext& Context(Node& parent, float switchAt);
    static TestLanguage& LanguageSwitcher(Node& parent, float leftAt);
    // Reads the lesson texts from the localisation table's text.
    static TestLanguageRichText& RichTextViewer(Node& parent, const std::string& tableText);
    static TestAn& UnlockTrial(Node& parent);
    static ChatTest& ChatTrial(Node& parent);
};

}  // namespace pk
