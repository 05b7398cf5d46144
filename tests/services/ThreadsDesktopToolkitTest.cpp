// The toolkit as the desktop answers it: the version from the build, the rating and policy pages
// through the opener, a notice where no rating address is set, and failures for what a desktop
// cannot do.

#include "platform/host/DesktopHost.h"
#include "platform/host/Opener.h"
#include "services/AdFixture.h"
#include "services/DeviceBridges.h"
#include "services/NetworkProbe.h"

namespace pk::test {
namespace {

// Runs the toolkit bridges against a real desktop host in place of the recording platform. Each
// test calls Use with a rating address, which builds the host and installs a presenter that
// collects notices and a launcher that collects opened addresses. Results are then read from those
// two lists, from return values or from thrown errors. Host, presenter and launcher are
// process-wide pointers to fixture members, so TearDown has to undo them.
class NoticePresenter : public host::HouseAdPresenter {
  public:
    // Closes any card at once without a reward, so no ad request is left waiting on the presenter.
    void Present(host::HouseAdKind, std::function<void(bool)> closed) override { closed(false); }
    void SetBannerVisible(bool) override {}
    int BannerHeightPixels() const override { return 0; }
    void Notice(const std::string& text) override { notices.push_back(text); }
    std::vector<std::string> notices;
};

class ThreadsDesktopToolkit : public AdFixture {
  protected:
    void Use(std::string ratingAddress) {
        // The fixture's recording platform is taken out before the desktop host takes its place as
        // the current one.
        host::Host::SetCurrent(nullptr);
        host::DesktopSettings settings;
        settings.versionName = "1.2.3";
        settings.ratingAddress = std::move(ratingAddress);
        desktop = std::make_unique<host::DesktopHost>(settings);
        host::Host::SetCurrent(desktop.get());
        host::HouseAdPresenter::SetCurrent(&presenter);
        host::Opener::SetLauncher([this](const std::string& address, std::string*) {
            opened.push_back(address);
            return true;
        });
    }
    void TearDown() override {
        host::Opener::SetLauncher(nullptr);
        host::HouseAdPresenter::SetCurrent(nullptr);
        // The world is cleared while the desktop host is still running, because objects in it may
        // call the host as they are destroyed. The null check covers a test that never called Use.
        World::Instance().Clear();
        if (desktop) desktop->Shutdown();
        AdFixture::TearDown();
    }
    std::unique_ptr<host::DesktopHost> desktop;
    NoticePresenter presenter;
    std::vector<std::string> opened;
};

TEST_F(ThreadsDesktopToolkit, VersionRatingAndPolicy) {
    Use("https://store.example.invalid/pikora?rate=1");
    EXPECT_EQ(ToolkitManager::GetVersionName(), "1.2.3");
    // Only the name is set, and the code follows from it: 1.2.3 gives 1 * 10000 + 2 * 100 + 3 =
    // 10203.
    EXPECT_EQ(ToolkitManager::GetVersionCode(), 10203);
    ToolkitManager().Rtpj();
    EXPECT_EQ(ToolkitManager().ShowPolicy(), "0");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://store.example.invalid/pikora?rate=1");
    EXPECT_TRUE(opened[1].starts_with("file:///")) << opened[1];
    EXPECT_TRUE(opened[1].ends_with("/privacy.html")) << opened[1];
    EXPECT_FALSE(ToolkitManager().LuncherFromNortification());
}

TEST_F(ThreadsDesktopToolkit, WithoutARatingAddressANoticeSaysSo) {
    Use("");
    ToolkitManager().Rtpj();
    // The notice is handed over through the main thread's queue, so it reaches the presenter only
    // once that queue is drained.
    MainThread::Drain();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(presenter.notices, std::vector<std::string>{"store_rating_unavailable"});
}

TEST_F(ThreadsDesktopToolkit, WhatADesktopCannotDoFailsAndNeverPretends) {
    Use("");
    // Calls that return a value or nothing throw, while Share and ShowPurchaseNote, which report
    // by string, return something other than "0".
    EXPECT_THROW(ToolkitManager::IsPad(), host::HostError);
    EXPECT_THROW(ToolkitManager::GetSystemVersionCode(), host::HostError);
    EXPECT_THROW(AndroidObjectToolkit().ShareContent("t", "c"), host::HostError);
    EXPECT_NE(ToolkitManager().Share(), "0");
    EXPECT_NE(ToolkitManager().ShowPurchaseNote(), "0");
    SaveVideoTask task({"a.png"}, "b.mp4");
    EXPECT_FALSE(task.IsOk());
    // No notification manager: the bridge logs and does nothing.
    EXPECT_NO_THROW(NotificationAndroid::CancelAll());
}

TEST_F(ThreadsDesktopToolkit, AMailIntentOpensAnEncodedMailLink) {
    Use("");
    SendEmailAndroid::SendFileTo("a@b.example", "Title", "Hi & bye", "Body text", "");
    ASSERT_EQ(opened.size(), 1u);
    // Only the address, subject and body reach the link; "Title" does not appear in it. The & in
    // the subject becomes %26 and so cannot end the subject early.
    EXPECT_EQ(opened[0], "mailto:a@b.example?subject=Hi%20%26%20bye&body=Body%20text");
}

}  // namespace
}  // namespace pk::test
