// DOS wildcards, matched field by field on 8.3 names as DOS does it: the mask and the name are
// both laid out as an 8-character base and a 3-character extension, filled with blanks. "*"
// fills the rest of its field with "?", and "?" matches any character or a blank, so "A?"
// matches "A" and "AB". A mask without a dot has a blank extension: "*" matches only names
// without an extension, while "*.*" matches every name.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

class DosMask {
 public:
  explicit DosMask(std::string_view mask);
  bool Matches(std::string_view dosName) const;

 private:
  std::string fields_;  // 11 characters: base and extension
};

}  // namespace Platform
