// What the dialog draws: the box, its title and key line, the entries and the details line.
// Nothing is written past column 80, where a six-column box at column 1 would put its right
// border.
#include <algorithm>

#include <vrk/FastVRK.h>
#include <vrk/platform/ScreenGeometry.h>

#include "Dialog.h"

namespace DirVRK {

namespace {

constexpr int LastColumn = Platform::ScreenColumns;
constexpr int CellWidth = 13;  // an entry is written as 14 characters, one over the next cell
constexpr char SelectMark = char(16), SelectEnd = char(17), EnterCorner = char(217);
constexpr char HorizontalLine = char(196);
constexpr int NoticeCover = 20;

int DetailsRows() {
  return DirShowDetails ? 1 : 0;
}
int GridWidth() {
  return CellWidth * DirColumns;
}
int BoxRight() {
  return DirTopX + GridWidth() + 2;
}
int BoxBottom() {
  return DirTopY + DetailsRows() + DirRows + 1;
}
int EntryX(int n) {
  return DirTopX + 1 + CellWidth * (SlotColumn(n) - 1);
}
int EntryY(int n) {
  return DirTopY + DetailsRows() + SlotRow(n);
}

// Text at (x, y) cut at the right edge of the screen.
void Put(int x, int y, std::uint8_t a, const std::string& text) {
  if (x > LastColumn) return;
  FastVRK::FastWrite(x, y, a, text.substr(0, std::size_t(LastColumn - x + 1)));
}

// Text on the top border from the box's first inner column, cut at its last one.
void PutInside(std::uint8_t a, const std::string& text) {
  const int width = std::min(BoxRight(), LastColumn + 1) - (DirTopX + 1);
  Put(DirTopX + 1, DirTopY, a, text.substr(0, std::size_t(std::max(width, 0))));
}

// A text on the box's top or bottom border, only when it is shorter than the box is wide.
void PutOnBorder(int y, const std::string& text) {
  if (int(text.size()) < BoxRight() - DirTopX)
    Put(DirTopX + 1, y, FastVRK::Attr(DirBoxFore, DirBack), text);
}

}  // namespace

void Dialog::DrawBox() const {
  const int right = std::min(BoxRight(), LastColumn);
  FastVRK::FBox(DirTopX, DirTopY, right, BoxBottom(), DirBoxFore, DirBack, 1);
  if (BoxRight() > LastColumn) {
    // The box goes on past the screen: its last column shows lines and inside, no corners.
    const std::uint8_t a = FastVRK::Attr(DirBoxFore, DirBack);
    Put(LastColumn, DirTopY, a, std::string(1, HorizontalLine));
    Put(LastColumn, BoxBottom(), a, std::string(1, HorizontalLine));
    FastVRK::ClearText(LastColumn, DirTopY + 1, LastColumn, BoxBottom() - 1, DirBoxFore, DirBack);
  }
}

void Dialog::DrawTitle() const {
  std::string title = " Directory " + path_ + mask_ + " ";
  if (int(title.size()) >= BoxRight() - DirTopX) title = " " + mask_ + " ";
  Put(DirTopX + 1, DirTopY, FastVRK::Attr(DirBoxFore, DirBack), title);
}

void Dialog::DrawKeyLine() const {
  std::string keys = " Esc-quit";
  if (page_->Count > 0) keys += std::string("  ") + SelectEnd + EnterCorner + " to select ";
  if (page_->PageNo > 1) keys += "  PgUp ";
  if (page_->More) keys += "  PgDn ";
  PutOnBorder(BoxBottom(), keys);
}

void Dialog::LoadPage(int p) {
  DrawBox();
  PutInside(FastVRK::Attr(DirDirFore, DirBack), "Reading Directory...");
  DirVRK::LoadPage(*page_, p, Pattern());
  PutInside(FastVRK::Attr(DirBoxFore, DirBack), std::string(NoticeCover, HorizontalLine));
  DrawTitle();
  ShowPage();
  DrawKeyLine();
}

void Dialog::ShowPage() {
  for (int n = 1; n <= page_->Count; ++n) DrawEntry(n);
  const bool root = path_.size() <= 3;
  page_->Selected = page_->Count > 1 && !root && DirSkipParent ? 2 : 1;
  DrawSelected(page_->Selected);
}

void Dialog::DrawEntry(int n) const {
  const DirEntry& e = PageEntry(*page_, n);
  const int fore = IsDirectory(e.Attributes) ? DirDirFore : DirFileFore;
  std::string text(1, ' ');
  text += PadText(e.Name, CellWidth, ' ');
  Put(EntryX(n), EntryY(n), FastVRK::Attr(fore, DirBack), text);
}

std::string Dialog::Details(const DirEntry& e) const {
  if (!IsDirectory(e.Attributes)) return e.Name + "  " + FileDetails(e);
  if (e.Name == "..") return "Directory " + ParentPath(path_);
  return "Directory " + path_ + e.Name;
}

void Dialog::DrawSelected(int n) const {
  const int detailsX = DirTopX + 1, detailsY = DirTopY + 1;
  if (page_->Count == 0) {
    Put(detailsX, detailsY, FastVRK::Attr(DirHiFore, DirBack),
        CenterText("No File(s)", GridWidth(), ' '));
    return;
  }
  const DirEntry& e = PageEntry(*page_, n);
  const int fore = IsDirectory(e.Attributes) ? DirDirFore : DirHiFore;
  std::string marked(1, SelectMark);
  marked += e.Name;
  Put(EntryX(n), EntryY(n), FastVRK::Attr(fore, DirHiBack),
      PadText(marked, CellWidth, ' ') + SelectEnd);
  if (DirShowDetails)
    Put(detailsX, detailsY, FastVRK::Attr(fore, DirBack), CenterText(Details(e), GridWidth(), ' '));
}

}  // namespace DirVRK
