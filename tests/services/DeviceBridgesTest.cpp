// The toolkit bridges against the recording host, and the opener's encoding.

#include "platform/host/Opener.h"
#include "services/AdFixture.h"
#include "services/DeviceBridges.h"

namespace pk::test {
namespace {

// Checks the Java-facing toolkit bridges by comparing the calls they make with the ones the
// recording platform wrote down. Each test scripts answers or failures on the platform, runs a
// bridge method, then reads back the recorded calls, the returned value or the error. Addresses
// handed to the opener go to a replaced launcher that stores them in a list, so no real mail
// program or browser starts. The opener's own encoding and scheme rules are tested without the
// fixture.
class DeviceBridgesTest : public AdFixture {
  protected:
    void SetUp() override {
        AdFixture::SetUp();
        // The launcher is static state and this lambda holds the fixture's address, so TearDown
        // has to remove it before the fixture goes away.
        host::Opener::SetLauncher([this](const std::string& address, std::string*) {
            opened.push_back(address);
            return true;
        });
    }
    void TearDown() override {
        host::Opener::SetLauncher(nullptr);
        AdFixture::TearDown();
    }
    std::vector<std::string> opened;
};

// MailLink leaves the space in the subject as it is, while the address that reaches the launcher
// has %20. The third argument of Contact does not change the link, so both recorded entries are
// equal.
TEST_F(DeviceBridgesTest, TheFeedbackMailIsEncodedByTheOpenerOnly) {
    ToolkitManager toolkit;
    EXPECT_EQ(ToolkitManager::MailLink("a@b.example", "Pikora Feedback"),
              "mailto:a@b.example?subject=Pikora Feedback&body=");
    toolkit.Contact("a@b.example", "Pikora Feedback");
    toolkit.Contact("a@b.example", "Pikora Feedback", 5);
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:a@b.example?subject=Pikora%20Feedback&body=",
                                                "mailto:a@b.example?subject=Pikora%20Feedback&body="}));
}

// A subject may carry the link's own separators; without an address there is nothing to open.
TEST_F(DeviceBridgesTest, TheFeedbackMailKeepsItsSubjectWholeAndNeedsAnAddress) {
    ToolkitManager toolkit;
    // In the recorded address & becomes %26, ? becomes %3F and = becomes %3D, so the text "body=x"
    // stays in the subject and cannot start a second body field.
    EXPECT_TRUE(toolkit.Contact("a@b.example", "Cards & chips?body=x"));
    EXPECT_FALSE(toolkit.Contact("", "Pikora Feedback", 4));
    EXPECT_EQ(opened,
              (std::vector<std::string>{"mailto:a@b.example?subject=Cards%20%26%20chips%3Fbody%3Dx&body="}));
}

TEST(OpenerTest, EncodesWhatALinkMayNotCarryAndRefusesOtherSchemes) {
    // A whole link keeps its separators such as : / ? and =, while the space, quotes and angle
    // brackets are escaped. The letter ü turns into its two UTF-8 bytes, %C3%BC.
    EXPECT_EQ(host::Opener::PercentEncode("https://x.example/a b?q=ü\"<>"),
              "https://x.example/a%20b?q=%C3%BC%22%3C%3E");
    // %41 is already a valid escape and stays. %zz is not, as z is no hex digit, so its percent
    // sign becomes %25.
    EXPECT_EQ(host::Opener::PercentEncode("https://x.example/%41%zz"), "https://x.example/%41%25zz");
    // A component is one value inside a link, so here even & and = are escaped.
    EXPECT_EQ(host::Opener::EncodeComponent("a&b =c"), "a%26b%20%3Dc");
    for (const char* bad : {"-oProxyCommand=x", "javascript:alert(1)", "ftp://x", "", "/etc/passwd"})
        EXPECT_FALSE(host::Opener::IsAllowed(bad)) << bad;
    for (const char* good : {"https://x.example", "http://127.0.0.1:1/", "mailto:a@b", "file:///tmp/p.html"})
        EXPECT_TRUE(host::Opener::IsAllowed(good)) << good;
}

TEST_F(DeviceBridgesTest, VersionAndRatingNameTheirPlatformCalls) {
    platform->Answer("com.qv.androidtoolkit.Version.getVersionCode", 10203);
    platform->Answer("com.qv.androidtoolkit.Version.getVersionName", "1.2.3");
    EXPECT_EQ(ToolkitManager::GetVersionCode(), 10203);
    EXPECT_EQ(ToolkitManager::GetVersionName(), "1.2.3");
    ToolkitManager().Rtpj();
    EXPECT_EQ(platform->Calls(), (std::vector<std::string>{
                                     "com.qv.androidtoolkit.Version.getVersionCode(<android.app.Activity>)",
                                     "com.qv.androidtoolkit.Version.getVersionName(<android.app.Activity>)",
                                     "com.qv.androidtoolkit.ContactModule.doRtpj(<android.app.Activity>)"}));
    // A scripted failure takes the place of the earlier answer, and the version query passes it on
    // as a HostError instead of returning a default.
    platform->Fail("com.qv.androidtoolkit.Version.getVersionCode", "no version");
    EXPECT_THROW(ToolkitManager::GetVersionCode(), host::HostError);
}

// These methods report by string and do not throw: "0" means the page was shown, anything else is
// the platform's message. FailNew covers the case where creating the Java object is what fails.
TEST_F(DeviceBridgesTest, ThePolicyPageReturnsTheFailureText) {
    EXPECT_EQ(ToolkitManager().ShowPolicy(), "0");
    platform->Fail("com.qv.androidtoolkit.PolicyActivity.show", "no browser");
    EXPECT_EQ(ToolkitManager().ShowPolicy(), "no browser");
    platform->FailNew(ToolkitManager::ShareFullClassName, "nothing to share with");
    EXPECT_EQ(ToolkitManager().Share(), "nothing to share with");
}

TEST_F(DeviceBridgesTest, SavingAVideoWithoutAPlatformObjectIsAFailure) {
    platform->FailNew(SaveVideoTask::SaveVideoClassName, "no video maker");
    SaveVideoTask task = ToolkitManager().SaveVideo({"a.png"}, "out.mp4");
    EXPECT_NE(task.CheckResult(), "ok");
    EXPECT_FALSE(task.IsOk());
}

TEST_F(DeviceBridgesTest, ShareContentPutsASubjectOnlyWhenGiven) {
    platform->Answer("android.content.Intent.EXTRA_SUBJECT", "SUBJECT");
    platform->Answer("android.content.Intent.EXTRA_TEXT", "TEXT");
    AndroidObjectToolkit().ShareContent("", "hi");
    // The search includes the quotes, so it matches the scripted value passed as an argument and
    // not a read of the EXTRA_SUBJECT field.
    EXPECT_TRUE(platform->CallsWith("\"SUBJECT\"").empty());
    EXPECT_EQ(platform->CallsWith("putExtra(\"TEXT\", \"hi\")").size(), 1u);
    EXPECT_EQ(platform->CallsWith("createChooser").size(), 1u);
}

TEST_F(DeviceBridgesTest, AToastIsMadeOnTheUiThread) {
    platform->Answer("android.widget.Toast.makeText", platform->New("android.widget.Toast", {}));
    ToastTool::Toast("hello");
    // The toast is only queued on the UI thread, so the queue must settle before the calls are
    // read. Positions are then counted from the end, where earlier recorded calls cannot shift
    // them.
    EXPECT_TRUE(platform->SettleUi());
    const auto calls = platform->Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3], "android.app.Activity.runOnUiThread(<runnable>)");
    EXPECT_EQ(calls[calls.size() - 2],
              "android.widget.Toast.makeText(<android.app.Activity>, \"hello\", null)");
}

}  // namespace
}  // namespace pk::test
