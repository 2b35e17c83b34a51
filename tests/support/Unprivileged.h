// Running a piece of a test as an unprivileged user, for tests of permissions, which root
// would bypass.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VrkTest {

// Runs fn as user nobody in a child process when the tests run as root, otherwise at once,
// and gives back what fn returned. The child drops its privileges after the fork, so it needs
// no access to the test program's own files; it needs only to enter dir. A check that fails
// inside fn fails the test. Empty when no user can be taken on who may enter dir.
std::optional<std::vector<int>> WithoutPrivileges(const std::string& dir,
                                                  const std::function<std::vector<int>()>& fn);

}  // namespace VrkTest
