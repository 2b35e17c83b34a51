// A small directory tree in a temporary folder, with the DOS machine's current directory in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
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
  // Waits until the directory's change time is old enough that the machine trusts it to show
  // the next change, as it does for a directory of the user's that has not changed for a while.
  void Settle(const std::string& relative) const;
  // Lets other users into the tree, for WithoutPrivileges.
  void OpenToAll() const;
};

}  // namespace DosTest
