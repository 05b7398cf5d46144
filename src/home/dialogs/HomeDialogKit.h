#pragma once
// The parts that the home screen's dialogs share: a full-screen root carrying the dialog, its
// framed panel with a title and a close button, and texts bound to a key.

#include <memory>
#include <string>

#include "foundation/kit/Kit.h"

namespace pk {

class BaseDialog;
class Button;
class CoinCountView;
class InputField;
class Label;

// The nodes of a balance bar, by the names its dialog's own code knows them.
struct BalanceBarNames {
    const char* panel = "topBar";
    const char* coin = "topBarCoin";
    const char* count = "coinNums";
};

class HomeDialogKit {
  public:
    // The dialog's root node, named after its class, filling the dialog host.
    static std::unique_ptr<Node> Root(const std::string& className);
    // The framed panel, centred, with its title at the top; answers the panel's node.
    static Node& Frame(Node& root, Vec2 size, const std::string& titleKey);
    // The close button in the panel's top right corner, wired as the dialog's default close.
    static Button& CloseButton(Node& frame, BaseDialog& dialog);
    // A text that shows `key` and follows a switch of language.
    static Label& KeyText(Node& parent, std::string name, TextRole role, const std::string& key, Vec2 size,
                          TextAlign align = TextAlign::Center);
    // A one-line text field on an inset panel; what is typed shows as plain text, with `hintKey`
    // shown while it is empty.
    static InputField& TextField(Node& parent, std::string name, Vec2 size, const std::string& hintKey);
    // +1, or -1 in a right-to-left language: multiplies an x that is on the reading start's side.
    static float Mirror();
    // The alignment of a text at the reading start: left, or right in a right-to-left language.
    static TextAlign Start(bool upper = false);
    // The alignment of a text at the reading end: right, or left in a right-to-left language.
    static TextAlign End();
    // The alignment of a number at the reading end, which has no direction of its own.
    static TextAlign NumberEnd();
    // Gives a kit button's caption a key to follow.
    static void Localise(KitButton& button, const std::string& key);
    // Lets a text shrink, down to the smallest readable size, when it does not fit.
    static void ShrinkToFit(Label& label);
    // The balance that a reward dialog's coins fly into: an inset panel at the top right, `offset`
    // from the corner, with a coin and the count. The counter is a component of the panel.
    static CoinCountView& BalanceBar(Node& root, Vec2 size, Vec2 offset, const BalanceBarNames& names = {});

    // A reward's two ways to take it: collect, and collect twice for a video.
    struct CollectRow {
        Node& row;
        KitButton collect;
        KitButton twice;
    };
    // The row, `width` wide and `y` below the frame's centre, with buttons of `button` size named
    // and captioned as given; the video button carries the video icon.
    static CollectRow MakeCollectRow(Node& frame, float width, float y, Vec2 button, std::string collectName,
                                     const std::string& collectKey, std::string twiceName,
                                     const std::string& twiceKey);
};

}  // namespace pk
