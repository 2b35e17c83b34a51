// The browser back end over a channel of the test's own: what it sends when the program waits,
// what it does with a tab's input, and the speaker.
#include <gtest/gtest.h>

#include "RecordingChannel.h"
#include "platform/MachineState.h"
#include "platform/Presenter.h"
#include "platform/browser/BrowserBackend.h"

namespace {

using namespace Platform::Browser;

class BrowserBackendTest : public ::testing::Test {
 protected:
  VrkBrowserTest::RecordingChannel channel;
  BrowserBackend backend{channel, {}};
  Platform::Input input;
  void SetUp() override {
    Platform::PowerOn({}, backend);
    Platform::ThePresenter().Present();
    channel.Take();
  }
};

TEST_F(BrowserBackendTest, AWaitSendsWhatChangedAndNothingWhenNothingDid) {
  Platform::VideoMemory()[0] = 'Q';
  Platform::ThePresenter().Present();
  ASSERT_EQ(channel.sent.size(), 1u);
  EXPECT_EQ(channel.sent[0][0], 'R');
  Platform::ThePresenter().Present();
  EXPECT_EQ(channel.sent.size(), 1u) << "an unchanged screen sends nothing";
  const std::vector<std::string> greeting = channel.Connect();
  ASSERT_EQ(greeting.size(), 2u);
  EXPECT_EQ(greeting[1][0], 'S');
  EXPECT_EQ(greeting[1][1], 'Q') << "a tab connecting gets the screen as it is now";
}

TEST_F(BrowserBackendTest, ATabsKeysReachTheMachineButAViewingTabsDoNot) {
  channel.viewOnly = true;
  channel.incoming.push_back("TA");
  backend.Await(0, input);
  EXPECT_TRUE(Platform::State().keys.empty());
  EXPECT_FALSE(input.Take());
  channel.viewOnly = false;
  channel.incoming.push_back("TB");
  channel.incoming.push_back("garbage");
  backend.Await(0, input);
  EXPECT_TRUE(input.Take());
  ASSERT_EQ(Platform::State().keys.size(), 1u);
  EXPECT_EQ(Platform::State().keys.front().ch, 'B');
}

// Input that comes while the program is drawing (no wait under way) waits for the next wait.
TEST_F(BrowserBackendTest, InputBetweenWaitsIsKeptForTheNextWait) {
  channel.incoming.push_back("TC");
  Platform::VideoMemory()[2] = 'Z';
  Platform::ThePresenter().Present();  // the back end serves the channel as it shows
  EXPECT_TRUE(Platform::State().keys.empty());
  backend.Await(-1, input);  // ends at once: the kept input is there
  ASSERT_EQ(Platform::State().keys.size(), 1u);
  EXPECT_EQ(Platform::State().keys.front().ch, 'C');
}

TEST_F(BrowserBackendTest, TheSpeakerGoesToEveryTabAndToOneThatConnectsWhileItSounds) {
  backend.Tone(440);
  backend.Tone(440);
  backend.NoTone();
  EXPECT_EQ(channel.sent,
            (std::vector<std::string>{std::string("T\xB8\x01", 3), std::string("T\0\0", 3)}));
  backend.Tone(1000);
  const std::vector<std::string> greeting = channel.Connect();
  ASSERT_EQ(greeting.size(), 3u);
  EXPECT_EQ(greeting[2], std::string("T\xE8\x03", 3));
}

TEST_F(BrowserBackendTest, TheEndIsToldWithItsStatus) {
  backend.End(3, 100);
  ASSERT_FALSE(channel.sent.empty());
  EXPECT_EQ(channel.sent.back(), std::string("E\x03\0\0\0", 5));
}

}  // namespace
