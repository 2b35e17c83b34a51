// The dialog answers in DOS terms: the directory it showed last and a name in it, perhaps an
// alias (A_VERY~1.TXT for "a very long file name.txt", README~2.TXT for one of two names that
// differ only in case). Platform::HostPathOf turns that back into the host path to open.
#include "ShowFile.h"

#include <fstream>
#include <string>

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/HostPath.h>
#include <vrk/platform/Platform.h>

namespace {

constexpr int TextWidth = 76;  // inside the frame, a blank either side
constexpr int FirstRow = 4, LastRow = 23;

// A line of the file as the screen can show it: tabs to the next multiple of 8, other
// control characters as ".", cut to the frame. The screen is code page 437, so ASCII text
// shows as it is.
std::string Printable(const std::string& line) {
  std::string shown;
  for (char c : line) {
    if (shown.size() >= std::size_t(TextWidth)) break;
    if (c == '\t')
      shown.append(8 - shown.size() % 8, ' ');
    else
      shown += static_cast<unsigned char>(c) < 32 ? '.' : c;
  }
  return shown.substr(0, TextWidth);
}

void ShowLines(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) {
    FastVRK::WriteCenter(12, 15, 4, " The file cannot be opened ");
    return;
  }
  std::string line;
  for (int row = FirstRow; row <= LastRow && std::getline(in, line); ++row)
    FastVRK::WriteAT(3, row, 7, 1, Printable(line));
}

// The file dosPath names, or why there is none; true when it was shown.
bool ShowFile(const std::string& dosPath) {
  const Platform::HostPathResult file = Platform::HostPathOf(dosPath);
  FastVRK::FBox(1, 1, 80, 24, 15, 1, 1);
  FastVRK::WriteAT(3, 1, 14, 1, " " + dosPath + " ");
  if (file) {
    FastVRK::WriteAT(3, 2, 11, 1, Printable("Host file: " + file.path));
    ShowLines(file.path);
  } else {
    FastVRK::WriteCenter(12, 15, 4, " " + file.message + " ");
  }
  FastVRK::ClearLine(25, 7, 0);
  FastVRK::WriteCenter(25, 7, 0, "Press any key to choose another file");
  return bool(file);
}

}  // namespace

void ShowFileExample() {
  Platform::StartConsole();
  FastVRK::Init();
  WinVRK::Init();
  KeyVRK::Init();
  DirVRK::Init();
  WinVRK::HideCursor();
  std::string path = Platform::GetDir();
  std::string report = "No file shown";
  for (;;) {
    FastVRK::ClearText(1, 1, 80, 25, 7, 0);
    FastVRK::WriteCenter(25, 7, 0, "Enter shows the file chosen; Esc ends");
    const std::string picked = DirVRK::DisplayDirectory(path, "*.*");
    if (picked.empty()) {
      report = "The directory cannot be read";
      break;
    }
    if (picked == std::string(1, char(KeyVRK::EscKey))) break;
    if (ShowFile(path + picked)) report = "Last shown: " + path + picked;
    KeyVRK::GetKey();
  }
  Platform::ClrScr();
  Platform::WriteLn(report);
  Platform::Halt(0);
}
