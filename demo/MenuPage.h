// The parts of the menu demonstration page (main-menu pick 4).
#pragma once

#include <vrk/PullVRK.h>

namespace Demo {

// Sets LocalPick to 1 and writes the two note lines of variation 1 to 3 on rows 23 and 24;
// any other number only sets LocalPick.
void ShowVariationNote(int variation, int& localPick);

// Lines 1 to 29 of the pull-down menu laid out like a programming environment's menu bar;
// the rest stay empty.
void BuildPullDefinition(PullVRK::PullDefinition& definition);

// The pull-down menu over a backdrop of faces, the choice reported through the console, and
// a wait for one keystroke.
void PullDownDemo();

}  // namespace Demo
