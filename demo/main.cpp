// vrkdemo: the toolkit's demonstration on the controlling terminal. The command line is not read.
#include "Demo.h"
#include "terminal/Terminal.h"

int main() {
  return Platform::RunOnTerminal([] { Demo::RunDemo(); });
}
