// The program's last console lines, written again on the user's own screen once the display
// (the terminal, or the window) is given back, so that a fatal error's message or the quit
// title stays readable after the program has gone.
#pragma once

namespace Platform {

// On fd: in UTF-8, or else each character's nearest ASCII look (the plain screen has no alternate
// character set to draw boxes with). An output whose reader has gone (vrkdemo | true) takes
// nothing, and the program's own status stands: the write fails instead of raising SIGPIPE.
void WriteExitLines(bool utf8, int fd);

}  // namespace Platform
