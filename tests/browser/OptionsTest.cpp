// The browser display's options and its tokens.
#include <gtest/gtest.h>

#include <set>

#include "platform/browser/Options.h"
#include "platform/browser/Token.h"

namespace {

using namespace Platform::Browser;

// Checks the parts that decide who can reach the browser display: the listen address, the loopback
// test, the environment variables and the access tokens. The parsers are called directly with good
// and bad text. The environment test works on the process's real variables, so its steps build on
// one another and must stay in order.
TEST(BrowserOptions, ListenTakesANumericAddressAndAPort) {
  using Listen = std::optional<std::pair<std::string, int>>;
  EXPECT_EQ(ParseListen("127.0.0.1:8470"), Listen({"127.0.0.1", 8470}));
  EXPECT_EQ(ParseListen("0.0.0.0:0"), Listen({"0.0.0.0", 0}));
  EXPECT_EQ(ParseListen("[::1]:65535"), Listen({"::1", 65535}));
  EXPECT_EQ(ParseListen(":0"), Listen({"127.0.0.1", 0}));
  // A port must be present, all digits and at most 65535; the last entry would also overflow a
  // 32-bit int. An IPv6 address needs its brackets, since its own colons hide where the port
  // starts.
  for (const char* wrong :
       {"127.0.0.1", "127.0.0.1:", "127.0.0.1:65536", "127.0.0.1:-1", "127.0.0.1:80x",
        "localhost:80", "::1:80", "[::1]", ":", "1.2.3:80", "127.0.0.1:99999999999"})
    EXPECT_FALSE(ParseListen(wrong)) << wrong;
}

TEST(BrowserOptions, LoopbackIsThisMachineAlone) {
  for (const char* own : {"127.0.0.1", "127.1.2.3", "::1"}) EXPECT_TRUE(Loopback(own)) << own;
  for (const char* other : {"0.0.0.0", "10.0.0.1", "::", "128.0.0.1"})
    EXPECT_FALSE(Loopback(other)) << other;
}

TEST(BrowserOptions, TheEnvironmentSetsThemAndWrongOnesAreSaid) {
  setenv("VRK_LISTEN", "[::1]:0", 1);
  setenv("VRK_EACH", "1", 1);
  setenv("VRK_MAX_SESSIONS", "3", 1);
  auto chosen = OptionsFromEnvironment();
  ASSERT_TRUE(std::holds_alternative<BrowserOptions>(chosen));
  const BrowserOptions& o = std::get<BrowserOptions>(chosen);
  EXPECT_EQ(o.server.address, "::1");
  EXPECT_EQ(o.server.port, 0);
  EXPECT_TRUE(o.each);
  EXPECT_EQ(o.maxSessions, 3);
  EXPECT_FALSE(o.server.viewToken);

  // VRK_LISTEN is still the valid "[::1]:0" here, so only the session count can cause the error.
  setenv("VRK_MAX_SESSIONS", "0", 1);
  EXPECT_TRUE(std::holds_alternative<std::string>(OptionsFromEnvironment()));
  unsetenv("VRK_MAX_SESSIONS");
  setenv("VRK_LISTEN", "somewhere", 1);
  EXPECT_TRUE(std::holds_alternative<std::string>(OptionsFromEnvironment()));
  unsetenv("VRK_LISTEN");
  setenv("VRK_TLS_CERT", "cert.pem", 1);
  EXPECT_TRUE(std::holds_alternative<std::string>(OptionsFromEnvironment()))
      << "a certificate without its key";
  // With every variable set above now removed, the next call must give the defaults.
  unsetenv("VRK_TLS_CERT");
  unsetenv("VRK_EACH");
  chosen = OptionsFromEnvironment();
  ASSERT_TRUE(std::holds_alternative<BrowserOptions>(chosen));
  EXPECT_EQ(std::get<BrowserOptions>(chosen).server.address, "127.0.0.1");
  EXPECT_EQ(std::get<BrowserOptions>(chosen).server.port, 8470);
}

TEST(BrowserTokens, AreFreshHexOf128Bits) {
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    const std::string token = NewToken();
    // 32 hex digits of 4 bits each make the 128 bits.
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
    EXPECT_TRUE(seen.insert(token).second) << "a token came twice";
  }
  EXPECT_TRUE(SameToken("0123abcd", "0123abcd"));
  EXPECT_FALSE(SameToken("0123abcd", "0123abce"));
  EXPECT_FALSE(SameToken("0123abc", "0123abcd"));
  EXPECT_FALSE(SameToken("", "0123abcd"));
}

}  // namespace
