// vrkdemo: the toolkit's demonstration on the controlling terminal. The command line is not read.
#include <vrk/platform/terminal/Terminal.h>

#include "Demo.h"

int main() {
  return Platform::RunOnTerminal([] { Demo::RunDemo(); });
}
