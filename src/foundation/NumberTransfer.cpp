/*
 * Shortens a number by integer division, which rounds down: 12999 becomes 12K and 1999999 becomes
 * 1M.
 */
#include "foundation/NumberTransfer.h"

#include <fmt/format.h>

namespace pk {

std::string NumberTransfer::TransferToString(std::int64_t number) {
    if (number < 10'000) return fmt::format("{}", number);
    if (number < 1'000'000) return fmt::format("{}K", number / 1'000);
    return fmt::format("{}M", number / 1'000'000);
}

}  // namespace pk
