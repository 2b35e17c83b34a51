// PullMenu: one call from the parsed definition to the choice, and the slot it borrows.
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>

#include "Session.h"

namespace PullVRK {

namespace Detail {

// The constructor parses the definition, brings the main pick into range and measures the bar; Run
// then draws the bar and hands keys to Act until finished_ is set. Both picks are references, so
// changes land in the caller's variables. PullMenu builds the session before it takes the screen
// slot, because a bad definition ends the program there.
Session::Session(const PullDefinition& definition, std::uint8_t& mainPick, std::uint8_t& subPick)
    : junctions_(JunctionsFor(PullStyle)), main_(mainPick), sub_(subPick) {
  parsed_ = ParseDefinition(definition);
  if (main_ < 1 || main_ > MainCount()) main_ = 1;
  // With a gap of 2 and the names "File" and "Edit": 3 + 6 + 6 = 15.
  barWidth_ = PullGap + 1;
  for (int m = 1; m <= MainCount(); ++m)
    barWidth_ += PullGap + static_cast<int>(parsed_.Entries[m].Text.size());
}

std::uint8_t Session::HookSub() const {
  return subOpen_ && SubCount() > 0 ? sub_ : 0;
}

void Session::Run() {
  DrawBar();
  for (int m = 1; m <= MainCount(); ++m) parsed_.Entries[m].LastSub = 1;
  parsed_.Entries[main_].LastSub = sub_;
  if (sub_ != 0)
    OpenSub(main_);
  else
    subOpen_ = false;
  while (!finished_) {
    unsigned char key = KeyVRK::GetKey();
    if (PullHook) PullHook(key, main_, HookSub());
    Act(key);
  }
}

}  // namespace Detail

void PullMenu(const PullDefinition& definition, std::uint8_t& mainPick, std::uint8_t& subPick) {
  Detail::Session session(definition, mainPick, subPick);
  WinVRK::SaveScreen(PullScreenNo);
  session.Run();
  if (PullRestore) WinVRK::RestoreScreen(PullScreenNo);
  WinVRK::DisposeScreen(PullScreenNo);
}

}  // namespace PullVRK
