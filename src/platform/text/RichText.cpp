/*
 * Turns tagged text into runs of one look, and runs into Pango markup. Parse first cleans the
 * bytes into valid UTF-8, then walks from one '<' to the next, handing the text before it to a
 * RunBuilder and then the tag, if it reads as one. The builder keeps the open tags as a list, and
 * a run's look is worked out from that list at the moment its text is added. ToMarkup works from
 * the runs alone, so tags that were understood are gone by then and any '<' still there is escaped
 * as text.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace pk {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct OpenTag {
    TagKind kind;
    Color color;
    float size = 0;
};

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0;
};

// Setting bit 0x20 lowers a letter: 'B' is 0x42 and becomes 0x62, 'b'. Other characters can be
// folded together too, but not onto a letter, and the names asked for here are all letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

// The value of an attribute: bare, or wrapped in matching single or double quotes.
std::optional<std::string_view> Unquote(std::string_view value) {
    if (value.empty()) return std::nullopt;
    const char first = value.front();
    if (first != '\'' && first != '"') return value;
    if (value.size() < 2 || value.back() != first) return std::nullopt;
    return value.substr(1, value.size() - 2);
}

bool IsHexColor(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return false;
    if (value.front() != '#') return false;
    return std::all_of(value.begin() + 1, value.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value has to be used up: "12px" stops after 12 and is refused.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // Written as !(size > 0) so that NaN, which from_chars can read, is refused too; infinity
    // fails the upper limit.
    if (!(size > 0) || size > RichText::kMaxTagSize) return std::nullopt;
    return size;
}

std::optional<Tag> ParseAttributeTag(std::string_view name, std::string_view rawValue) {
    auto value = Unquote(rawValue);
    if (!value) return std::nullopt;
    if (EqualsIgnoreCase(name, "color")) {
        if (!IsHexColor(*value)) return std::nullopt;
        return Tag{TagKind::Color, false, Color::FromHex(*value)};
    }
    if (EqualsIgnoreCase(name, "size")) {
        auto size = ParseSize(*value);
        if (!size) return std::nullopt;
        return Tag{TagKind::Size, false, {}, *size};
    }
    return std::nullopt;
}

std::optional<TagKind> KindByName(std::string_view name) {
    if (EqualsIgnoreCase(name, "b")) return TagKind::Bold;
    if (EqualsIgnoreCase(name, "i")) return TagKind::Italic;
    if (EqualsIgnoreCase(name, "color")) return TagKind::Color;
    if (EqualsIgnoreCase(name, "size")) return TagKind::Size;
    return std::nullopt;
}

// `body` is what stands between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
    if (!body.empty() && body.front() == '/') {
        auto kind = KindByName(body.substr(1));
        if (!kind) return std::nullopt;
        return Tag{*kind, true};
    }
    const auto equals = body.find('=');
    if (equals == std::string_view::npos) {
        auto kind = KindByName(body);
        // An unknown name gives an empty optional, which is unequal to both kinds, so it is
        // refused along with a color or size that has no value.
        if (kind != TagKind::Bold && kind != TagKind::Italic) return std::nullopt;
        return Tag{*kind};
    }
    return ParseAttributeTag(body.substr(0, equals), body.substr(equals + 1));
}

class RunBuilder {
  public:
    void Append(std::string_view text) {
        if (text.empty()) return;
        TextRun look = CurrentLook();
        // Neighbouring pieces of one look become one run, so a '<' that proved to be text does not
        // split it.
        if (!runs_.empty() && runs_.back().SameLook(look)) {
            runs_.back().text += text;
            return;
        }
        look.text = std::string(text);
        runs_.push_back(std::move(look));
    }
    // False when a closing tag has nothing to close: the tag is then text.
    bool Apply(const Tag& tag) {
        if (!tag.closing) {
            open_.push_back({tag.kind, tag.color, tag.size});
            return true;
        }
        // Closes the latest open tag of that kind even when others were opened after it: with b
        // and then i open, closing b leaves i in force.
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            if (it->kind == tag.kind) {
                // A reverse iterator's base() points to the element after it, so one more step is
                // needed to reach the tag itself.
                open_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    std::vector<TextRun> Take() { return std::move(runs_); }

  private:
    TextRun CurrentLook() const {
        TextRun look;
        // Later tags overwrite earlier ones, so the innermost color or size wins, and the outer
        // one returns when it is closed.
        for (const OpenTag& tag : open_) {
            switch (tag.kind) {
                case TagKind::Bold:
                    look.bold = true;
                    break;
                case TagKind::Italic:
                    look.italic = true;
                    break;
                case TagKind::Color:
                    look.color = tag.color;
                    break;
                case TagKind::Size:
                    look.size = tag.size;
                    break;
            }
        }
        return look;
    }

    std::vector<OpenTag> open_;
    std::vector<TextRun> runs_;
};

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Decodes one code point at `at`; none for a broken sequence (then one byte is skipped).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Length 0 means a stray continuation byte or an impossible lead. `at` moves by only one byte,
    // here and in the failures below, so that a good character right after the break is still
    // read.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return std::nullopt;
    }
    // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F and leaves 2; the two
    // steps below make 0x82 and then 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = code < kSmallest[length];
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) {
        ++at;
        return std::nullopt;
    }
    at += length;
    return code;
}

}  // namespace

std::string RichText::Sanitize(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        auto code = DecodeUtf8(utf8, at);
        if (!code) {
            AppendUtf8(out, 0xFFFD);
            continue;
        }
        const bool control = *code < 0x20 || *code == 0x7F;
        if (control && *code != '\n' && *code != '\t') continue;
        AppendUtf8(out, *code);
    }
    return out;
}

std::vector<TextRun> RichText::Parse(std::string_view utf8, bool rich) {
    const std::string clean = Sanitize(utf8);
    const std::string_view text = clean;
    RunBuilder builder;
    if (!rich) {
        builder.Append(text);
        return builder.Take();
    }
    std::size_t plainStart = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const auto close = text.find('>', at + 1);
        // Without a '>' ahead no later '<' can start a tag either, so the rest is plain.
        if (close == std::string_view::npos) break;
        const auto nextOpen = text.find('<', at + 1);
        std::optional<Tag> tag;
        // Another '<' before the '>' means this one is text. In "1<2 <b>x" the first '<' finds its
        // '>' at 6 but the next '<' at 4, so it stays as text and the search goes on from 2.
        if (nextOpen == std::string_view::npos || nextOpen > close)
            tag = ParseTag(text.substr(at + 1, close - at - 1));
        // Has to come before Apply, because this text still has the look from before the tag.
        builder.Append(text.substr(plainStart, at - plainStart));
        if (tag && builder.Apply(*tag)) {
            at = plainStart = close + 1;
        } else {
            plainStart = at;
            ++at;
        }
    }
    builder.Append(text.substr(plainStart));
    return builder.Take();
}

std::string RichText::PlainText(const std::vector<TextRun>& runs) {
    std::string plain;
    for (const TextRun& run : runs) plain += run.text;
    return plain;
}

std::string RichText::EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each character is looked at once, so the '&' of a new entity is not escaped again; running
    // the result through a second time would do that.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string RichText::ToMarkup(const std::vector<TextRun>& runs, float pixelsPerUnit) {
    std::string markup;
    for (const TextRun& run : runs) {
        std::string attributes;
        if (run.color) {
            // Clamped to 0..1 first so that each channel fits two digits: 0.5 gives 127.5, rounded
            // to 128, which is 80 in hex.
            const auto channel = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255)); };
            attributes += fmt::format(" foreground=\"#{:02X}{:02X}{:02X}\"", channel(run.color->r),
                                      channel(run.color->g), channel(run.color->b));
            // Pango reads alpha from 1 to 65536; 1 is as good as invisible.
            attributes +=
                fmt::format(" alpha=\"{}\"", std::max(1L, std::lround(Clamp01(run.color->a) * 65535)));
        }
        // A size of 24 at 2 pixels per unit gives 24 * 2 * 1024 = 49152.
        if (run.size) {
            // Pango's unit is 1/1024 point; the contexts here map one point to one pixel.
            const long size = std::max(1L, std::lround(*run.size * pixelsPerUnit * 1024));
            attributes += fmt::format(" size=\"{}\"", size);
        }
        if (run.bold) attributes += " weight=\"bold\"";
        if (run.italic) attributes += " style=\"italic\"";
        const std::string escaped = EscapeMarkup(run.text);
        if (attributes.empty())
            markup += escaped;
        else
            markup += fmt::format("<span{}>{}</span>", attributes, escaped);
    }
    return markup;
}

}  // namespace pk
