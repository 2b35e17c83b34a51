// The browser back end over a channel of the test's own: what it sends when the program waits,
// what it does with a tab's input, and the speaker.
#include <gtest/gtest.h>

#include <vrk/platform/Console.h>

#include "HeadlessFixture.h"
#include "platform/MachineState.h"
#include "platform/browser/BrowserBackend.h"

namespace {

using namespace Platform::Browser;

class RecordingChannel : public Channel {
 public:
  std::vector<std::string> sent;
  std::vector<std::string> incoming;  // given to the back end at its next service
  void Broadcast(const std::string& message) override { sent.push_back(message); }
  void Service(int) override {
    for (const std::string& m : incoming)
      if (receive_)
        receive_(std::span(reinterpret_cast<const std::uint8_t*>(m.data()), m.size()), viewOnly);
    incoming.clear();
  }
  void Wake() override {}
  bool Drained() const override { return true; }
  // A tab connecting: what it is greeted with.
  std::vector<std::string> Connect() {
    std::vector<std::string> greeting;
    greet_([&](std::string m) { greeting.push_back(std::move(m)); });
    return greeting;
  }
  bool viewOnly = false;
};

class BrowserBackendTest : public ::testing::Test {
 protected:
  RecordingChannel channel;
  BrowserBackend backend{channel};
  void SetUp() override {
    Platform::PowerOn({}, backend);
    backend.Present();
    channel.sent.clear();
  }
};

TEST_F(BrowserBackendTest, AWaitSendsWhatChangedAndNothingWhenNothingDid) {
  Platform::VideoMemory()[0] = 'Q';
  backend.Present();
  ASSERT_EQ(channel.sent.size(), 1u);
  EXPECT_EQ(channel.sent[0][0], 'R');
  backend.Present();
  EXPECT_EQ(channel.sent.size(), 1u) << "an unchanged screen sends nothing";
  const std::vector<std::string> greeting = channel.Connect();
  ASSERT_EQ(greeting.size(), 2u);
  EXPECT_EQ(greeting[1][0], 'S');
  EXPECT_EQ(greeting[1][1], 'Q') << "a tab connecting gets the screen as it is now";
}

TEST_F(BrowserBackendTest, ATabsKeysReachTheMachineButAViewingTabsDoNot) {
  channel.viewOnly = true;
  channel.incoming.push_back("TA");
  backend.AwaitInput();
  EXPECT_TRUE(Platform::State().keys.empty());
  channel.viewOnly = false;
  channel.incoming.push_back("TB");
  channel.incoming.push_back("garbage");
  backend.AwaitInput();
  ASSERT_EQ(Platform::State().keys.size(), 1u);
  EXPECT_EQ(Platform::State().keys.front().ch, 'B');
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
