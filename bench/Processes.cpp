/*
 * Starts helper programs and measures how long processes have run. A Child forks and executes its
 * program on construction, then terminates and reaps it on destruction. AwaitQuiet polls CpuNanos
 * until the sum over its processes holds still for one interval.
 */
#include "Processes.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace VrkBench {

namespace {

// argv and environ for execvpe, from strings that outlive the call.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> environment) {
  // Inherited variables follow the given ones, so a lookup that takes the first match finds the
  // given value.
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  // Built before fork, so the child allocates nothing: another thread could hold the heap lock at
  // that moment.
  std::vector<char*> args = Pointers(argv), env = Pointers(environment);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  for (int fd = 3; fd < 256; ++fd) close(fd);
  execvpe(args[0], args.data(), env.data());
  _exit(127);
}

void Stop(pid_t pid) {
  // A failed fork leaves -1, which kill would take as every process it may signal.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

double CpuNanos(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return 0;
  double total = 0;
  while (const dirent* task = readdir(dir)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + task->d_name + "/schedstat");
    double ran = 0;
    if (stat >> ran) total += ran;
  }
  closedir(dir);
  return total;
}

void AwaitQuiet(const std::vector<pid_t>& pids, int quietMs) {
  const auto sum = [&] {
    double total = 0;
    for (pid_t pid : pids) total += CpuNanos(pid);
    return total;
  };
  for (double before = sum();;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(quietMs));
    const double now = sum();
    // A process that exits meanwhile drops out of the sum, and that change costs another wait.
    if (now == before) return;
    before = now;
  }
}

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
    : pid_(Spawn(argv, environment)) {}

Child::~Child() {
  Stop(pid_);
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (std::size_t at = 0; at <= dirs.size();) {
    std::size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    if (access((dirs.substr(at, end - at) + "/" + program).c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace VrkBench
