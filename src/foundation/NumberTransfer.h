#pragma once
// Short coin labels: 9999, 12K, 3M.

#include <cstdint>
#include <string>

namespace pk {

class NumberTransfer {
  public:
    static std::string TransferToString(std::int64_t number);
};

}  // namespace pk
