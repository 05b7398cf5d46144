/*
 * Picks between two looks from the country code that AppContext holds. The code is checked against
 * a fixed list, and the two components ask once, as they are created: one picks a sprite for a
 * single image, the other switches two nodes. A later change of country does not alter what they
 * show.
 */
#include "home/dialogs/PigOrSheepUitls.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "foundation/AppContext.h"
#include "platform/ui/Image.h"

namespace pk {

namespace {

// Entries are lower case because IsSheepPlace lowers its input before an exact search. The array
// size has to grow with the list.
constexpr std::array<std::string_view, 57> kSheepPlace{
    "al", "dz", "af", "ae", "ye", "om", "az", "eg", "ps", "pk", "bh", "bj", "bf", "gm", "dj",
    "kg", "gn", "gw", "ga", "cm", "qa", "km", "kw", "lb", "ly", "mv", "my", "ml", "mr", "bd",
    "ma", "mz", "ne", "ng", "sl", "sn", "sa", "sd", "so", "tn", "tr", "bn", "ug", "sy", "iq",
    "ir", "id", "jo", "td", "tm", "kz", "uz", "sr", "ci", "gy", "tj", "tg"};

}  // namespace

bool PigOrSheepUitls::IsSheepPlace(const std::string& countryCode) {
    if (countryCode.size() != 2) return false;
    std::string lower;
    for (const char c : countryCode) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return std::find(kSheepPlace.begin(), kSheepPlace.end(), lower) != kSheepPlace.end();
}

bool PigOrSheepUitls::IsUseSheep() {
    return IsSheepPlace(AppContext::Instance().GetCountryCode());
}

void PigOrSheep::OnCreate() {
    GameBehaviour::OnCreate();
    if (image) image->SetSprite(PigOrSheepUitls::IsUseSheep() ? sheep : pig);
}

void PigOrSheep2::OnCreate() {
    GameBehaviour::OnCreate();
    // Asked once, so the two nodes get opposite states.
    const bool sheepLook = PigOrSheepUitls::IsUseSheep();
    SafeActive(sheepImage.Get(), sheepLook);
    SafeActive(pigImage.Get(), !sheepLook);
}

}  // namespace pk
