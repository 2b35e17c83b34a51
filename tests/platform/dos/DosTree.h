// A small directory tree in a temporary folder, with the DOS machine's current directory in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <vrk/platform/Dos.h>

namespace DosTest {

// A host path written as a DOS path of drive C: ("/tmp/x" as "C:\tmp\x"); host names resolve.
std::string AsDosPath(const std::string& hostPath);

// Every entry a search gives, in order.
std::vector<Platform::SearchRec> List(const std::string& pattern,
                                      std::uint8_t attr = Platform::AnyFileAttr);
std::vector<std::string> Names(const std::string& pattern,
                               std::uint8_t attr = Platform::AnyFileAttr);

// Runs fn as an unprivileged user when the tests run as root, who is never denied access, and
// gives back what fn returned; empty when no other user can be taken on who may enter dir.
std::optional<std::vector<int>> WithoutPrivileges(const std::string& dir,
                                                  const std::function<std::vector<int>()>& fn);

class DosTree : public ::testing::Test {
 protected:
  std::string root;     // the host path of the tree
  std::string dosRoot;  // its DOS path, as GetDir gives it

  void SetUp() override;
  void TearDown() override;

  std::string Host(const std::string& relative) const { return root + "/" + relative; }
  void File(const std::string& relative, std::size_t size = 0) const;
  void Dir(const std::string& relative) const;
  void Link(const std::string& target, const std::string& relative) const;
  void SetMtime(const std::string& relative, std::time_t t) const;
  // Lets other users into the tree, for WithoutPrivileges.
  void OpenToAll() const;
};

}  // namespace DosTest
