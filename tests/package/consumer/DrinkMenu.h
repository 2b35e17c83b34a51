// Runs a boxed menu of drinks on the headless machine with B typed, and returns the pick chosen
// ("" when none was).
#pragma once

#include <string>

std::string ChooseDrink();
