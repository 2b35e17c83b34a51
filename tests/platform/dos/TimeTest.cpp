// Packed DOS dates and times, and the dates a search reports.
#include <gtest/gtest.h>

#include <ctime>

#include "DosTree.h"

namespace {

using namespace Platform;

// std::tm counts years from 1900 and months from 0. An isdst of -1 leaves it to mktime to decide
// whether summer time applied on that date.
std::time_t LocalTime(int year, int month, int day, int hour, int min, int sec) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = min;
  t.tm_sec = sec;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

void ExpectDate(const DateTime& d, int year, int month, int day, int hour, int min, int sec) {
  EXPECT_EQ(d.Year, year);
  EXPECT_EQ(d.Month, month);
  EXPECT_EQ(d.Day, day);
  EXPECT_EQ(d.Hour, hour);
  EXPECT_EQ(d.Min, min);
  EXPECT_EQ(d.Sec, sec);
}

TEST(PackedTime, LaysTheFieldsOutAsTheDosDirectoryDoes) {
  // 5 March 1991, 09:07:10: year 11, month 3, day 5, hour 9, minute 7, 5 two-second units.
  std::uint32_t packed = 11u << 25 | 3u << 21 | 5u << 16 | 9u << 11 | 7u << 5 | 5u;
  EXPECT_EQ(PackTime({1991, 3, 5, 9, 7, 10}), packed);
  EXPECT_EQ(PackTime({1991, 3, 5, 9, 7, 11}), packed);  // seconds in steps of two
  ExpectDate(UnpackTime(packed), 1991, 3, 5, 9, 7, 10);
  // Unpacking corrects nothing: zero gives month 0 and day 0, which is no real date.
  ExpectDate(UnpackTime(0), 1980, 0, 0, 0, 0, 0);
  // All bits set gives year 1980 + 127 = 2107 and 31 two-second units, hence 62 seconds.
  ExpectDate(UnpackTime(0xFFFFFFFF), 2107, 15, 31, 31, 63, 62);
  ExpectDate(UnpackTime(PackTime({2107, 12, 31, 23, 59, 58})), 2107, 12, 31, 23, 59, 58);
}

// Values out of range are clamped, not cut to their low bits: month 99 becomes 15, where masking
// with 15 would give 3. Negative values become 0.
TEST(PackedTime, HoldsEachFieldToItsBits) {
  EXPECT_EQ(PackTime({1970, 1, 1, 0, 0, 0}), PackTime({1980, 1, 1, 0, 0, 0}));
  EXPECT_EQ(PackTime({2200, 1, 1, 0, 0, 0}), PackTime({2107, 1, 1, 0, 0, 0}));
  ExpectDate(UnpackTime(PackTime({1990, 99, 99, 99, 99, 99})), 1990, 15, 31, 31, 63, 62);
  ExpectDate(UnpackTime(PackTime({1990, -1, -1, -1, -1, -1})), 1990, 0, 0, 0, 0, 0);
}

class FileDates : public DosTest::DosTree {
 protected:
  // The host name doubles as the search pattern, so it must be a valid DOS name. If nothing is
  // found, 0 unpacks to month 0, which matches none of the expected dates.
  DateTime DateOf(const std::string& host, std::time_t mtime) {
    File(host);
    SetMtime(host, mtime);
    std::vector<SearchRec> found = DosTest::List(host);
    EXPECT_EQ(found.size(), 1u) << host;
    return UnpackTime(found.empty() ? 0 : found[0].Time);
  }
};

// Here the date is clamped as a whole, unlike in PackTime: the first second of 2108 becomes the
// last moment of 2107, not 1 January 2107. The final second, 59, reads as 58 because of the
// two-second steps.
TEST_F(FileDates, AreInLocalTimeHeldTo1980Through2107) {
  ExpectDate(DateOf("middle", LocalTime(1991, 3, 5, 9, 7, 11)), 1991, 3, 5, 9, 7, 10);
  ExpectDate(DateOf("epoch", 0), 1980, 1, 1, 0, 0, 0);
  ExpectDate(DateOf("before", -86400 * 365), 1980, 1, 1, 0, 0, 0);
  ExpectDate(DateOf("late", LocalTime(1979, 12, 31, 23, 59, 59)), 1980, 1, 1, 0, 0, 0);
  ExpectDate(DateOf("first", LocalTime(1980, 1, 1, 0, 0, 0)), 1980, 1, 1, 0, 0, 0);
  ExpectDate(DateOf("last", LocalTime(2107, 12, 31, 23, 59, 59)), 2107, 12, 31, 23, 59, 58);
  ExpectDate(DateOf("beyond", LocalTime(2108, 1, 1, 0, 0, 0)), 2107, 12, 31, 23, 59, 58);
  ExpectDate(DateOf("far", std::time_t(1) << 40), 2107, 12, 31, 23, 59, 58);
}

}  // namespace
