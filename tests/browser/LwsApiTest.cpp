// libwebsockets loaded by name: from the first name that loads, every function or none, and a
// failure that names the library and the package that installs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser/LwsApi.h"

namespace {

using namespace Platform::Browser;

// Which of the table's functions are there, in the table's order.
std::vector<bool> Present(const LwsApi& api) {
  std::vector<bool> present;
#define VRK_LWS_PRESENT(name) present.push_back(api.name != nullptr);
  VRK_LWS_FUNCTIONS(VRK_LWS_PRESENT)
#undef VRK_LWS_PRESENT
  return present;
}

TEST(LwsApiTest, LoadsEveryFunctionFromTheFirstNameThatLoads) {
  constexpr const char* names[] = {"libvrk-not-a-library.so.0", "libwebsockets.so.17"};
  const LoadedLws loaded = LoadLws(names);
  EXPECT_EQ(loaded.error, "");
  const std::vector<bool> present = Present(loaded.api);
  EXPECT_EQ(present, std::vector<bool>(present.size(), true));
}

TEST(LwsApiTest, NoLibraryNamesTheFirstNameAndThePackage) {
  constexpr const char* names[] = {"libvrk-not-a-library.so.0", "libvrk-nor-this.so"};
  const LoadedLws loaded = LoadLws(names);
  EXPECT_EQ(loaded.error.rfind("libwebsockets does not load (libvrk-not-a-library.so.0: ", 0), 0u)
      << loaded.error;
  EXPECT_TRUE(loaded.error.ends_with("); on Debian: apt-get install libwebsockets17"))
      << loaded.error;
  EXPECT_EQ(loaded.error.find('\n'), std::string::npos);
  const std::vector<bool> present = Present(loaded.api);
  EXPECT_EQ(present, std::vector<bool>(present.size(), false));
}

// A library that loads without every function the back end calls (another library under the
// name, or another libwebsockets) gives no half-filled table.
TEST(LwsApiTest, ALibraryWithoutEveryFunctionGivesNone) {
  struct Case {
    const char* library;
    std::string error;
  } cases[] = {
      {"libz.so.1", "libz.so.1 has no lws_add_http_common_headers"},
      {VRK_PARTIAL_LWS, std::string(VRK_PARTIAL_LWS) + " has no lws_add_http_header_by_name"},
  };
  for (const Case& c : cases) {
    const char* names[] = {c.library};
    const LoadedLws loaded = LoadLws(names);
    EXPECT_EQ(loaded.error, c.error + "; on Debian: apt-get install libwebsockets17");
    const std::vector<bool> present = Present(loaded.api);
    EXPECT_EQ(present, std::vector<bool>(present.size(), false)) << c.library;
  }
}

}  // namespace
