#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <vrk/platform/terminal/Terminal.h>

#include "../DisplayChoice.h"
#include "../ProgramRun.h"
#include "KeyDecoder.h"
#include "TermInfo.h"
#include "TerminalBackend.h"
#include "TtySession.h"

namespace Platform {

namespace {

int NoTerminal(const char* why) {
  std::fprintf(stderr, "This program needs a terminal: no controlling terminal (%s).\n", why);
  return 2;
}

}  // namespace

// The terminal is the controlling one, /dev/tty, whatever stdin and stdout are: the program's
// output may be redirected, and its exit lines go to stdout after the terminal is restored
// (to stderr after a fatal error where stdout is not the terminal).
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
  return RunOnDisplay(config, backend, program, [&tty] { tty.Restore(); });
}

}  // namespace Platform
