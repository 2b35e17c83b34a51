// Prints the drink chosen; succeeds when it is the second pick, the one B chooses.
#include <iostream>

#include "DrinkMenu.h"

int main() {
  const std::string chosen = ChooseDrink();
  std::cout << "chosen: " << chosen << "\n";
  return chosen == "Coffee" ? 0 : 1;
}
