// A private tmux server with one 80x25 session: the real terminal emulator the demo runs in.
#pragma once

#include <string>
#include <vector>

namespace VrkE2e {

// The exit status and standard output of a command run to its end.
struct CommandResult {
  int status = -1;  // as waitpid reports it
  std::string out;
};
CommandResult RunCommand(const std::vector<std::string>& argv);

bool TmuxInstalled();

class TmuxSession {
 public:
  // Starts command (run by /bin/sh) in a new detached session of the given size, in directory.
  TmuxSession(const std::string& command, const std::string& directory, int columns = 80,
              int rows = 25);
  ~TmuxSession();  // kills the private server
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux name ("F1", "C-Left", "M-d"), typed text, or raw bytes.
  void SendKey(const std::string& name);
  void SendText(const std::string& text);
  void SendBytes(const std::string& bytes);
  void Resize(int columns, int rows);

  // The pane's visible screen with its SGR attributes, one line per row.
  std::string Capture();
  // tmux's value of a format such as "#{alternate_on}".
  std::string Format(const std::string& format);
  // The screen and the cursor ("x y visible") at once, so the two belong together.
  std::string CaptureWithCursor();

 private:
  CommandResult Tmux(std::vector<std::string> args);
  std::string socket_;
};

}  // namespace VrkE2e
