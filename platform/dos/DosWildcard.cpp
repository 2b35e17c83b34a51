#include "DosWildcard.h"

namespace Platform {

namespace {

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// One field: up to width characters in upper case, "*" filling the rest with "?", then blanks.
std::string Field(std::string_view text, std::size_t width) {
  std::string field;
  for (char c : text) {
    if (field.size() == width) break;
    if (c == '*') {
      field.resize(width, '?');
      break;
    }
    field += Upper(c);
  }
  field.resize(width, ' ');
  return field;
}

// The base and extension fields of a name or mask. "." and ".." are names of their own.
std::string Fields(std::string_view name) {
  if (name == "." || name == "..") return Field(name, 11);
  std::size_t dot = name.find('.');
  std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  return Field(name.substr(0, dot), 8) + Field(ext, 3);
}

}  // namespace

DosMask::DosMask(std::string_view mask) : fields_(Fields(mask)) {}

bool DosMask::Matches(std::string_view dosName) const {
  std::string name = Fields(dosName);  // DOS names hold no "*"
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i] != '?' && fields_[i] != name[i]) return false;
  return true;
}

}  // namespace Platform
