#include "Gzip.h"

#include <dlfcn.h>
#include <zlib.h>

#include <stdexcept>

#include "platform/RunTimeLibrary.h"

namespace Platform::Raster {

namespace {

// The library's run-time name on every Linux distribution, then the development link.
constexpr const char* ZlibLibraries[] = {"libz.so.1", "libz.so"};

struct Zlib {
  decltype(&::gzopen) open = nullptr;
  decltype(&::gzread) read = nullptr;
  decltype(&::gzclose) close = nullptr;
  std::string error;  // why the functions are not there
};

// Kept loaded for the process's lifetime, as every font it reads needs it.
Zlib Load() {
  Zlib z;
  const OpenedLibrary opened = OpenFirstLibrary(ZlibLibraries);
  void* library = opened.handle;
  if (!library) {
    z.error = "zlib does not load (" + opened.error + ")";
    return z;
  }
  z.open = reinterpret_cast<decltype(&::gzopen)>(dlsym(library, "gzopen"));
  z.read = reinterpret_cast<decltype(&::gzread)>(dlsym(library, "gzread"));
  z.close = reinterpret_cast<decltype(&::gzclose)>(dlsym(library, "gzclose"));
  if (!z.open || !z.read || !z.close) z.error = "zlib has no gzopen, gzread or gzclose";
  return z;
}

const Zlib& Library() {
  static const Zlib z = Load();
  if (!z.error.empty()) throw std::runtime_error(z.error);
  return z;
}

}  // namespace

std::vector<std::uint8_t> ReadGzip(const std::string& path, std::size_t limit) {
  const Zlib& z = Library();
  gzFile f = z.open(path.c_str(), "rb");  // reads plain files too
  if (!f) throw std::runtime_error("cannot open font " + path);
  std::vector<std::uint8_t> data;
  std::uint8_t buffer[65536];
  int n;
  while ((n = z.read(f, buffer, sizeof buffer)) > 0 && data.size() <= limit)
    data.insert(data.end(), buffer, buffer + n);
  z.close(f);
  if (n < 0) throw std::runtime_error("cannot read font " + path);
  if (data.size() > limit) throw std::runtime_error(path + " is too large for a font");
  return data;
}

}  // namespace Platform::Raster
