// Shows every character in every attribute on the terminal until a key is pressed.
#include <vrk/platform/terminal/Terminal.h>

#include "EveryCell.h"

int main() {
  return Platform::RunOnTerminal([] { VrkE2e::ShowEveryCell(); });
}
