/*
 * Forks a child that gives up root, runs the work and sends its integers back through a pipe,
 * while its exit status says how it went. Without root the work runs directly in the calling
 * process.
 */
#include "Unprivileged.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VrkTest {

std::optional<std::vector<int>> WithoutPrivileges(const std::string& dir,
                                                  const std::function<std::vector<int>()>& fn) {
  if (geteuid() != 0) return fn();
  passwd* nobody = getpwnam("nobody");
  uid_t uid = nobody ? nobody->pw_uid : 65534;
  gid_t gid = nobody ? nobody->pw_gid : 65534;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    ADD_FAILURE() << "no pipe to bring back the work run as nobody";
    return std::nullopt;
  }
  pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    ADD_FAILURE() << "no child process to run the work as nobody";
    return std::nullopt;
  }
  if (child == 0) {
    close(pipeFds[0]);
    // Groups and gid have to change while the process is still root; after setuid it could no
    // longer do so. access tests the real user, which setuid has changed too by then.
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 ||
        access(dir.c_str(), R_OK | X_OK) != 0)
      _exit(2);
    std::vector<int> result = fn();
    // A check that failed in the child is reported there; its status fails the test here.
    if (::testing::Test::HasFailure()) _exit(4);
    ssize_t bytes = ssize_t(result.size() * sizeof(int));
    // _exit leaves without running the exit handlers inherited from the test program. Status 3
    // marks a write that failed or fell short.
    _exit(write(pipeFds[1], result.data(), bytes) == bytes ? 0 : 3);
  }
  // While the parent held this end open, the read loop below would never see the end of the data.
  close(pipeFds[1]);
  std::vector<int> result;
  int value;
  while (read(pipeFds[0], &value, sizeof value) == sizeof value) result.push_back(value);
  close(pipeFds[0]);
  int status = 0;
  // Waiting comes after reading, since a child with more data than the pipe holds would block
  // until someone read it.
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return std::nullopt;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the work run as nobody failed (exit status " << WEXITSTATUS(status) << ", or a signal)";
  return result;
}

}  // namespace VrkTest
