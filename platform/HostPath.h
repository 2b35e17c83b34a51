// From the DOS paths the machine hands out back to the host's files they stand for, so that a
// program can open the file the directory dialog chose.
//
// DOS names are 8.3 names in capitals, and a host name that does not fit, or clashes with
// another, is shown under an alias (A-VERY~1.TXT, README~2.TXT): the host path cannot be
// rebuilt from the DOS one. HostPathOf looks every component up by the DOS name the machine
// gives it, the same way FindFirst and the directory dialog name it, so any path made of the
// names the machine handed out leads to the entry they named: the dialog's Path with the name
// it returned, GetDir(), or a FindFirst pattern's directory with an entry's Name. An alias once
// handed out never names another file: a path whose file has gone since fails rather than
// lead to another.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

struct HostPathResult {
  // DosOk; DosFileNotFound when the last component names no entry (a name never handed out,
  // or one whose file has gone); DosPathNotFound when a directory on the way names none (or
  // the path names another drive); DosAccessDenied when one may not be entered.
  int error = 0;
  std::string path;     // the host path, absolute, when error is DosOk
  std::string message;  // otherwise what went wrong, for the user: "File not found: C:\X\Y.TXT"

  explicit operator bool() const { return error == 0; }
};

// The host path dosPath stands for: a file or a directory, absolute ("C:\WORK\REPORT~1.TXT",
// "\WORK") or relative to the current directory ("REPORT~1.TXT", "..\X.DAT"); a closing "\" is
// allowed. Components are DOS names in any case, "." and ".." included; host names are not
// taken, since the machine never handed them out.
HostPathResult HostPathOf(std::string_view dosPath);

// The text of a DOS error number the directory services report: "File not found" (2), "Path
// not found" (3), "Access denied" (5), "No more files" (18), "Error n" for any other.
std::string DosErrorText(int error);

}  // namespace Platform
