// The keys on the bar and in a pulled-down sub-menu, LastSub memory, the hook and the slot.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/ScreenGeometry.h>
#include <vrk/platform/Video.h>

#include "PullFixture.h"

namespace PullTest {
namespace {

using namespace KeyVRK;

// File: Open, Save, save As (hot O, S, A); Edit: none; View: Zoom, Grid.
PullVRK::PullDefinition ThreeMenus() {
  return Definition(
      {"\\File", "Open", "Save", "save As", "\\Edit", "\\View", "Zoom", "Grid", "\\\\"});
}

// One script of keys and the picks it must end with. An entry sub pick above 0 starts with the box
// pulled down, if that main pick has one. After an escape wantSub is not compared.
struct KeyCase {
  const char* name;
  std::uint8_t main, sub;  // on entry: sub 0 starts on the bar
  std::vector<unsigned char> keys;
  std::uint8_t wantMain, wantSub;  // wantMain 0: escaped
};

class KeyTableTest : public PullMenuTest {
 protected:
  // Gives every case a fresh machine, queues its keys and runs the menu once. A script that is too
  // short shows up as an outcome other than Returned, one that is too long as keys left over.
  void RunCases(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(c.name);
      PowerOnWith({});
      for (unsigned char k : c.keys) Keys({k});
      const Result r = Pull(ThreeMenus(), c.main, c.sub);
      ASSERT_EQ(r.outcome.kind, VrkTest::Outcome::Returned);
      EXPECT_TRUE(io.ScriptSpent()) << "finished before the last key";
      EXPECT_EQ(r.main, c.wantMain);
      // With main pick 0 the menu was escaped, and the sub pick is left unchecked.
      if (c.wantMain != 0) {
        EXPECT_EQ(r.sub, c.wantSub);
      }
    }
  }
};

TEST_F(KeyTableTest, OnTheBar) {
  // Arrow keys wrap around at the ends of the bar, mouse movements stop there. The extra key after
  // a stop tells the two apart: from View, MouseRight stays, Left goes to Edit and Enter gives (2,
  // 0); had it wrapped to File, Left would have led back to View. Two Enters are needed where
  // there are sub picks, the first to pull the box down and the second to choose.
  RunCases({
      {"Right moves, Enter on a pick without sub picks chooses it",
       1,
       0,
       {RightKey, EnterKey},
       2,
       0},
      {"Right after the last wraps to the first", 3, 0, {RightKey, RightKey, EnterKey}, 2, 0},
      {"Left before the first wraps to the last", 1, 0, {LeftKey, EnterKey, EnterKey}, 3, 1},
      {"MouseRight stops on the last", 3, 0, {MouseRight, LeftKey, EnterKey}, 2, 0},
      {"MouseRight moves", 2, 0, {MouseRight, EnterKey, EnterKey}, 3, 1},
      {"MouseLeft stops on the first", 1, 0, {MouseLeft, RightKey, EnterKey}, 2, 0},
      {"MouseLeft moves", 2, 0, {MouseLeft, EnterKey, EnterKey}, 1, 1},
      {"End and Home", 1, 0, {EndKey, LeftKey, HomeKey, RightKey, EnterKey}, 2, 0},
      {"Enter pulls down, then chooses", 1, 0, {EnterKey, EnterKey}, 1, 1},
      {"Down pulls down", 1, 0, {DownKey, DownKey, EnterKey}, 1, 2},
      {"MouseDown pulls down", 3, 0, {MouseDown, DownKey, EnterKey}, 3, 2},
      {"LeftButton pulls down and chooses", 1, 0, {LeftButton, LeftButton}, 1, 1},
      {"Down, MouseDown, Up, MouseUp do nothing without sub picks",
       2,
       0,
       {DownKey, MouseDown, UpKey, MouseUp, EnterKey},
       2,
       0},
      {"Up does nothing on the bar", 1, 0, {UpKey, MouseUp, RightKey, EnterKey}, 2, 0},
      {"a lower-case hot letter pulls down without finishing",
       1,
       0,
       {'v', DownKey, EnterKey},
       3,
       2},
      {"a capital hot letter", 3, 0, {'F', EnterKey}, 1, 1},
      {"a hot letter of a pick without sub picks", 1, 0, {'e', EnterKey}, 2, 0},
      {"a letter that is no hot letter does nothing", 1, 0, {'q', RightKey, EnterKey}, 2, 0},
      {"other keys are ignored", 2, 0, {F1Key, TabKey, ' ', '7', EnterKey}, 2, 0},
      {"Esc escapes", 2, 0, {EscKey}, 0, 0},
      {"RightButton escapes", 1, 0, {RightButton}, 0, 0},
      {"a main pick beyond the last starts on the first", 9, 0, {EnterKey, EnterKey}, 1, 1},
      {"main pick 0 starts on the first", 0, 0, {RightKey, EnterKey}, 2, 0},
  });
}

TEST_F(KeyTableTest, WithASubMenuPulledDown) {
  // Moving sideways keeps the down state even across Edit, which has no box: Right, Right, Down,
  // Enter goes from File through Edit to View, whose box drops by itself, then to Grid, giving (3,
  // 2). A hot letter counts within the current box alone, so 'g' does nothing in File although
  // View has Grid.
  RunCases({
      {"Down", 1, 1, {DownKey, EnterKey}, 1, 2},
      {"Down after the last wraps to the first", 1, 3, {DownKey, EnterKey}, 1, 1},
      {"Up before the first wraps to the last", 1, 1, {UpKey, EnterKey}, 1, 3},
      {"MouseDown stops on the last", 1, 3, {MouseDown, EnterKey}, 1, 3},
      {"MouseDown moves", 1, 1, {MouseDown, EnterKey}, 1, 2},
      {"MouseUp stops on the first", 1, 1, {MouseUp, EnterKey}, 1, 1},
      {"MouseUp moves", 1, 2, {MouseUp, EnterKey}, 1, 1},
      {"End and Home", 1, 1, {EndKey, EnterKey}, 1, 3},
      {"Home", 1, 3, {HomeKey, EnterKey}, 1, 1},
      {"a hot letter chooses at once", 1, 1, {'s'}, 1, 2},
      {"a later capital is the hot letter", 1, 1, {'A'}, 1, 3},
      {"a letter that is no hot letter does nothing", 1, 2, {'x', 'g', EnterKey}, 1, 2},
      {"LeftButton chooses", 1, 2, {LeftButton}, 1, 2},
      {"Right to a pick without sub picks; Enter gives sub pick 0",
       1,
       1,
       {RightKey, EnterKey},
       2,
       0},
      {"Right drops the next box", 1, 1, {RightKey, RightKey, DownKey, EnterKey}, 3, 2},
      {"Right after the last wraps to the first", 3, 1, {RightKey, EnterKey}, 1, 1},
      {"Left before the first wraps to the last", 1, 1, {LeftKey, EnterKey}, 3, 1},
      {"MouseRight stops on the last", 3, 2, {MouseRight, EnterKey}, 3, 2},
      {"MouseLeft stops on the first", 1, 2, {MouseLeft, EnterKey}, 1, 2},
      {"MouseLeft moves", 3, 1, {MouseLeft, MouseLeft, EnterKey}, 1, 1},
      {"sub-menu keys do nothing without sub picks",
       2,
       1,
       {DownKey, UpKey, MouseDown, MouseUp, HomeKey, EndKey, 'z', EnterKey},
       2,
       0},
      {"Esc goes back to the bar, a second Esc escapes", 1, 1, {EscKey, EscKey}, 0, 0},
      {"RightButton goes back to the bar", 1, 1, {RightButton, RightKey, EnterKey}, 2, 0},
      {"Esc on a pick without a box goes back to the bar", 2, 1, {EscKey, EnterKey}, 2, 0},
      {"a sub pick beyond the sub-menu starts on the first", 1, 12, {EnterKey}, 1, 1},
      {"sub pick 3 on entry", 1, 3, {EnterKey}, 1, 3},
  });
}

TEST_F(KeyTableTest, EachMainPickRemembersItsSubPickDuringOneCall) {
  // In the first case Down twice reaches sub pick 3 of File, Right and Left leave and return, and
  // Enter still gives (1, 3). A main pick not visited yet starts on its first sub pick, whatever
  // sub pick the caller passed for another one.
  RunCases({
      {"back with Left", 1, 1, {DownKey, DownKey, RightKey, LeftKey, EnterKey}, 1, 3},
      {"Right from the last wraps to the first and its remembered pick",
       1,
       1,
       {DownKey, RightKey, RightKey, RightKey, EnterKey},
       1,
       2},
      {"Esc, then pulled down again", 1, 1, {UpKey, EscKey, EnterKey, EnterKey}, 1, 3},
      {"the caller's sub pick is for its own main pick only", 3, 2, {RightKey, EnterKey}, 1, 1},
      {"the caller's sub pick is remembered", 3, 2, {RightKey, LeftKey, EnterKey}, 3, 2},
  });
  // Nothing is remembered from one call to the next.
  RunCases({{"first call", 1, 1, {EndKey, EscKey, EscKey}, 0, 0},
            {"second call", 1, 0, {EnterKey, EnterKey}, 1, 1}});
}

TEST_F(KeyTableTest, EscOnTheBarDoesNothingWhenNotAllowed) {
  PullVRK::PullEscAllowed = false;
  // Both ways to escape are tried. If either worked, the call would end with main pick 0 before
  // Enter chose Edit.
  io.Key(EscKey).Key(RightButton).Key(EnterKey);
  const Result r = Pull(ThreeMenus(), 2, 0);
  EXPECT_EQ(r.outcome.kind, VrkTest::Outcome::Returned);
  EXPECT_EQ(r.main, 2);
  EXPECT_EQ(r.sub, 0);
}

TEST_F(KeyTableTest, EscInTheDownStateGivesTheScreenUnderTheBoxBack) {
  DrawBackdrop();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  std::vector<VrkTest::Snapshot> screens;
  // Takes a picture each time the menu waits for a key: first with the box down, then after Esc.
  io.onInputWait = [&] { screens.push_back(VrkTest::TakeSnapshot()); };
  io.Key(EscKey);
  // No key follows Esc, so the menu is still waiting on the bar when the script runs out. That
  // keeps it from restoring the whole screen, which would hide what Esc itself gave back.
  EXPECT_EQ(Pull(ThreeMenus(), 1, 2).outcome.kind, VrkTest::Outcome::InputExhausted);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_NE(screens[0].cells, before.cells);
  // The bar takes rows 1 to 3. With 80 cells of 2 bytes in a row, row 4 starts at byte 480.
  const std::size_t belowBar = Platform::CellOffset(1, 4);  // rows 4 to 25
  EXPECT_TRUE(std::equal(screens[1].cells.begin() + belowBar, screens[1].cells.end(),
                         before.cells.begin() + belowBar));
  EXPECT_EQ(Platform::CellChar(2, 3), 196) << "the bar's bottom edge without junctions";
}

TEST_F(KeyTableTest, RestoreGivesTheScreenAndCursorBackAndFreesTheSlot) {
  DrawBackdrop();
  // Gives the cursor a shape of its own, so that the comparison also notices a cursor left as the
  // menu set it.
  WinVRK::BigCursor();
  const VrkTest::Snapshot before = VrkTest::TakeSnapshot();
  io.Key(RightKey).Key(EnterKey);
  ASSERT_EQ(Pull(ThreeMenus(), 1, 1).outcome.kind, VrkTest::Outcome::Returned);
  EXPECT_EQ(VrkTest::Difference(before, VrkTest::TakeSnapshot()), "");
  EXPECT_FALSE(WinVRK::ScreenSaved(PullVRK::PullScreenNo));
}

TEST_F(KeyTableTest, WithoutRestoreTheMenuStaysAndTheSlotIsFreed) {
  // The slot must be freed even though nothing is put back; slot 3 shows that the number set here
  // is the one used.
  PullVRK::PullRestore = false;
  PullVRK::PullScreenNo = 3;
  DrawBackdrop();
  io.Key(EndKey).Key(EnterKey);
  const Result r = Pull(ThreeMenus(), 1, 1);
  ASSERT_EQ(r.outcome.kind, VrkTest::Outcome::Returned);
  EXPECT_EQ(r.sub, 3);
  EXPECT_EQ(Cells(3, 6, 9), "\x10save As\x11") << "the last sub-menu stays";
  EXPECT_EQ(Cells(4, 2, 4), "File");
  EXPECT_EQ(Platform::Cursor().column, 3) << "on the highlighted pick";
  // Sub pick n is on row 3 + n, below the bar, so the third is on row 6.
  EXPECT_EQ(Platform::Cursor().row, 6);
  EXPECT_FALSE(WinVRK::ScreenSaved(3));
}

TEST_F(KeyTableTest, AHookSeesEveryKeyAndMayReplaceIt) {
  // Holds the key as it came in, before the hook changes it, with the main and sub pick at that
  // moment.
  std::vector<std::tuple<unsigned char, int, int>> seen;
  PullVRK::PullHook = [&](unsigned char& key, std::uint8_t main, std::uint8_t sub) {
    seen.emplace_back(key, main, sub);
    if (key == 'j') key = DownKey;
    if (key == 'l') key = EnterKey;
  };
  // Both j's become Down, which has no effect on Edit, and l becomes Enter, which chooses it.
  io.Text("jjl");
  Result r = Pull(ThreeMenus(), 2, 0);  // Edit: Down does nothing there
  ASSERT_EQ(r.outcome.kind, VrkTest::Outcome::Returned);
  EXPECT_EQ(r.main, 2);
  EXPECT_EQ(r.sub, 0);

  seen.clear();
  io.Key(RightKey).Text("jl");
  r = Pull(ThreeMenus(), 2, 0);
  EXPECT_EQ(r.main, 3);
  EXPECT_EQ(r.sub, 1);  // j pulled View down, l chose its first pick
  using Seen = std::tuple<unsigned char, int, int>;
  // The hook runs before the key acts: Right is seen while still on Edit, j on the bar at View
  // with sub pick 0, and l with View's first sub pick highlighted.
  EXPECT_EQ(seen, (std::vector<Seen>{{RightKey, 2, 0}, {'j', 3, 0}, {'l', 3, 1}}));
}

TEST_F(KeyTableTest, AHookThatClearsEveryKeyLeavesOnlyItsOwnEffects) {
  int calls = 0;
  PullVRK::PullHook = [&](unsigned char& key, std::uint8_t, std::uint8_t) {
    // A key of 0 does nothing. The first four keys are wiped, among them an Esc that would have
    // ended the menu early, and the fifth, an Enter, is turned into Esc.
    key = ++calls == 5 ? EscKey : 0;
  };
  io.Key(EnterKey).Key(EscKey).Key(RightKey).Key('F').Key(EnterKey);
  const Result r = Pull(ThreeMenus(), 1, 0);
  ASSERT_EQ(r.outcome.kind, VrkTest::Outcome::Returned);
  // Exactly five calls show that the menu went on reading after each wiped key and stopped at the
  // hook's Esc.
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(r.main, 0) << "only the hook's Esc acted";
}

TEST_F(KeyTableTest, InitClearsTheHook) {
  // This hook swallows all keys. Were it still set after Init, Enter would be lost and the menu
  // could not return Edit.
  PullVRK::PullHook = [](unsigned char& key, std::uint8_t, std::uint8_t) { key = 0; };
  PullVRK::Init();
  io.Key(EnterKey);
  EXPECT_EQ(Pull(ThreeMenus(), 2, 0).main, 2);
}

}  // namespace
}  // namespace PullTest
