#include "DosTree.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace DosTest {

namespace fs = std::filesystem;

std::string AsDosPath(const std::string& hostPath) {
  std::string path = "C:" + hostPath;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

std::vector<Platform::SearchRec> List(const std::string& pattern, std::uint8_t attr) {
  std::vector<Platform::SearchRec> found;
  Platform::SearchRec rec;
  for (int r = Platform::FindFirst(pattern, attr, rec); r == Platform::DosOk;
       r = Platform::FindNext(rec))
    found.push_back(rec);
  return found;
}

std::vector<std::string> Names(const std::string& pattern, std::uint8_t attr) {
  std::vector<std::string> names;
  for (const Platform::SearchRec& rec : List(pattern, attr)) names.push_back(rec.Name);
  return names;
}

std::optional<std::vector<int>> WithoutPrivileges(const std::string& dir,
                                                  const std::function<std::vector<int>()>& fn) {
  if (geteuid() != 0) return fn();
  passwd* nobody = getpwnam("nobody");
  uid_t uid = nobody ? nobody->pw_uid : 65534;
  gid_t gid = nobody ? nobody->pw_gid : 65534;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 ||
        access(dir.c_str(), R_OK | X_OK) != 0)
      _exit(2);
    std::vector<int> result = fn();
    ssize_t bytes = ssize_t(result.size() * sizeof(int));
    _exit(write(pipeFds[1], result.data(), bytes) == bytes ? 0 : 3);
  }
  close(pipeFds[1]);
  std::vector<int> result;
  int value;
  while (read(pipeFds[0], &value, sizeof value) == sizeof value) result.push_back(value);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return std::nullopt;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return result;
}

void DosTree::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "vrkdosXXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  root = pattern;
  ASSERT_EQ(Platform::ChDir(AsDosPath(root)), Platform::DosOk);
  dosRoot = Platform::GetDir();
}

void DosTree::TearDown() {
  // Permissions the tests took away would stop the clean-up.
  for (const auto& e :
       fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied)) {
    if (!e.is_symlink()) chmod(e.path().c_str(), 0700);
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

void DosTree::File(const std::string& relative, std::size_t size) const {
  int fd = open(Host(relative).c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << relative;
  EXPECT_EQ(ftruncate(fd, off_t(size)), 0);
  close(fd);
}

void DosTree::Dir(const std::string& relative) const {
  ASSERT_EQ(mkdir(Host(relative).c_str(), 0755), 0) << relative;
}

void DosTree::Link(const std::string& target, const std::string& relative) const {
  ASSERT_EQ(symlink(target.c_str(), Host(relative).c_str()), 0) << relative;
}

void DosTree::SetMtime(const std::string& relative, std::time_t t) const {
  timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, Host(relative).c_str(), times, 0), 0) << relative;
}

void DosTree::OpenToAll() const {
  ASSERT_EQ(chmod(root.c_str(), 0755), 0);
}

}  // namespace DosTest
