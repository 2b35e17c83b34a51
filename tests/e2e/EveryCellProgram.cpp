// Shows every character in every attribute on the terminal until a key is pressed.
#include "EveryCell.h"
#include "terminal/Terminal.h"

int main() {
  return Platform::RunOnTerminal([] { VrkE2e::ShowEveryCell(); });
}
