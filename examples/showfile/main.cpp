#include <vrk/platform/terminal/Terminal.h>

#include "ShowFile.h"

int main() {
  return Platform::RunOnTerminal(ShowFileExample);
}
