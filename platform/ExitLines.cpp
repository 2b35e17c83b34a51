/*
 * Gathers the console's exit lines into one text, in UTF-8 or plain ASCII, and writes it to the
 * given descriptor.
 */
#include "ExitLines.h"

#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include <vrk/platform/Console.h>
#include <vrk/platform/Cp437.h>

#include "terminal/NarrowLooks.h"
#include "terminal/WriteAll.h"

namespace Platform {

namespace {

std::string ExitLineText(const std::string& line, bool utf8) {
  if (utf8) return Cp437ToUtf8(line);
  std::string text;
  for (char c : line) text += TerminalOutput::NarrowLookOf(static_cast<std::uint8_t>(c)).ascii;
  return text;
}

}  // namespace

void WriteExitLines(bool utf8, int fd) {
  std::string text;
  for (const std::string& line : ExitLines()) text += ExitLineText(line, utf8) + "\n";
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  // The signal's handling belongs to the whole process, so the previous action is saved here and
  // put back after the write.
  sigaction(SIGPIPE, &ignore, &previous);
  Terminal::WriteAll(fd, text);
  sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace Platform
