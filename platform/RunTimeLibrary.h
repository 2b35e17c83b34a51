// A library loaded the first time it is needed rather than when the program starts, so that a
// program that never needs it neither loads it nor waits for it. Its users link the dynamic
// loader themselves (CMAKE_DL_LIBS).
#pragma once

#include <dlfcn.h>

#include <span>
#include <string>

namespace Platform {

// The first of names that loads, or why none did.
struct OpenedLibrary {
  void* handle = nullptr;
  const char* name = nullptr;
  std::string error;  // the first name's failure: the names after it are fallbacks
};

// names: the run-time name the headers belong to, then the development link.
inline OpenedLibrary OpenFirstLibrary(std::span<const char* const> names) {
  OpenedLibrary opened;
  for (const char* name : names) {
    if ((opened.handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) {
      opened.name = name;
      opened.error.clear();
      return opened;
    }
    if (const char* error = dlerror(); opened.error.empty() && error) opened.error = error;
  }
  return opened;
}

}  // namespace Platform
