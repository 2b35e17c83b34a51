// Small directory trees in a temporary folder, and a headless machine with the directory
// dialog's units started.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "HeadlessFixture.h"

namespace DirTest {

// A folder made for one test and removed with everything in it afterwards. Names are given
// relative to it, with "/" between directories.
class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  std::string Host(const std::string& name = "") const;
  void Dir(const std::string& name);
  void File(const std::string& name, std::size_t size = 0);
  // Files prefix0001.ext up to prefix<count>.ext, numbered with four digits.
  void Files(const std::string& dir, const std::string& prefix, int count,
             const std::string& ext = "TXT");
  void SetTime(const std::string& name, int year, int month, int day, int hour, int minute);
  // Waits until the directory's change time is old enough that the machine trusts it to show
  // the next change, as it does for a directory of the user's that has not changed for a while.
  void Settle(const std::string& name = "");
  void Remove(const std::string& name);
  void SetMode(const std::string& name, unsigned mode);

 private:
  std::string root_;
};

// The DOS path of a host directory: C: with the host path in "\" form, made current and read
// back as the machine names it.
std::string EnterDos(const std::string& hostDir);

class DirTest : public VrkTest::MachineTest {
 protected:
  TempTree tree;
  void SetUp() override { PowerOnUnits(false); }
  void PowerOnUnits(bool mono);
  // The tree's folder (or a directory in it) as a DOS path, made current.
  std::string Dos(const std::string& name = "") { return EnterDos(tree.Host(name)); }
};

// A whole screen of different characters and attributes, to show what a drawing left alone.
void FillScreen();

}  // namespace DirTest

namespace DirTest {

// Where the dialog, with the settings as they stand, puts entry n and its texts.
int EntryX(int n);
int EntryY(int n);
int BoxRight();
int BoxBottom();
std::string Ordinary(const std::string& name);  // the 14 cells of an ordinary entry
std::string Selected(const std::string& name);  // the 14 cells of the selected entry
// The entry whose first cell holds the selection mark, or 0 when none of 1 to count does.
int SelectedOnScreen(int count);

using VrkTest::ExpectCell;
using VrkTest::ExpectText;
using VrkTest::ShowScreen;

}  // namespace DirTest
