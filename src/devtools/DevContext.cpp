/*
 * Wires the developer panel's buttons to its actions, skipping those the layout left unset. The
 * two counter actions share a path: parse the input, store the number in GameData, then refresh
 * the card table if one is registered. Input that doesn't parse changes nothing.
 */
#include "devtools/DevContext.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "devtools/DevTable.h"
#include "foundation/GameData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace pk {

std::optional<int> DevContext::ParseCounter(std::string_view text) {
    bool negative = false;
    // The sign is cut off first, so "-12" is read as 12 and negated later, while "+-5" fails the
    // digit check and a lone sign counts as empty.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // Parsing in 64 bits lets -2147483648 through, whose magnitude doesn't fit an int; 2147483648
    // is refused by the range check, and longer numbers that overflow 64 bits by from_chars.
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

void DevContext::OnCreate() {
    if (switchBtn) switchBtn->onClick.Add([this] { Switch(); });
    if (gameSettleBtn) gameSettleBtn->onClick.Add([this] { Settle(); });
    // The lucky-deck button does nothing.
    if (setNoteBoardBtn) setNoteBoardBtn->onClick.Add([this] { SetNoteBoardCount(); });
    if (setUndoBtn) setUndoBtn->onClick.Add([this] { SetUndoCount(); });
}

void DevContext::Switch() {
    if (panelObj) panelObj->SetActive(!panelObj->ActiveSelf());
}

void DevContext::Settle() {
    if (DevTable* table = DevTable::Registered())
        table->SettleMatch();
    else
        log::Warn("[DevContext] no card table to settle a match on");
    // The panel is toggled even when there was no table to settle on.
    Switch();
}

void DevContext::SetNoteBoardCount() {
    const std::optional<int> value = ParseCounter(inputField ? inputField->Text() : std::string());
    if (!value) return;
    GameData& data = GameData::Instance();
    data.SetNoteBoardCount(*value);
    // The table gets the count read back from GameData, not the typed number.
    if (DevTable* table = DevTable::Registered()) table->RefreshNoteBoardCount(data.NoteBoardCount());
}

void DevContext::SetUndoCount() {
    const std::optional<int> value = ParseCounter(inputField ? inputField->Text() : std::string());
    if (!value) return;
    GameData& data = GameData::Instance();
    data.SetUndoItemCount(*value);
    if (DevTable* table = DevTable::Registered()) table->RefreshUndoCount(data.UndoItemCount());
}

}  // namespace pk
