/*
 * Gives each DOS test a temporary host directory and turns the machine's searches into plain
 * vectors. SetUp creates the folder and makes it the machine's current directory; the helpers then
 * change the tree from the host side, behind the machine's back. They all build on root, so SetUp
 * must have run first.
 */
#include "DosTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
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
  // A search that fails gives an empty list, just like one that finds nothing.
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

void DosTree::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "vrkdosXXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  root = pattern;
  ASSERT_EQ(Platform::ChDir(AsDosPath(root)), Platform::DosOk);
  // Asked of the machine because GetDir answers in DOS names, and the folder's twelve-character
  // name needs an alias.
  dosRoot = Platform::GetDir();
}

void DosTree::TearDown() {
  // Permissions the tests took away would stop the clean-up.
  for (const auto& e :
       fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied)) {
    // chmod follows symbolic links, so a link could change a file outside the tree.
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

void DosTree::Settle(const std::string& relative) const {
  // The change time cannot be set back, only waited out: a change at second 100 ends the wait at
  // second 104.
  struct stat st;
  ASSERT_EQ(stat(Host(relative).c_str(), &st), 0) << relative;
  while (std::time(nullptr) <= st.st_ctim.tv_sec + 3) usleep(100 * 1000);
}

void DosTree::OpenToAll() const {
  // mkdtemp made the folder with mode 0700, for its owner alone.
  ASSERT_EQ(chmod(root.c_str(), 0755), 0);
}

}  // namespace DosTest
