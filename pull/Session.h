// The state of one PullMenu call and the steps that draw and move it. Internal to the unit.
#pragma once

#include <cstdint>

#include <vrk/PullVRK.h>

namespace PullVRK::Detail {

// Code page 437 characters where a sub box meets the bar, chosen from PullStyle.
struct Junctions {
  char down, up, left, topRight, bottomRight, bottomLeft, horizontal;
};
Junctions JunctionsFor(std::uint8_t style);

class Session {
 public:
  // Parses the definition (a bad one ends the program) and fixes the first main pick.
  Session(const PullDefinition& definition, std::uint8_t& mainPick, std::uint8_t& subPick);

  // The bar and, for a SubPick other than 0, the first sub-menu; then keys until finished.
  void Run();

 private:
  // Drawing.
  void DrawBar();
  void DrawMain(int m, bool highlighted);
  void OpenSub(int m);
  void DrawSub(int s, bool highlighted);
  void CloseSub();
  void PlaceSubBox(int m);
  void DrawJunctions();
  void PutBoxChar(int x, int y, char ch);

  // The key table.
  void Act(unsigned char key);
  void ActOnBar(unsigned char key);
  void ActDown(unsigned char key);
  void MoveMain(int m);
  void ShiftMain(int m);  // down state: close the box, move, open the next one
  void MoveSub(int s);
  void PullDown();
  int MatchMain(unsigned char letter) const;
  int MatchSub(unsigned char letter) const;

  // Geometry.
  int BarRow() const;
  int BarEdge() const;  // the bar's right column
  int MainColumn(int m) const;
  int MainCount() const { return parsed_.MainCount; }
  int SubCount() const { return parsed_.Entries[main_].SubCount; }
  std::uint8_t HookSub() const;

  ParsedDefinition parsed_;
  Junctions junctions_;
  std::uint8_t& main_;
  std::uint8_t& sub_;
  int barWidth_ = 0;
  bool subOpen_ = false;
  bool finished_ = false;
  bool boxDrawn_ = false;  // a sub box has been drawn in this call
  int subX1_ = 0, subX2_ = 0, subY1_ = 0, subY2_ = 0;
};

}  // namespace PullVRK::Detail
