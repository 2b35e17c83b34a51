// Checks the snow rule on a recording of video-memory accesses: every access comes inside a
// retrace with interrupts off, and interrupts are off around exactly one access at a time.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <vrk/platform/Video.h>

namespace VrkTest {

struct SnowReport {
  std::string fault;         // "" when the rule holds
  std::vector<int> offsets;  // the offsets accessed, in order
};

inline SnowReport CheckSnowRule(const std::vector<Platform::VideoAccess>& accesses) {
  SnowReport report;
  bool off = false;
  int inWindow = 0;
  for (std::size_t i = 0; i < accesses.size() && report.fault.empty(); ++i) {
    const Platform::VideoAccess& a = accesses[i];
    std::ostringstream where;
    where << "access " << i << ": ";
    switch (a.kind) {
      case Platform::VideoAccess::InterruptsOff:
        if (off) report.fault = where.str() + "interrupts disabled twice";
        off = true;
        inWindow = 0;
        break;
      case Platform::VideoAccess::InterruptsOn:
        if (!off)
          report.fault = where.str() + "interrupts enabled while on";
        else if (inWindow != 1)
          report.fault =
              where.str() + "interrupts off across " + std::to_string(inWindow) + " accesses";
        off = false;
        break;
      default:
        report.offsets.push_back(a.offset);
        if (!a.inRetrace)
          report.fault = where.str() + "outside a retrace";
        else if (!a.interruptsOff || !off)
          report.fault = where.str() + "with interrupts on";
        ++inWindow;
        break;
    }
  }
  if (report.fault.empty() && off) report.fault = "interrupts left off";
  return report;
}

}  // namespace VrkTest
