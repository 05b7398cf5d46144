#pragma once
// A line of rich text with clickable links: "Read the <link=rules>rules</link> first." Each plain
// stretch and each link is a label of its own, set one after the other and onto a new line where
// the width runs out; a link is drawn in gold and reports its id and name when clicked.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/KitStyle.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace pk {

class InlineLinkText : public Component {
  public:
    struct Link {
        std::string id;
        std::string name;
    };
    struct Segment {
        std::string text;  // may hold the other rich-text tags
        std::optional<std::string> linkId;
        bool operator==(const Segment&) const = default;
    };

    TextRole role = TextRole::Body;
    Signal<const Link&> onLinkClicked;

    // "<link=ID>" or "<link=\"ID\">" up to "</link>"; a link tag that is broken or never closed
    // stays as text.
    static std::vector<Segment> Parse(std::string_view text);

    // Lays the text out afresh under the node, within the node's width.
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace pk
