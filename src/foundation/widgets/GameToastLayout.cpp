// The toast's nodes: a dark rounded pill near the bottom of the screen with one line of text.
#include "foundation/kit/Kit.h"
#include "foundation/widgets/GameToast.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

GameToast& GameToast::Create(Node& canvas) {
    Node& host = Kit::Fill(canvas, "GameToast");
    GameToast& toast = host.AddComponent<GameToast>();
    Image& background = Kit::Panel(host, "msgObj", {960, 104}, PanelKind::Inset);
    Node& msg = background.GetNode();
    Kit::Place(msg, anchor::Bottom, {0, 120}, {960, 104});
    background.raycastTarget = false;
    Label& text = Kit::Text(msg, "msgTxt", TextRole::Body, "", {896, 72});
    text.GetNode().SetAnchoredPosition({0, 0});
    msg.SetActive(false);
    toast.msgObj.Reset(&msg);
    toast.msgTxt.Reset(&text);
    return toast;
}

}  // namespace pk
