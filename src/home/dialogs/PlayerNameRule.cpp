/*
 * Turns typed text into a storable name and stores it. Clean trims, filters and shortens the text
 * without touching any state; Submit builds on it, then writes GameData and raises the event, or
 * shows a notice and keeps the old name.
 */
#include "home/dialogs/PlayerNameRule.h"

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "foundation/base/GameBehaviour.h"

namespace pk {

namespace {

constexpr float kNoticeSeconds = 2;

// In UTF-8, bytes after the first of a character have the top bits 10, that is 0x80 to 0xBF.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Splits UTF-8 into code points; a broken sequence drops its stray bytes.
std::string KeepPrintable(const std::string& text, std::size_t limit, bool& cut) {
    std::string kept;
    std::size_t count = 0;
    cut = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The first byte gives the character's length in bytes; 0 marks a continuation byte with
        // no lead before it, which is skipped.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        bool whole = true;
        for (std::size_t k = 1; k < length; ++k) whole = whole && IsContinuation(text[i + k]);
        if (!whole) {
            // Skips just the lead byte, so a good character after it survives: E2 41 loses E2 and
            // keeps "A".
            ++i;
            continue;
        }
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        if (!control) {
            // Tested only when a further printable character turns up, so exactly 16 characters do
            // not count as cut.
            if (count == limit) {
                cut = true;
                break;
            }
            kept.append(text, i, length);
            ++count;
        }
        i += length;
    }
    return kept;
}

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<std::string> PlayerNameRule::Clean(const std::string& typed) {
    bool cut = false;
    // Trimming first keeps leading spaces from using up the limit; trimming again removes spaces
    // laid bare by the cut or by dropped control characters.
    std::string name = TrimSpaces(KeepPrintable(TrimSpaces(typed), kMaxLength, cut));
    if (name.empty()) return std::nullopt;
    return name;
}

std::string PlayerNameRule::Submit(const std::string& typed) {
    GameData& data = GameData::Instance();
    const std::optional<std::string> name = Clean(typed);
    if (!name) {
        GameBehaviour::LanToast("toast_name_empty", kNoticeSeconds);
        return data.PlayerName();
    }
    bool cut = false;
    // Clean does not report a cut, so the filter runs again just for that flag.
    KeepPrintable(TrimSpaces(typed), kMaxLength, cut);
    if (cut)
        GameBehaviour::Toast(GameBehaviour::LanFormat("toast_name_too_long", kMaxLength), kNoticeSeconds);
    // Stored before the event, as listeners read the new name from GameData.
    data.SetPlayerName(*name);
    EventBusEx::Instance().Dispatch(PlayerNameChangeEvt{});
    return *name;
}

}  // namespace pk
