// Prints the fruit chosen; succeeds when it is the second pick.
#include <iostream>

#include "FruitMenu.h"

int main() {
  const std::string chosen = ChooseFruit();
  std::cout << "chosen: " << chosen << "\n";
  return chosen == "Pear" ? 0 : 1;
}
