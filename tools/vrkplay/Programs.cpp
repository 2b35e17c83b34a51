/*
 * Finds a program by its exact name in one fixed table, from which the help text is also built, so
 * a new entry is both runnable and listed.
 */
#include "Programs.h"

#include "Demo.h"
#include "MenuForm.h"
#include "PullDir.h"

namespace VrkPlay {

namespace {

struct Named {
  const char* name;
  Program program;
  const char* about;
};

constexpr Named Programs[] = {
    {"demo", Demo::RunDemo, "the demonstration program, vrkdemo (default)"},
    {"menuform", MenuFormExample, "examples/menuform: a boxed menu and an input form"},
    {"pulldir", PullDirExample, "examples/pulldir: a pull-down menu and the directory dialog"},
};

}  // namespace

Program ProgramNamed(const std::string& name) {
  for (const Named& p : Programs)
    if (name == p.name) return p.program;
  return nullptr;
}

std::string ProgramHelp() {
  std::string help;
  // Pads names to a column of 10, so a name may have at most 10 characters: "demo" gets 6 blanks.
  for (const Named& p : Programs)
    help += "                  " + std::string(p.name) +
            std::string(10 - std::string(p.name).size(), ' ') + p.about + "\n";
  return help;
}

}  // namespace VrkPlay
