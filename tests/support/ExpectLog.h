#pragma once
// Lets a test declare the errors that it provokes on purpose.

namespace pk::test {

// The next `count` errors logged by this test are expected.
void ExpectErrors(int count);
int ExpectedErrors();
void ResetExpectedErrors();

}  // namespace pk::test
