// Parsing and checking of pull-down menu definitions, hot letters and the fatal errors.
#include <algorithm>

#include <vrk/PullVRK.h>
#include <vrk/platform/Console.h>

namespace PullVRK {

namespace {

const char* const Messages[] = {
    "",
    "Menu definiton must start with a Main (\"\\\") description",
    "Main menu definition must be at least 1 character",
    "Too many main menu picks.",
    "Too many sub-menu picks.",
    "No end of menu indicator found",
    "Must be at least two sub-menus",
    "Main menu will not fit in 80 characters",
};

// A line as the definition holds it: at most LineLength characters.
std::string LineAt(const PullDefinition& definition, int line) {
  return definition[line].substr(0, LineLength);
}

bool IsMainLine(const std::string& s) {
  return !s.empty() && s[0] == '\\';
}

}  // namespace

// Must not return: ParseDefinition ends on this call without a value. A number outside 1 to 7
// prints an empty line.
void PullError(int number) {
  Platform::WriteLn();
  Platform::WriteLn(number >= 1 && number <= 7 ? Messages[number] : "");
  Platform::FatalHalt();
}

// Finds the first capital from A to Z and its place counted from 1: "eXit" gives X at 2.
HotLetterSpot HotLetter(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= 'A' && text[i] <= 'Z') return {text[i], static_cast<int>(i) + 1};
  }
  return {};
}

ParsedDefinition ParseDefinition(const PullDefinition& definition) {
  ParsedDefinition parsed;
  // With a main line first, main is at least 1 before any sub-menu line is stored under it.
  if (!IsMainLine(LineAt(definition, 1))) PullError(1);
  int main = 0;
  int sub = 0;
  std::size_t widest = 0;
  for (int line = 1; line <= DefinitionLines; ++line) {
    const std::string s = LineAt(definition, line);
    if (s.empty()) continue;
    if (IsMainLine(s)) {
      // A pick's totals are known only when the next main line or the end marker closes it:
      // "\File", "Open", "Save as", "\Quit" stores count 2 and width 7 in entry 1.
      if (main > 0) {
        parsed.Entries[main].SubCount = static_cast<std::uint8_t>(sub);
        parsed.Entries[main].SubWidth = static_cast<std::uint8_t>(widest);
      }
      if (s.size() < 2) PullError(2);
      if (s == "\\\\") {
        parsed.MainCount = static_cast<std::uint8_t>(main);
        if (main < 2) PullError(6);
        return parsed;
      }
      // Checked before the entry is written, so the index stays within MaxMainPicks.
      if (++main > MaxMainPicks) PullError(3);
      parsed.Entries[main].Text = s.substr(1);
      sub = 0;
      widest = 0;
    } else {
      if (++sub > MaxSubPicks) PullError(4);
      parsed.Entries[main].Sub[sub] = s;
      widest = std::max(widest, s.size());
    }
  }
  // Reached when all the lines were read without meeting the end marker of two backslashes.
  PullError(5);
}

}  // namespace PullVRK
