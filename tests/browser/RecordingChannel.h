// A channel of the test's own under the browser back end: what the back end sends, and page
// messages handed to it as a tab's at its next service.
#pragma once

#include <string>
#include <vector>

#include "platform/browser/Channel.h"

namespace VrkBrowserTest {

class RecordingChannel : public Platform::Browser::Channel {
 public:
  std::vector<std::string> sent;
  std::vector<std::string> incoming;
  bool viewOnly = false;  // whether the incoming messages are a viewing tab's

  void Broadcast(const std::string& message) override { sent.push_back(message); }
  void Service(int) override {
    std::vector<std::string> now = std::move(incoming);
    incoming.clear();
    for (const std::string& m : now)
      if (receive_)
        receive_(std::span(reinterpret_cast<const std::uint8_t*>(m.data()), m.size()), viewOnly);
  }
  void Wake() override {}
  bool Drained() const override { return true; }
  // A tab connecting: what it is greeted with.
  std::vector<std::string> Connect() {
    std::vector<std::string> greeting;
    greet_([&](std::string m) { greeting.push_back(std::move(m)); });
    return greeting;
  }
  // What was sent since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(sent);
    sent.clear();
    return out;
  }
};

}  // namespace VrkBrowserTest
