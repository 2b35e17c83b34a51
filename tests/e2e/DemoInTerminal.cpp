#include "DemoInTerminal.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace VrkE2e {

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The program in exactly this terminal's variables and locale (UTF-8 unless the type says
// otherwise, as tmux's panes take UTF-8), between two readings of the terminal's settings; core
// dumps off for the crash signals. The status file is written last.
std::string ShellCommand(const TerminalType& type, const std::string& notes,
                         const std::string& program, const std::vector<std::string>& args) {
  std::string run = "env -u COLORTERM -u NO_COLOR LC_ALL=" + std::string(type.locale) +
                    " TERM=" + std::string(type.term);
  if (type.colorTerm) run += " COLORTERM=" + std::string(type.colorTerm);
  if (type.noColor) run += " NO_COLOR=1";
  run += " " + Quoted(program);
  for (const std::string& a : args) run += " " + Quoted(a);
  const std::string n = Quoted(notes);
  return "ulimit -c 0; cd " + n + " && stty -g > stty.before; cd \"$OLDPWD\"; " +
         "sh -c 'echo $$ > " + n + "/pid.tmp; mv " + n + "/pid.tmp " + n +
         "/pid; exec \"$0\" \"$@\"' " + run + "; s=$?; stty -g > " + n + "/stty.after; " +
         "echo $s > " + n + "/status.tmp; mv " + n + "/status.tmp " + n + "/status; exec sleep 120";
}

}  // namespace

std::string DemoPath() {
  return VRK_E2E_DEMO;
}
std::string FaultProgramPath() {
  return VRK_E2E_FAULT_PROGRAM;
}
std::string EveryCellProgramPath() {
  return VRK_E2E_EVERY_CELL_PROGRAM;
}

ScratchDirectory::ScratchDirectory() {
  // A name that fits 8.3 as it is: the directory page shows it without an alias, whose
  // number would depend on what else lies beside it.
  std::string pattern = (std::filesystem::temp_directory_path() / "eXXXXXX").string();
  path_ = mkdtemp(pattern.data());
}

ScratchDirectory::~ScratchDirectory() {
  std::filesystem::remove_all(path_);
}

ProgramRun::ProgramRun(const TerminalType& type, const std::string& workDir,
                       const std::string& program, const std::vector<std::string>& args,
                       int columns, int rows)
    : tmux_(ShellCommand(type, notes_.Path(), program, args), workDir, columns, rows) {}

std::string ProgramRun::Read(const std::string& name) const {
  std::ifstream in(std::filesystem::path(notes_.Path()) / name);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  while (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

pid_t ProgramRun::Pid() {
  for (int i = 0; i < 500; ++i) {
    std::string pid = Read("pid");
    if (!pid.empty()) return static_cast<pid_t>(std::stol(pid));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

std::optional<int> ProgramRun::AwaitExit(int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 10) {
    std::string status = Read("status");
    if (!status.empty()) return std::stoi(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

std::string ProgramRun::SttyBefore() const {
  return Read("stty.before");
}
std::string ProgramRun::SttyAfter() const {
  return Read("stty.after");
}

}  // namespace VrkE2e
