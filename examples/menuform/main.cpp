#include "MenuForm.h"
#include "terminal/Terminal.h"

int main() {
  return Platform::RunOnTerminal(MenuFormExample);
}
