// The menu's key loop: cursor keys wrap at the ends, mouse movement stops there, Enter and
// the left button choose, prefix keys choose at once.
#include <vrk/KeyVRK.h>

#include "MenuParts.h"

namespace MenuVRK {

namespace {

constexpr int Chosen = 0;
constexpr int Escaped = 1;

// Down: the next row of the column, else the top of the next column to the right, else
// pick 1. With fewer picks than one row holds, the next column may be empty: pick 1 then.
int Below(int pick, int perLine, int total) {
  int next = pick + perLine;
  if (next > total) next = pick % perLine + 1;
  return next > total ? 1 : next;
}

// Up: the row above, else the lowest pick of the column to the left, else the lowest pick of
// the last column. With fewer picks than one row holds, that is pick T.
int Above(int pick, int perLine, int total) {
  int next = pick - perLine;
  if (next < 1) {
    next = (total / perLine - 1) * perLine + pick - 1;
    if (next + perLine <= total) next += perLine;
  }
  return next < 1 ? total : next;
}

// The pick a selection key names under the menu's prefix style, or 0 for none.
int NamedPick(unsigned char key, std::uint8_t style) {
  if (style == FKeyPrefix && key >= KeyVRK::F1Key && key <= KeyVRK::F10Key)
    return key - KeyVRK::F1Key + 1;
  if ((style == NumberPrefix || style == FKeyPrefix) && key >= '1' && key <= '9') return key - '0';
  if (style == LetterPrefix && key >= 'A' && key <= 'Z') return key - 'A' + 1;
  return 0;
}

// A menu without picks only waits to be left.
int AwaitLeaving() {
  for (;;) {
    switch (KeyVRK::GetKey()) {
      case KeyVRK::EnterKey:
      case KeyVRK::EscKey:
      case KeyVRK::LeftButton:
      case KeyVRK::RightButton:
        return Escaped;
      default:
        break;
    }
  }
}

}  // namespace

int MenuKeyLoop(const MenuRecord& menu, const MenuLayout& layout, int& pick) {
  const int total = menu.TotalPicks;
  const int perLine = menu.PicksPerLine;
  if (total <= 0) return AwaitLeaving();

  const auto moveTo = [&](int next) {
    DrawPick(menu, layout, pick, false);
    pick = next;
    DrawPick(menu, layout, pick, true);
  };
  for (;;) {
    const unsigned char key = KeyVRK::GetKey();
    switch (key) {
      case KeyVRK::DownKey:
        moveTo(Below(pick, perLine, total));
        break;
      case KeyVRK::UpKey:
        moveTo(Above(pick, perLine, total));
        break;
      case KeyVRK::RightKey:
      case KeyVRK::SpaceKey:
        moveTo(pick < total ? pick + 1 : 1);
        break;
      case KeyVRK::LeftKey:
        moveTo(pick > 1 ? pick - 1 : total);
        break;
      case KeyVRK::HomeKey:
        moveTo(1);
        break;
      case KeyVRK::EndKey:
        moveTo(total);
        break;
      case KeyVRK::MouseDown:
        if (pick + perLine <= total) moveTo(pick + perLine);
        break;
      case KeyVRK::MouseUp:
        if (pick - perLine >= 1) moveTo(pick - perLine);
        break;
      case KeyVRK::MouseRight:
        if (pick + 1 <= total && pick % perLine != 0) moveTo(pick + 1);
        break;
      case KeyVRK::MouseLeft:
        if (pick > 1 && pick % perLine != 1) moveTo(pick - 1);
        break;
      case KeyVRK::EnterKey:
      case KeyVRK::LeftButton:
        return Chosen;
      case KeyVRK::EscKey:
      case KeyVRK::RightButton:
        if (menu.EscAllowed) return Escaped;
        moveTo(total);
        break;
      default: {
        const int named = NamedPick(key, menu.PrefixStyle);
        if (named >= 1 && named <= total) {
          moveTo(named);
          return Chosen;
        }
        break;
      }
    }
  }
}

}  // namespace MenuVRK
