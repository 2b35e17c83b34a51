// Fitting names into cells, and the texts of the details line.
#include <algorithm>

#include <vrk/DirVRK.h>

namespace DirVRK {

std::string PadText(const std::string& text, int width, char ch) {
  if (width <= 0) return "";
  std::string out(std::size_t(width), ch);
  out.replace(0, std::min(text.size(), out.size()), text, 0, out.size());
  return out;
}

std::string CenterText(const std::string& text, int width, char ch) {
  if (width <= 0) return "";
  const int length = int(text.size());
  if (length <= width) {
    std::string out(std::size_t(width), ch);
    out.replace(std::size_t((width - length) / 2), text.size(), text);
    return out;
  }
  return text.substr(std::size_t((length - width) / 2), std::size_t(width));  // the middle part
}

std::string FileDetails(const DirEntry& entry) {
  const Platform::DateTime t = Platform::UnpackTime(entry.Time);
  return std::to_string(entry.Size) + "  " + std::to_string(t.Month) + "-" + std::to_string(t.Day) +
         "-" + std::to_string(t.Year % 100) + "  " + std::to_string(t.Hour) + ":" +
         std::to_string(t.Min);
}

std::string ParentPath(const std::string& Path) {
  std::string parent = Path;
  // The closing "\" goes first, then the last name and the "\" before it.
  do {
    if (!parent.empty()) parent.pop_back();
  } while (!parent.empty() && parent.back() != '\\');
  if (!parent.empty()) parent.pop_back();
  if (parent.size() <= 2) parent += '\\';
  return parent;
}

}  // namespace DirVRK
