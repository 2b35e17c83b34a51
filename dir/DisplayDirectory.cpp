// The dialog's flow: enter the directory, take the entry records, show page 1 and read keys
// until a file is picked or the user escapes.
#include <vrk/KeyVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/Heap.h>

#include "Dialog.h"

namespace DirVRK {

namespace {

const std::string Escaped(1, char(KeyVRK::EscKey));

}  // namespace

std::string DisplayDirectory(std::string& Path, const std::string& Mask) {
  if (!ChangeToPath(Path)) return "";
  if (Platform::MemAvail() < std::size_t(DirMemoryNeeded)) return "";
  auto records = Platform::HeapCharge::Take(DirMemoryNeeded);  // held until the dialog ends
  if (!records) return "";
  CheckDirSettings();
  return Dialog(Path, Mask).Run();
}

Dialog::Dialog(std::string& path, const std::string& mask) : path_(path), mask_(mask) {}

std::string Dialog::Run() {
  LoadPage(1);
  return KeyLoop();
}

std::string Dialog::KeyLoop() {
  for (;;) {
    const unsigned char key = KeyVRK::GetKey();
    DirPage& page = *page_;
    if (page.Count == 0) return Escaped;
    std::string picked;
    switch (key) {
      case KeyVRK::UpKey:
        MoveTo(ArrowUp(page.Selected, page.Count));
        break;
      case KeyVRK::DownKey:
        MoveTo(ArrowDown(page.Selected, page.Count));
        break;
      case KeyVRK::LeftKey:
        MoveTo(ArrowLeft(page.Selected, page.Count));
        break;
      case KeyVRK::RightKey:
        MoveTo(ArrowRight(page.Selected, page.Count));
        break;
      case KeyVRK::MouseUp:
      case KeyVRK::MouseDown:
      case KeyVRK::MouseLeft:
      case KeyVRK::MouseRight:
        if (int n = MouseMove(key, page.Selected, page.Count)) MoveTo(n);
        break;
      case KeyVRK::PgUpKey:
        if (page.PageNo > 1 && !ReadAgainIfReplaced()) LoadPage(page.PageNo - 1);
        break;
      case KeyVRK::PgDnKey:
        if (page.More && !ReadAgainIfReplaced()) LoadPage(page.PageNo + 1);
        break;
      case KeyVRK::EnterKey:
      case KeyVRK::LeftButton:
        if (!ReadAgainIfReplaced() && ChooseEntry(picked)) return picked;
        break;
      case KeyVRK::EscKey:
      case KeyVRK::RightButton:
        if (DirEscAllowed) return Escaped;
        break;
      default:
        break;  // other keys do nothing
    }
  }
}

void Dialog::MoveTo(int n) {
  DrawEntry(page_->Selected);
  page_->Selected = n;
  DrawSelected(n);
}

// The pages of one visit come from one directory: once the one shown no longer stands at its
// path (moved away, removed, or another put in its place), its entries are not what the path
// holds, and a name picked from them would name another file. The path is then read again
// from page 1, as a directory just entered.
bool Dialog::ReadAgainIfReplaced() {
  if (Platform::SearchIsAtItsPath(page_->Search.rec)) return false;
  LoadPage(1);
  return true;
}

// A directory that cannot be entered (no permission, or gone since it was listed) leaves the
// dialog on the directory it shows, with the tone a refused key gets.
bool Dialog::ChooseEntry(std::string& result) {
  const DirEntry& e = PageEntry(*page_, page_->Selected);
  if (!IsDirectory(e.Attributes)) {
    result = e.Name;
    return true;
  }
  if (Platform::ChDir(e.Name) != Platform::DosOk) {
    Platform::RefusalTone();
    return false;
  }
  path_ = Platform::GetDir();
  if (path_.back() != '\\') path_ += '\\';
  mask_ = "*.*";
  LoadPage(1);
  return false;
}

}  // namespace DirVRK
