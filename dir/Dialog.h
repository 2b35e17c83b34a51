// One run of the directory dialog: the directory shown, its mask and the page on screen.
#pragma once

#include <memory>
#include <string>

#include <vrk/DirVRK.h>

namespace DirVRK {

class Dialog {
 public:
  // Path is already current and ends in "\"; the settings have been checked.
  Dialog(std::string& path, const std::string& mask);
  // Shows page 1, then reads the keys until a file is picked or the dialog ends without one.
  std::string Run();

 private:
  std::string KeyLoop();

  // Drawing.
  void LoadPage(int p);  // the empty box, the reading notice, then the page with its texts
  void ShowPage();
  void DrawEntry(int n) const;  // as an ordinary entry
  void DrawSelected(int n) const;
  void DrawBox() const;
  void DrawTitle() const;
  void DrawKeyLine() const;
  std::string Details(const DirEntry& entry) const;

  // Keys.
  void MoveTo(int n);
  bool ChooseEntry(std::string& result);  // true when a file was picked
  bool ReadAgainIfReplaced();             // true when the directory shown was replaced

  std::string Pattern() const { return path_ + mask_; }

  std::string& path_;
  std::string mask_;
  std::unique_ptr<DirPage> page_ = std::make_unique<DirPage>();
};

}  // namespace DirVRK
