// Runs a boxed menu of fruit on the headless machine with Down and Enter typed, and returns the
// pick chosen ("" when none was).
#pragma once

#include <string>

std::string ChooseFruit();
