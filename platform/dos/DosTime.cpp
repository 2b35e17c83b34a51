/*
 * Converts calendar times and host times to the packed 32-bit DOS stamp and back. PackHostTime
 * holds whole dates to the DOS range first, because PackTime clamps field by field and would turn
 * 1979-12-31 into 1980-12-31.
 */
#include <algorithm>
#include <ctime>

#include <vrk/platform/Dos.h>

#include "HostDirectory.h"

namespace Platform {

// Each field is held to what its bits can carry, so that none spills into its neighbour.
std::uint32_t PackTime(const DateTime& t) {
  auto field = [](int value, int low, int high) {
    return std::uint32_t(std::clamp(value, low, high) - low);
  };
  // Seconds are stored halved to fit five bits, so 59 packs as 29 and unpacks as 58.
  return field(t.Year, 1980, 2107) << 25 | field(t.Month, 0, 15) << 21 | field(t.Day, 0, 31) << 16 |
         field(t.Hour, 0, 31) << 11 | field(t.Min, 0, 63) << 5 | field(t.Sec, 0, 63) / 2;
}

DateTime UnpackTime(std::uint32_t packed) {
  return {int(packed >> 25) + 1980, int(packed >> 21 & 15), int(packed >> 16 & 31),
          int(packed >> 11 & 31),   int(packed >> 5 & 63),  int(packed & 31) * 2};
}

std::uint32_t PackHostTime(std::time_t t) {
  const DateTime earliest{1980, 1, 1, 0, 0, 0}, latest{2107, 12, 31, 23, 59, 58};
  std::tm local{};
  // The conversion fails when the year overflows tm_year, so the sign of t tells which end
  // applies.
  if (!localtime_r(&t, &local)) return PackTime(t < 0 ? earliest : latest);
  int year = local.tm_year + 1900;
  if (year < 1980) return PackTime(earliest);
  if (year > 2107) return PackTime(latest);
  return PackTime({year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                   std::min(local.tm_sec, 59)});
}

}  // namespace Platform
