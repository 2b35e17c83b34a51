/*
 * Runs PullDirExample as the whole program on the terminal.
 */
#include <vrk/platform/terminal/Terminal.h>

#include "PullDir.h"

int main() {
  return Platform::RunOnTerminal(PullDirExample);
}
