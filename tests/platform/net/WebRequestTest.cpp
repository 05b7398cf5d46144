/*
 * Runs web requests against a loopback server owned by the fixture, so each test can count what
 * reached the server as well as what came back. The answer travels in two steps: the request
 * finishes and is done, then its completion waits in the main-thread queue until the test drains
 * it. Most tests therefore send, drain until the completion has left its mark in a local variable,
 * and then check it. The timeout, cancel and empty address tests look at the gap between these two
 * steps.
 */
#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Drain.h"
#include "platform/net/LoopbackServer.h"

namespace pk {
namespace {

using namespace std::chrono_literals;

class ThreadsWebRequest : public testing::Test {
  protected:
    void SetUp() override {
        // The queue is emptied and this thread made the main one before a request exists, because
        // SendAndWait expects its completion to find MainThread::IsCurrent() true.
        MainThread::Clear();
        MainThread::BindToCurrentThread();
    }
    void TearDown() override {
        // Requests are shut down before the queue is cleared, so a completion they queue until
        // then is dropped too. The completions capture locals of the test by reference and must
        // not run in a later one.
        WebRequest::Shutdown();
        MainThread::Clear();
    }

    // Sends and drains until the completion has run on the main thread.
    WebResponse SendAndWait(const std::shared_ptr<WebRequest>& request) {
        std::optional<WebResponse> got;
        bool onMain = false;
        request->Send([&](const WebResponse& response) {
            onMain = MainThread::IsCurrent();
            got = response;
        });
        EXPECT_TRUE(test::DrainUntil([&] { return got.has_value(); }));
        EXPECT_TRUE(onMain);
        // If the wait ran out, a default response lets the caller's own expectations go on, where
        // reading the empty optional would throw.
        return got.value_or(WebResponse{});
    }

    test::LoopbackServer server;
};

TEST_F(ThreadsWebRequest, GetBringsBackTheBody) {
    auto request = WebRequest::Get(server.Url("/hello"));
    const WebResponse response = SendAndWait(request);
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hi");
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Response().body, "hi");
}

TEST_F(ThreadsWebRequest, PostSendsItsBodyAndHeaders) {
    auto request = WebRequest::Post(server.Url("/echo"), "{\"coins\":5}");
    request->SetHeader("X-Test", "seat 2");
    const WebResponse response = SendAndWait(request);
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.body, "POST|seat 2|{\"coins\":5}");
}

TEST_F(ThreadsWebRequest, AnErrorStatusIsAFailureWithItsBody) {
    const WebResponse response = SendAndWait(WebRequest::Get(server.Url("/missing")));
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.error, "HTTP status 404");
}

TEST_F(ThreadsWebRequest, ASlowAnswerRunsOutOfTimeWithoutHoldingTheFrame) {
    auto request = WebRequest::Get(server.Url("/slow"));
    // The limit of 0.3 seconds lies well below the 1500 ms wait further down, so it is the request
    // that gives up and not the test.
    request->SetTimeLimit(0.3);
    const auto start = std::chrono::steady_clock::now();
    std::optional<WebResponse> got;
    request->Send([&](const WebResponse& response) { got = response; });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms) << "Send must not wait for the answer";
    ASSERT_TRUE(test::DrainUntil([&] { return got.has_value(); }, 1500ms));
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->status, 0);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(got->error.find("imed out"), std::string::npos) << got->error;
}

TEST_F(ThreadsWebRequest, AnEmptyAddressFailsAtOnceWithoutARequest) {
    auto request = WebRequest::Get("");
    int calls = 0;
    WebResponse seen;
    request->Send([&](const WebResponse& response) {
        ++calls;
        seen = response;
    });
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(calls, 0) << "the completion still waits for the main-thread queue";
    MainThread::Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seen.ok);
    EXPECT_EQ(seen.error, "no address");
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(ThreadsWebRequest, ACancelledRequestNeverCompletes) {
    auto request = WebRequest::Get(server.Url("/slow"));
    bool called = false;
    request->Send([&](const WebResponse&) { called = true; });
    // Waiting for the server's count makes sure that the cancel meets a request already under way,
    // not one that has yet to leave.
    ASSERT_TRUE(test::DrainUntil([&] { return server.Requests() == 1; }));
    request->Cancel();
    EXPECT_TRUE(request->IsCancelled());
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Response().error, "cancelled");
    // The condition never holds, so this keeps draining for the whole 300 ms and gives an unwanted
    // completion time to show itself.
    test::DrainUntil([] { return false; }, 300ms);
    EXPECT_FALSE(called);
}

TEST_F(ThreadsWebRequest, ACancelAfterTheAnswerArrivedStillSuppressesTheCompletion) {
    auto request = WebRequest::Get(server.Url("/hello"));
    bool called = false;
    request->Send([&](const WebResponse&) { called = true; });
    // Stops once the completion is queued, before it needs to have run: the cancel must take
    // effect between the queue and the callback.
    ASSERT_TRUE(test::DrainUntil([&] { return MainThread::Pending() > 0 || called; }));
    request->Cancel();
    MainThread::Drain();
    EXPECT_FALSE(called);
}

TEST_F(ThreadsWebRequest, OnlyWebAddressesAreFetched) {
    const WebResponse response = SendAndWait(WebRequest::Get("file:///etc/hostname"));
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(ThreadsWebRequest, ManyRequestsRunTogether) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    int succeeded = 0;
    for (int i = 0; i < 8; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/hello")));
        // Each success adds 1. The completions run on this thread while it drains, so the plain
        // int needs no lock.
        requests.back()->Send([&](const WebResponse& response) { succeeded += response.ok; });
    }
    auto slow = WebRequest::Get(server.Url("/slow"));
    slow->Send();
    ASSERT_TRUE(test::DrainUntil([&] { return succeeded == 8; }, 1500ms))
        << "a slow request holds up no other";
    slow->Cancel();
}

}  // namespace
}  // namespace pk
