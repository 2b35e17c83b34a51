#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <vrk/platform/Console.h>
#include <vrk/platform/Cp437.h>
#include <vrk/platform/terminal/Terminal.h>

#include "../DisplayChoice.h"
#include "KeyDecoder.h"
#include "NarrowLooks.h"
#include "TermInfo.h"
#include "TerminalBackend.h"
#include "TtySession.h"
#include "WriteAll.h"

namespace Platform {

namespace {

int NoTerminal(const char* why) {
  std::fprintf(stderr, "This program needs a terminal: no controlling terminal (%s).\n", why);
  return 2;
}

// A console line for the user's own screen: UTF-8, or else each character's nearest ASCII
// look (the plain screen has no alternate character set to draw boxes with).
std::string ExitLineText(const std::string& line, bool utf8) {
  if (utf8) return Cp437ToUtf8(line);
  std::string text;
  for (char c : line) text += TerminalOutput::NarrowLookOf(static_cast<std::uint8_t>(c)).ascii;
  return text;
}

// The program's last console lines, on the user's own screen once the terminal is back. An
// output whose reader has gone (vrkdemo | true) takes nothing, and the program's own status
// stands: the write fails instead of raising SIGPIPE.
void WriteExitLines(bool utf8) {
  std::string text;
  for (const std::string& line : ExitLines()) text += ExitLineText(line, utf8) + "\n";
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  Terminal::WriteAll(STDOUT_FILENO, text);
  sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace

// The terminal is the controlling one, /dev/tty, whatever stdin and stdout are: the program's
// output may be redirected, and its exit lines go to stdout after the terminal is restored.
int RunOnTerminal(const std::function<void()>& program) {
  if (std::optional<int> code = RunOnChosenDisplay(program)) return *code;
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return NoTerminal(std::strerror(errno));
  Terminal::TtySession tty(fd);
  if (!tty.Valid()) return NoTerminal("/dev/tty is not a terminal");

  TerminalSetup::TermInfo info = TerminalSetup::ReadTermInfo(fd);
  TerminalOutput::ColorDepth depth =
      TerminalSetup::ChooseDepth(std::getenv("NO_COLOR"), std::getenv("COLORTERM"), info.colors);
  TerminalInput::KeyDecoder decoder;
  for (const auto& [sequence, key] : info.keys) decoder.AddKeyString(sequence, key);

  MachineConfig config;
  if (depth == TerminalOutput::ColorDepth::Monochrome) {
    config.adapter = Adapter::MDA;
    config.videoMode = 7;
  }
  tty.Enter();
  Terminal::TerminalBackend backend(tty, depth, info.backColorErase, std::move(decoder),
                                    info.charset);
  PowerOn(config, backend);
  int code = 0;
  try {
    program();
  } catch (const ProgramEnd& end) {
    code = end.code;
  } catch (...) {
    tty.Restore();
    throw;
  }
  tty.Restore();
  WriteExitLines(info.charset.utf8);
  return code;
}

}  // namespace Platform
