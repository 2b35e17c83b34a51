/*
 * Runs MenuFormExample as the whole program on the terminal.
 */
#include <vrk/platform/terminal/Terminal.h>

#include "MenuForm.h"

int main() {
  return Platform::RunOnTerminal(MenuFormExample);
}
