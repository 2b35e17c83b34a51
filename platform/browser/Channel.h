// Where the machine's messages go and its tabs' input comes from: the server's tabs, or, for a
// session of its own (--each), the pipe to the server that started this process.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Platform::Browser {

class Channel {
 public:
  // A tab has connected: send greets it by itself.
  using Greet = std::function<void(const std::function<void(std::string)>& send)>;
  // A message from a tab; viewOnly when it may not type.
  using Receive = std::function<void(std::span<const std::uint8_t>, bool viewOnly)>;

  virtual ~Channel() = default;
  void Listen(Greet greet, Receive receive) {
    greet_ = std::move(greet);
    receive_ = std::move(receive);
  }
  virtual void Broadcast(const std::string& message) = 0;
  // Serves the tabs for at most timeoutMs (0: what is ready now; negative: without end), less
  // if Wake is called.
  virtual void Service(int timeoutMs) = 0;
  virtual void Wake() = 0;
  // Whether every message has gone out.
  virtual bool Drained() const = 0;

 protected:
  Greet greet_;
  Receive receive_;
};

}  // namespace Platform::Browser
