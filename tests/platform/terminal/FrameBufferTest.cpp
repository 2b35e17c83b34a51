// The frame buffer keeps every byte appended, in order, past the room it started with.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/FrameBuffer.h"

namespace {

using Platform::TerminalOutput::FrameBuffer;

TEST(FrameBuffer, NumbersGoOutInDecimal) {
  FrameBuffer out(64);
  for (int n : {0, 1, 9, 10, 80, 255, 1000, 2147483647}) {
    out.Clear();
    out.AppendNumber(n);
    EXPECT_EQ(out.View(), std::to_string(n));
    EXPECT_EQ(FrameBuffer::Digits(n), static_cast<int>(std::to_string(n).size())) << n;
  }
}

// Started with room for a few bytes, it grows and loses none of them, whichever way they came.
TEST(FrameBuffer, GrowsPastItsRoomKeepingTheBytes) {
  FrameBuffer out(3);
  std::string expected;
  for (int i = 0; i < 500; ++i) {
    out.Append("\x1b[");
    out.AppendNumber(i);
    out.Append(';');
    out.Append(2, '\n');
    out.AppendShort({'a', 'b', 'c', 'd'}, 3);
    expected += "\x1b[" + std::to_string(i) + ";\n\nabc";
  }
  EXPECT_EQ(out.View(), expected);
}

TEST(FrameBuffer, CutMovesTheBytesAfterDown) {
  FrameBuffer out(16);
  out.Append("keep-drop-later");
  out.Cut(4, 9);
  EXPECT_EQ(out.View(), "keep-later");
  out.Truncate(4);
  EXPECT_EQ(out.View(), "keep");
  out.AppendShort({'!', 'x', 'x', 'x'}, 1);
  EXPECT_EQ(out.View(), "keep!");
}

}  // namespace
