/*
 * Declared errors add up across calls until the end-of-test reset zeroes the sum.
 */
#include "support/ExpectLog.h"

namespace pk::test {
namespace {
int expected = 0;
}

void ExpectErrors(int count) {
    expected += count;
}
int ExpectedErrors() {
    return expected;
}
void ResetExpectedErrors() {
    expected = 0;
}

}  // namespace pk::test
