// The 8.3 alias maker over any directory listing: one DOS name per host name, each a valid
// 8.3 name, no two alike, names that fit kept as they are unless they clash, and the same
// listing always given the same names.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DosName.h"
#include "FuzzMachine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VrkFuzz::FuzzInput in(data, size);
  // Host names as a directory holds them: no "/" and no NUL, never "." or "..", unique.
  std::set<std::string> unique;
  while (!in.Empty()) {
    std::string name = in.Until('\n');
    std::replace(name.begin(), name.end(), '/', '_');
    name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
    if (name.size() > 255) name.resize(255);
    if (!name.empty() && name != "." && name != "..") unique.insert(name);
  }
  std::vector<std::string> hosts(unique.begin(), unique.end());

  std::vector<std::string> dos = Platform::DosNames(hosts);
  VrkFuzz::Check(dos.size() == hosts.size(), "not one DOS name per host name");
  VrkFuzz::Check(Platform::DosNames(hosts) == dos, "the same listing named differently");

  std::set<std::string> taken;
  std::multiset<std::string> fits;
  for (const std::string& h : hosts)
    if (auto f = Platform::FitName(h)) fits.insert(*f);
  for (std::size_t i = 0; i < hosts.size(); ++i) {
    const std::string& name = dos[i];
    std::string of = " for host name \"" + hosts[i] + "\": \"" + name + "\"";
    if (name.empty()) continue;  // no alias left: the name is not listed
    VrkFuzz::Check(VrkFuzz::IsDosName(name), "not an 8.3 DOS name" + of);
    VrkFuzz::Check(taken.insert(name).second, "a DOS name given twice" + of);
    auto fit = Platform::FitName(hosts[i]);
    if (fit) VrkFuzz::Check(VrkFuzz::IsDosName(*fit), "FitName gave no 8.3 name" + of);
    if (fit && fits.count(*fit) == 1)
      VrkFuzz::Check(name == *fit, "a name that fits, clashing with none, was changed" + of);
  }
  // Aliases run out only in listings far larger than an input makes.
  VrkFuzz::Check(hosts.size() > 1000 || taken.size() == hosts.size(), "a name left without alias");
  return 0;
}
