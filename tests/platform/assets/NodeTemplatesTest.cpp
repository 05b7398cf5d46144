/*
 * Registers a small dialog tree as a template and makes instances of it under nodes of a test
 * scene, at once or through the main-thread queue. The template registry and the queue outlive a
 * test, so both are emptied around each one, inside the lifetime of the base fixture's scene.
 */
#include "platform/assets/NodeTemplates.h"

#include <gtest/gtest.h>

#include "platform/core/MainThread.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFixture.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

class NodeTemplatesTest : public test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        MainThread::Clear();
        // The factory runs for each instance and hands over a new tree, so instances share no
        // nodes.
        NodeTemplates::Register("ScoreDialog", [] {
            auto root = std::make_unique<Node>("ScoreDialog");
            root->AddChild("continueBtn");
            return root;
        });
    }
    void TearDown() override {
        NodeTemplates::Clear();
        MainThread::Clear();
        SceneTest::TearDown();
    }
};

TEST_F(NodeTemplatesTest, EachInstanceIsAFreshTreeUnderItsParent) {
    Node& host = scene->AddRoot("DialogHost");
    Node* first = NodeTemplates::Instantiate("ScoreDialog", host);
    Node* second = NodeTemplates::Instantiate("ScoreDialog", host);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(host.ChildCount(), 2u);
    EXPECT_EQ(first->Parent(), &host);
    EXPECT_TRUE(first->Find("continueBtn"));
    NodeTemplates::Release(*first);
    // The released node is expected to be gone once a frame has run; the second instance stays.
    Frame();
    EXPECT_EQ(host.ChildCount(), 1u);
}

TEST_F(NodeTemplatesTest, AnUnknownKeyMakesNothing) {
    Node& host = scene->AddRoot("DialogHost");
    test::ExpectErrors(1);
    EXPECT_EQ(NodeTemplates::Instantiate("NoSuchDialog", host), nullptr);
    EXPECT_EQ(host.ChildCount(), 0u);
}

TEST_F(NodeTemplatesTest, AsynchronousInstancesArriveOnALaterDrain) {
    Node& host = scene->AddRoot("DialogHost");
    Node* made = nullptr;
    NodeTemplates::InstantiateAsync("ScoreDialog", host, [&](Node* node) { made = node; });
    // Nothing is made inside the call; the instance appears when the queue is drained.
    EXPECT_EQ(host.ChildCount(), 0u);
    MainThread::Drain();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Parent(), &host);
}

TEST_F(NodeTemplatesTest, AnAsynchronousInstanceForAParentDestroyedMeanwhileIsNotMade) {
    Node& host = scene->AddRoot("DialogHost");
    bool called = false;
    // Starts as a non-null pointer, so the null at the end can only have come from the callback.
    Node* made = &host;
    NodeTemplates::InstantiateAsync("ScoreDialog", host, [&](Node* node) {
        called = true;
        made = node;
    });
    host.Destroy();
    // The frame completes the destruction before the queued request runs. The request must notice
    // that its parent is gone, and it still answers, with null, so a waiting caller is not left
    // hanging.
    Frame();
    MainThread::Drain();
    EXPECT_TRUE(called);
    EXPECT_EQ(made, nullptr);
}

}  // namespace
}  // namespace pk
