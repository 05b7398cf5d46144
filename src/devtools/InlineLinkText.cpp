/*
 * Splits a text into plain and link segments, then lays each segment out as a label of its own,
 * flowing from left to right and wrapping at the node's width. Parse works on the string alone;
 * SetText uses it, replaces the node's children and gives each link label a button that reports
 * through onLinkClicked.
 */
#include "devtools/InlineLinkText.h"

#include <algorithm>

#include "foundation/kit/Kit.h"
#include "platform/scene/Node.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

constexpr std::string_view kOpen = "<link=";
constexpr std::string_view kClose = "</link>";

std::string Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

void AppendText(std::vector<InlineLinkText::Segment>& segments, std::string_view text) {
    if (text.empty()) return;
    if (!segments.empty() && !segments.back().linkId)
        segments.back().text += text;
    else
        segments.push_back({std::string(text), std::nullopt});
}

}  // namespace

std::vector<InlineLinkText::Segment> InlineLinkText::Parse(std::string_view text) {
    std::vector<Segment> segments;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find(kOpen, at);
        if (open == std::string_view::npos) break;
        const std::size_t tagEnd = text.find('>', open + kOpen.size());
        const std::size_t close = tagEnd == std::string_view::npos ? tagEnd : text.find(kClose, tagEnd + 1);
        const std::string id = tagEnd == std::string_view::npos
                                   ? ""
                                   : Unquoted(text.substr(open + kOpen.size(), tagEnd - open - kOpen.size()));
        // A broken tag is text: the scan steps past the `<link=` alone and looks again from there.
        // For `a <link=x>b` the first pass appends `a <link=`, the rest follows after the loop,
        // and AppendText joins both into one plain segment.
        if (close == std::string_view::npos || id.empty()) {
            AppendText(segments, text.substr(at, open + kOpen.size() - at));
            at = open + kOpen.size();
            continue;
        }
        AppendText(segments, text.substr(at, open - at));
        segments.push_back({std::string(text.substr(tagEnd + 1, close - tagEnd - 1)), id});
        at = close + kClose.size();
    }
    AppendText(segments, text.substr(std::min(at, text.size())));
    return segments;
}

void InlineLinkText::SetText(const std::string& text) {
    text_ = text;
    Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) node.Child(i).Destroy();
    const float width = node.Size().x;
    float x = 0, y = 0, lineHeight = 0;
    int index = 0;
    for (const Segment& segment : Parse(text)) {
        Label& label = Kit::Text(node, "segment" + std::to_string(index++), role, segment.text, {0, 0},
                                 TextAlign::UpperLeft);
        const Vec2 size{label.PreferredWidth(), label.PreferredHeight()};
        // A segment moves to a new line whole and is not split: at width 904, one of 250 starting
        // at x = 700 would reach 950, so it wraps. At x = 0 it stays, even when too wide, as a new
        // line wouldn't help.
        if (x > 0 && x + size.x > width) {
            x = 0;
            y -= lineHeight;
            lineHeight = 0;
        }
        Kit::Place(label.GetNode(), anchor::TopLeft, {x, y}, size);
        x += size.x;
        lineHeight = std::max(lineHeight, size.y);
        if (!segment.linkId) continue;
        label.SetTint(KitStyle::Main().Named("textGold"));
        label.raycastTarget = true;
        Button& button = label.GetNode().AddComponent<Button>();
        // Captured by value below, since the segments are gone once SetText returns.
        const Link link{*segment.linkId, RichText::PlainText(RichText::Parse(segment.text, true))};
        button.onClick.Add([this, link] { onLinkClicked.Invoke(link); });
    }
}

}  // namespace pk
