/*
 * Compares process groups to detect a background job, and stops the caller's job through SIGTTOU.
 */
#include "JobControl.h"

#include <signal.h>
#include <unistd.h>

namespace Platform::Terminal {

bool InBackground(int fd) {
  pid_t owner = tcgetpgrp(fd);
  return owner >= 0 && owner != getpgrp();
}

void StopAsBackgroundJob() {
  struct sigaction action {};
  sigaction(SIGTTOU, nullptr, &action);
  sigset_t blocked;
  // With a null set this call only reads the mask.
  sigprocmask(SIG_BLOCK, nullptr, &blocked);
  if (action.sa_handler == SIG_IGN || sigismember(&blocked, SIGTTOU)) return;
  kill(0, SIGTTOU);
}

}  // namespace Platform::Terminal
