// A program of the toolkit run in a tmux pane with a chosen terminal type, through a shell
// that notes the terminal's settings before and after it, its process id and exit status.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectedScreen.h"
#include "Tmux.h"
#include "TourSteps.h"

namespace VrkE2e {

struct TerminalType {
  const char* name;       // the test's name
  const char* term;       // TERM
  const char* colorTerm;  // COLORTERM, or nullptr
  bool noColor;           // NO_COLOR=1
  Depth depth;            // how the program must draw there
  KeyStyle keys;
  const char* locale = "C.UTF-8";  // LC_ALL
};
inline void PrintTo(const TerminalType& type, std::ostream* out) {
  *out << type.name;
}
// A test of each terminal type is named for the type.
inline std::string TerminalTypeName(const ::testing::TestParamInfo<TerminalType>& info) {
  return info.param.name;
}

// The terminal most users have: xterm with 256 colours.
inline constexpr TerminalType PlainXterm = {"Xterm256", "xterm-256color", nullptr,
                                            false,      Depth::Colors256, KeyStyle::Xterm};

// A test that needs tmux (Base a gtest fixture, by default a plain one): skipped without it.
template <typename Base = ::testing::Test>
class TmuxTest : public Base {
 protected:
  void SetUp() override {
    if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  }
};

std::string DemoPath();              // build/bin/vrkdemo
std::string FaultProgramPath();      // the program that ends in a unit's fatal error
std::string EveryCellProgramPath();  // the program that shows every character and attribute

// A directory of its own, removed afterwards.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class ProgramRun {
 public:
  // Starts program with args in a new pane of the given size, in directory workDir.
  ProgramRun(const TerminalType& type, const std::string& workDir, const std::string& program,
             const std::vector<std::string>& args = {}, int columns = 80, int rows = 25);

  TmuxSession& Tmux() { return tmux_; }
  pid_t Pid();  // the program's process id, once it has started
  // The shell's status of the program (128 + N for death by signal N); empty on timeout.
  std::optional<int> AwaitExit(int timeoutMs = 10000);
  // `stty -g` in the pane before the program started and after it ended.
  std::string SttyBefore() const;
  std::string SttyAfter() const;

 private:
  std::string Read(const std::string& name) const;
  ScratchDirectory notes_;  // the shell's notes, kept out of the program's directory
  TmuxSession tmux_;
};

}  // namespace VrkE2e
