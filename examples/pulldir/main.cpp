#include "PullDir.h"
#include "terminal/Terminal.h"

int main() {
  return Platform::RunOnTerminal(PullDirExample);
}
