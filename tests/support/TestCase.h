// A table of cases, each an input and the output expected of it, run by one check.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

namespace VrkTest {

template <class In, class Out>
struct TestCase {
  const char* name;
  In in;
  Out out;
};

template <class In, class Out>
void PrintTo(const TestCase<In, Out>& c, std::ostream* out) {
  *out << c.name;
}

// Expects result(in) to equal out for every case, naming the case that fails.
template <class In, class Out, class Result>
void ExpectEveryCase(std::initializer_list<TestCase<In, Out>> cases, Result result) {
  for (const TestCase<In, Out>& c : cases) EXPECT_EQ(result(c.in), c.out) << c.name;
}

}  // namespace VrkTest
