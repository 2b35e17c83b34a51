// What each key does on the bar and with a sub-menu pulled down.
#include <vrk/KeyVRK.h>

#include "Session.h"

namespace PullVRK::Detail {

namespace {

// Maps each key to a move, a pull-down or the end of the menu. Act folds letters to capitals and
// hands the key to ActOnBar or ActDown according to subOpen_. Both change main_ and sub_, which
// refer to the caller's variables, so the highlighted pick is already the result when finished_
// stops the loop in Run.
bool IsLetter(unsigned char key) {
  return key >= 'A' && key <= 'Z';
}

}  // namespace

// Of two picks with the same hot letter the first wins; 0 means no match. A text without a capital
// has a blank as its letter, which the capitals passed in can't equal.
int Session::MatchMain(unsigned char letter) const {
  for (int m = 1; m <= MainCount(); ++m)
    if (HotLetter(parsed_.Entries[m].Text).Letter == static_cast<char>(letter)) return m;
  return 0;
}

int Session::MatchSub(unsigned char letter) const {
  for (int s = 1; s <= SubCount(); ++s)
    if (HotLetter(parsed_.Entries[main_].Sub[s]).Letter == static_cast<char>(letter)) return s;
  return 0;
}

void Session::MoveMain(int m) {
  DrawMain(main_, false);
  main_ = static_cast<std::uint8_t>(m);
  DrawMain(main_, true);
}

// The box must close first: CloseSub stores sub_ under the old main_ and clears by the old box
// coordinates, which OpenSub then overwrites.
void Session::ShiftMain(int m) {
  CloseSub();
  MoveMain(m);
  OpenSub(main_);
}

void Session::MoveSub(int s) {
  DrawSub(sub_, false);
  sub_ = static_cast<std::uint8_t>(s);
  DrawSub(sub_, true);
}

void Session::PullDown() {
  subOpen_ = true;
  DrawMain(main_, true);
  OpenSub(main_);
}

void Session::Act(unsigned char key) {
  if (key >= 'a' && key <= 'z') key = static_cast<unsigned char>(key - 'a' + 'A');
  if (subOpen_)
    ActDown(key);
  else
    ActOnBar(key);
}

void Session::ActOnBar(unsigned char key) {
  using namespace KeyVRK;
  const int last = MainCount();
  if (IsLetter(key)) {
    // A letter pulls down even a pick without sub picks: no box appears, but subOpen_ is set and
    // the next Enter chooses it.
    if (const int m = MatchMain(key)) {
      DrawMain(main_, false);
      main_ = static_cast<std::uint8_t>(m);
      PullDown();
    }
    return;
  }
  switch (key) {
    case EnterKey:
    case LeftButton:
      if (SubCount() > 0) {
        PullDown();
      } else {
        sub_ = 0;
        finished_ = true;
      }
      break;
    case EscKey:
    case RightButton:
      if (PullEscAllowed) {
        main_ = 0;
        finished_ = true;
      }
      break;
    case RightKey:
      // Arrow keys wrap round and mouse moves stop at the ends: with 3 picks, RightKey on 3 goes
      // to 1, while MouseRight stays on 3.
      MoveMain(main_ == last ? 1 : main_ + 1);
      break;
    case MouseRight:
      if (main_ < last) MoveMain(main_ + 1);
      break;
    case LeftKey:
      MoveMain(main_ == 1 ? last : main_ - 1);
      break;
    case MouseLeft:
      if (main_ > 1) MoveMain(main_ - 1);
      break;
    case DownKey:
    case MouseDown:
      if (SubCount() > 0) PullDown();
      break;
    case EndKey:
      MoveMain(last);
      break;
    case HomeKey:
      MoveMain(1);
      break;
    default:
      break;  // Up, MouseUp and every other key do nothing on the bar
  }
}

void Session::ActDown(unsigned char key) {
  using namespace KeyVRK;
  const int last = MainCount();
  const int subs = SubCount();
  switch (key) {
    case EnterKey:
    case LeftButton:
      // OpenSub leaves sub_ alone for a pick without sub picks, so it may still hold the previous
      // pick's number.
      if (subs == 0) sub_ = 0;
      finished_ = true;
      return;
    case EscKey:
    case RightButton:
      // Esc here goes back to the bar whatever PullEscAllowed says; a second Esc is then handled
      // by ActOnBar.
      subOpen_ = false;
      CloseSub();
      DrawBar();
      return;
    case RightKey:
      ShiftMain(main_ == last ? 1 : main_ + 1);
      return;
    case MouseRight:
      if (main_ < last) ShiftMain(main_ + 1);
      return;
    case LeftKey:
      ShiftMain(main_ == 1 ? last : main_ - 1);
      return;
    case MouseLeft:
      if (main_ > 1) ShiftMain(main_ - 1);
      return;
    default:
      break;
  }
  if (subs == 0) return;  // the sub-menu keys need a sub-menu
  if (IsLetter(key)) {
    if (const int s = MatchSub(key)) {
      // A hot letter chooses at once; moving first puts the match in sub_.
      MoveSub(s);
      finished_ = true;
    }
    return;
  }
  switch (key) {
    case DownKey:
      MoveSub(sub_ == subs ? 1 : sub_ + 1);
      break;
    case MouseDown:
      if (sub_ < subs) MoveSub(sub_ + 1);
      break;
    case UpKey:
      MoveSub(sub_ == 1 ? subs : sub_ - 1);
      break;
    case MouseUp:
      if (sub_ > 1) MoveSub(sub_ - 1);
      break;
    case EndKey:
      MoveSub(subs);
      break;
    case HomeKey:
      MoveSub(1);
      break;
    default:
      break;  // any other key is ignored
  }
}

}  // namespace PullVRK::Detail
