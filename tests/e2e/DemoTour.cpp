#include "DemoTour.h"

#include <fstream>

namespace VrkE2e {

namespace {

void Add(std::vector<Step>& tour, std::vector<Step> steps) {
  tour.insert(tour.end(), steps.begin(), steps.end());
}

// The main menu answers arrows, Home and End; the mouse and its wheel move the highlight.
std::vector<Step> MainMenuMoves() {
  return {Key("Down"),          Key("Down"),     Key("End"),      Key("Up"),
          Key("Home"),          MouseTo(30, 12), MouseTo(30, 10), Wheel(30, 10, true),
          Wheel(30, 10, false), Key("Space")};
}

std::vector<Step> ExplainPage() {
  return {Key("F1"), Key("Space")};
}

std::vector<Step> ScreenWritingPage() {
  return {Key("F2"), Key("Right"), Key("Right"), Key("Down"), Key("Left"),
          Key("Up"), Key("Space"), Type("x"),    Key("Down"), Key("End")};
}

// The first two windows wait for a key or a few seconds; the third for a key, after which the
// windows go with pauses and the menu screen slides back three times.
std::vector<Step> WindowPage() {
  return {Key("F3"), Key("Space"), Key("Space"), Slow(Key("Space"), 1500)};
}

std::vector<Step> MenuPage() {
  return {
      Key("F4"), Key("Space"),                               // the explanation
      Key("Right"), Key("Down"), Key("Left"), Key("Enter"),  // two picks a line
      Key("Down"), Type("C"),                                // letters
      Key("Down"), Key("Down"), Type("3"), Key("Enter"),     // numbers
      Key("Space"),                                          // the closing window
      // The pull-down menu: along the bar and down the boxes.
      Key("Right"), Key("Right"), Key("Right"), Key("Down"), Key("Down"), Key("Left"), Key("Left"),
      Key("Left"), Key("Down"), Key("Up"), Key("Right"), Key("Right"), Key("Right"), Key("Right"),
      Key("Down"), Key("Enter"),
      Key("Space"),  // the report
  };
}

// The pull-down menu once more, by the mouse: moves along the bar and down, a click.
std::vector<Step> MenuPageByMouse() {
  return {Key("F4"),       Key("Space"),  Key("Enter"),    Key("Enter"),
          Key("Enter"),    Key("Space"),  MouseTo(52, 13), MouseTo(52, 17),
          MouseTo(48, 17), Click(48, 17), Key("Space")};
}

std::vector<Step> InputFormPage() {
  return {
      Key("F5"),       Type("12a34"),    Key("Tab"),   Type("Blue widgets"),
      Key("Enter"),    Type("42"),       Key("Tab"),   Type("boxes"),
      Key("ShiftTab"), Key("Backspace"), Key("Down"),  Key("Home"),
      Key("Ins"),      Type("Z"),        Key("Del"),   Key("Ctrl-Right"),
      Type("ab, c"),   Key("Ctrl-Left"), Key("Alt-D"), Key("Up"),
      Key("Left"),     Key("F1"),        Key("Space"), Key("Down"),
      Key("Right"),    Key("Alt-E"),     Type("7"),    Key("Esc"),
      Key("End"),
  };
}

// Over the tour's directory tree: along the list, into SUB and back by "..", down to
// SUB\DEEPER, the mouse and the page keys, and D.TXT chosen.
std::vector<Step> DirectoryPage() {
  return {Key("F6"),    Key("Right"), Key("Right"), Key("Right"),    Key("Enter"),    Key("Left"),
          Key("Enter"), Key("Left"),  Key("Right"), Key("Right"),    Key("Right"),    Key("Right"),
          Key("Enter"), Key("Right"), Key("Enter"), MouseTo(48, 19), MouseTo(52, 19), Key("PgUp"),
          Key("PgDn"),  Key("Enter"), Key("Space")};
}

std::vector<Step> TextPages() {
  return {Key("F7"),       Key("Space"),  Key("F8"),   Key("Space"),
          MouseTo(30, 14), Click(30, 14), Key("Space")};
}

}  // namespace

std::vector<Step> ToMainMenu() {
  return {Key("Space")};
}

void MakeTourDirectory(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "SUB" / "DEEPER");
  for (const char* name :
       {"A.TXT", "B.DAT", "Long file name.text", "SUB/C.TXT", "SUB/DEEPER/D.TXT"})
    std::ofstream(root / name) << name << "\n";
}

std::vector<Step> DemoTour() {
  std::vector<Step> tour = ToMainMenu();
  for (auto page : {MainMenuMoves, ExplainPage, ScreenWritingPage, WindowPage, MenuPage,
                    MenuPageByMouse, InputFormPage, DirectoryPage, TextPages})
    Add(tour, page());
  tour.push_back(Key("F9"));
  return tour;
}

}  // namespace VrkE2e
