// The programs vrkplay can run: the demo and the toolkit's examples.
#pragma once

#include <string>

namespace VrkPlay {

using Program = void (*)();

// The program of that name, or nullptr for none.
Program ProgramNamed(const std::string& name);
// One line per program for --help.
std::string ProgramHelp();

}  // namespace VrkPlay
