// Every drawing call of the screen-writing and window units with any coordinates, sizes, box
// types and texts, in any order. Video memory is a block of exactly 4000 bytes, so a write past
// it stops the sanitizers; beyond that, screen images and windows give back exactly the screen
// and cursor they took.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Video.h>

#include "FuzzMachine.h"

namespace {

using VrkFuzz::FuzzInput;

std::string Text(FuzzInput& in) {
  return in.Text(in.Bool() ? 20 : 300);
}
int Colour(FuzzInput& in) {
  return in.Bool() ? in.Range(0, 15) : in.Coordinate();
}
int BoxType(FuzzInput& in) {
  switch (in.Byte() % 4) {
    case 0:
      return in.Range(0, 4);
    case 1:
      return in.Range(-2, 260);
    default:
      return in.Coordinate();
  }
}
int Page(FuzzInput& in) {
  return in.Byte() % 8 == 0 ? in.Coordinate() : in.Range(1, WinVRK::Max_Screens);
}

// A caller's buffer of exactly the bytes the call is documented to use (none for a count of no
// cells), so that a byte beyond it stops the sanitizer.
std::unique_ptr<std::uint8_t[]> Buffer(long long bytes) {
  return std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(std::max(0LL, bytes)));
}

void Draw(FuzzInput& in, int depth);

// The cursor's scan lines as ReadCursor reports them (their low four bits), which is what
// windows and screen images keep.
VrkFuzz::ScreenState Kept(VrkFuzz::ScreenState s) {
  s.shape &= 0x0F0F;
  return s;
}

// Any screen writing, as a caller inside a window or between saving and restoring does it.
void DrawSome(FuzzInput& in, int depth) {
  for (int n = in.Range(0, 4); n > 0 && !in.Empty(); --n) Draw(in, depth + 1);
}

void Draw(FuzzInput& in, int depth) {
  using namespace FastVRK;
  using namespace WinVRK;
  int op = in.Byte() % 34;
  // Inside a round trip the screen slots are left alone: a slot written meanwhile would rightly
  // give back another screen.
  if (depth > 0 && op >= 21 && op <= 25) op = 0;
  if (depth > 0 && op >= 32) return;
  switch (op) {
    case 0: {
      int x = in.Coordinate(), y = in.Coordinate();
      FastWrite(x, y, in.Byte(), Text(in));
      break;
    }
    case 1: {
      int x = in.Coordinate(), y = in.Coordinate();
      PlainWrite(x, y, Text(in));
      break;
    }
    case 2: {
      int x = in.Coordinate(), y = in.Coordinate(), f = Colour(in), b = Colour(in);
      WriteAT(x, y, f, b, Text(in));
      break;
    }
    case 3: {
      int y = in.Coordinate(), f = Colour(in), b = Colour(in);
      WriteCenter(y, f, b, Text(in));
      break;
    }
    case 4: {
      int x1 = in.Coordinate(), x2 = in.Coordinate(), y = in.Coordinate(), f = Colour(in),
          b = Colour(in);
      WriteBetween(x1, x2, y, f, b, Text(in));
      break;
    }
    case 5: {
      int x = in.Coordinate(), y = in.Coordinate(), f = Colour(in), b = Colour(in);
      WriteVert(x, y, f, b, Text(in));
      break;
    }
    case 6: {
      int x1 = in.Coordinate(), y1 = in.Coordinate(), x2 = in.Coordinate(), y2 = in.Coordinate();
      ClearText(x1, y1, x2, y2, Colour(in), Colour(in));
      break;
    }
    case 7:
    case 8:
    case 9: {
      int x1 = in.Coordinate(), y1 = in.Coordinate(), x2 = in.Coordinate(), y2 = in.Coordinate();
      int f = Colour(in), b = Colour(in), t = BoxType(in);
      if (op == 7)
        Box(x1, y1, x2, y2, f, b, t);
      else if (op == 8)
        FBox(x1, y1, x2, y2, f, b, t);
      else
        GrowFBox(x1, y1, x2, y2, f, b, t);
      break;
    }
    case 10: {
      int x1 = in.Coordinate(), x2 = in.Coordinate(), y = in.Coordinate(), f = Colour(in),
          b = Colour(in);
      HorizLine(x1, x2, y, f, b, BoxType(in));
      break;
    }
    case 11: {
      int x = in.Coordinate(), y1 = in.Coordinate(), y2 = in.Coordinate(), f = Colour(in),
          b = Colour(in);
      VertLine(x, y1, y2, f, b, BoxType(in));
      break;
    }
    case 12: {
      int y = in.Coordinate();
      ClearLine(y, Colour(in), Colour(in));
      break;
    }
    case 13: {
      int count = in.Coordinate();
      std::string s = RepeatChar(count, static_cast<char>(in.Byte()));
      int copies = count & 0xFF;  // the count is a byte
      VrkFuzz::Check(s.size() == (copies >= 1 && copies <= 80 ? std::size_t(copies) : 1u),
                     "RepeatChar(" + std::to_string(count) + ") gave " + std::to_string(s.size()));
      break;
    }
    case 14: {
      int x1 = in.Coordinate(), y1 = in.Coordinate(), x2 = in.Coordinate(), y2 = in.Coordinate();
      ColorArea(x1, y1, x2, y2, Colour(in), Colour(in));
      break;
    }
    case 15: {
      int x1 = in.Coordinate(), y1 = in.Coordinate(), x2 = in.Coordinate(), y2 = in.Coordinate(),
          f = Colour(in), b = Colour(in);
      FillArea(x1, y1, x2, y2, f, b, static_cast<char>(in.Byte()));
      break;
    }
    case 16: {
      int x = in.Coordinate();
      PlaceCursor(x, in.Coordinate());
      break;
    }
    case 17: {
      std::uint8_t t = in.Byte();
      SetCursorSize(t, in.Byte());
      break;
    }
    case 18:
      BigCursor();
      break;
    case 19:
      NormalCursor();
      break;
    case 20:
      HideCursor();
      break;
    case 21:
      SaveScreen(Page(in));
      break;
    case 22:
      RestoreScreen(Page(in));
      break;
    case 23: {
      int p = Page(in), x1 = in.Coordinate(), y1 = in.Coordinate(), x2 = in.Coordinate(),
          y2 = in.Coordinate(), x = in.Coordinate();
      PartRestoreScreen(p, x1, y1, x2, y2, x, in.Coordinate());
      break;
    }
    case 24: {
      int p = Page(in);
      SlideRestoreScreen(p, in.Range(-1, 5));
      break;
    }
    case 25:
      DisposeScreen(Page(in));
      break;
    case 26: {
      int x = in.Coordinate(), y = in.Coordinate();
      std::uint8_t a = in.Byte();
      WriteAttrRun(x, y, a, in.Coordinate());
      break;
    }
    case 27:
    case 28: {
      int offset = in.Bool() ? in.Range(-200, 4200) : in.Coordinate();
      int count = in.Bool() ? in.Range(-2, 2100) : in.Coordinate();
      if (count > 100000) break;  // no caller holds such a buffer
      auto buffer = Buffer(2LL * count);
      if (op == 27)
        MoveFromScreen(offset, buffer.get(), count);
      else
        MoveToScreen(buffer.get(), offset, count);
      break;
    }
    case 29: {
      int x1 = in.Coordinate(), y1 = in.Coordinate(), x2 = in.Coordinate(), y2 = in.Coordinate();
      // The corners count through their low byte; reversed ones make an empty area.
      long long across = 1LL + (x2 & 0xFF) - (x1 & 0xFF), down = 1LL + (y2 & 0xFF) - (y1 & 0xFF);
      auto buffer = Buffer(std::max(0LL, across) * std::max(0LL, down) * 2);
      SaveArea(x1, y1, x2, y2, buffer.get());
      RestoreArea(x1, y1, x2, y2, buffer.get());
      break;
    }
    case 30: {
      int x1 = in.Coordinate(), y1 = in.Coordinate(), x2 = in.Coordinate(), y2 = in.Coordinate(),
          f = Colour(in), b = Colour(in);
      MakeWindow(x1, y1, x2, y2, f, b, BoxType(in));
      break;
    }
    case 31:
      RemoveWindow();
      break;
    case 32: {  // a window, anything drawn in it, then the window removed: the screen as it was
      if (WindowCount >= Max_Windows) break;
      VrkFuzz::ScreenState before = Kept(VrkFuzz::TakeScreen());
      int count = WindowCount;
      int x1 = in.Range(1, 80), y1 = in.Range(1, 25), x2 = in.Range(1, 80), y2 = in.Range(1, 25);
      int f = Colour(in), b = Colour(in);
      MakeWindow(x1, y1, x2, y2, f, b, BoxType(in));
      int inner = in.Range(1, 3);  // ordinary screen writing stays inside the window
      for (int n = 0; n < inner; ++n) {
        int lo = std::min(x1, x2), hi = std::max(x1, x2);
        FastWrite(in.Range(lo, hi), in.Range(std::min(y1, y2), std::max(y1, y2)), in.Byte(),
                  std::string(1, static_cast<char>(in.Byte())));
      }
      if (WindowCount != count + 1) break;  // a fatal error ended the program
      RemoveWindow();
      VrkFuzz::ScreenState after = Kept(VrkFuzz::TakeScreen());
      VrkFuzz::Check(after == before,
                     "a window did not give the screen back: " + VrkFuzz::Describe(before, after));
      break;
    }
    case 33: {  // a screen image saved, anything drawn, then restored: the screen as it was
      int page = in.Range(1, Max_Screens), way = in.Range(-1, 4);
      VrkFuzz::ScreenState before = Kept(VrkFuzz::TakeScreen());
      SaveScreen(page);
      DrawSome(in, depth);
      if (!ScreenSaved(page)) break;  // disposed of on the way
      if (way < 0)
        RestoreScreen(page);
      else
        SlideRestoreScreen(page, way);
      VrkFuzz::ScreenState after = Kept(VrkFuzz::TakeScreen());
      if (way < 4)
        VrkFuzz::Check(after == before,
                       "screen slot " + std::to_string(page) + " way " + std::to_string(way) +
                           " did not give the screen back: " + VrkFuzz::Describe(before, after));
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  VrkFuzz::PowerOn<VrkTest::FastUnit | VrkTest::WinUnit>(in);
  VrkFuzz::Run([&] {
    for (int ops = 0; ops < 64 && !in.Empty(); ++ops) Draw(in, 0);
  });
  return 0;
}
