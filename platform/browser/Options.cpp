/*
 * Reads the browser display's settings from environment variables and checks them, giving either a
 * whole BrowserOptions or the reason for the first setting found wrong. A variable set to nothing
 * counts as unset, and leaves its option at the default or off. Listening addresses must be
 * numeric, since inet_pton does the checking and looks up no names.
 */
#include "Options.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <optional>

namespace Platform::Browser {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<int> Number(const std::string& text, int most) {
  // At most six digits, so std::stoi cannot overflow or throw: the largest value is 999999. Signs
  // and spaces are refused, but leading zeros pass, so "000080" is 80.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int value = std::stoi(text);
  return value <= most ? std::optional(value) : std::nullopt;
}

bool NumericAddress(const std::string& address) {
  unsigned char bytes[16];
  return inet_pton(AF_INET, address.c_str(), bytes) == 1 ||
         inet_pton(AF_INET6, address.c_str(), bytes) == 1;
}

}  // namespace

std::optional<std::pair<std::string, int>> ParseListen(const std::string& text) {
  // The last colon is the one before the port: "[::1]:8470" splits into "[::1]" and "8470".
  // Without brackets, "::1:8470" leaves "::1", whose colons get it refused below.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  std::string address = text.substr(0, colon);
  if (address.empty()) address = ServerOptions{}.address;  // ":PORT": the default address
  if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
    address = address.substr(1, address.size() - 2);
  else if (address.find(':') != std::string::npos)
    return std::nullopt;  // an IPv6 address goes in brackets
  const std::optional<int> port = Number(text.substr(colon + 1), 65535);
  if (!port || !NumericAddress(address)) return std::nullopt;
  return std::pair(address, *port);
}

bool Loopback(const std::string& address) {
  in_addr v4;
  if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return address == "::1";
}

std::variant<BrowserOptions, std::string> OptionsFromEnvironment() {
  BrowserOptions options;
  if (const std::string listen = Variable("VRK_LISTEN"); !listen.empty()) {
    const auto parsed = ParseListen(listen);
    if (!parsed)
      return "--listen " + listen + ": give a numeric address and a port, as 127.0.0.1:8470";
    options.server.address = parsed->first;
    options.server.port = parsed->second;
  }
  options.server.cert = Variable("VRK_TLS_CERT");
  options.server.key = Variable("VRK_TLS_KEY");
  if (options.server.cert.empty() != options.server.key.empty())
    return std::string("--tls needs both a certificate and its key");
  // Any value that is not empty turns this on, even "0"; the same goes for VRK_EACH.
  options.server.viewToken = !Variable("VRK_VIEW_TOKEN").empty();
  options.each = !Variable("VRK_EACH").empty();
  if (const std::string most = Variable("VRK_MAX_SESSIONS"); !most.empty()) {
    // Number checks only the upper limit, so 0 has to be refused here.
    const std::optional<int> n = Number(most, 4096);
    if (!n || *n < 1) return "--max-sessions " + most + ": give a number from 1 to 4096";
    options.maxSessions = *n;
  }
  return options;
}

}  // namespace Platform::Browser
