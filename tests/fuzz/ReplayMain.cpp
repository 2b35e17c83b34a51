// The fuzz targets outside libFuzzer: each file or directory named on the command line is run
// as an input, then a fixed number of inputs made from those seeds by deterministic mutation
// and pure chance, so the short runs find the same faults every time.
//   fuzz_NAME [--runs=N] [--seed=S] CORPUS...
// Each generated input is written to fuzz_NAME.last-input in the working directory first, so
// after a failure that file holds the input that failed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

void Collect(const std::filesystem::path& path, std::vector<Bytes>& seeds) {
  if (std::filesystem::is_directory(path)) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(path))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());  // the same order on every machine
    for (const auto& f : files) Collect(f, seeds);
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(2);
  }
  seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One mutation of the kinds libFuzzer uses most: flip, set, insert, erase, copy within, splice.
void Mutate(Bytes& b, const std::vector<Bytes>& seeds, std::mt19937& rng) {
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : rng() % n; };
  static const std::uint8_t Interesting[] = {0, 1, 27, 127, 128, 255, '\\', '[', ';', 'O', 13};
  switch (rng() % 7) {
    case 0:
      if (!b.empty()) b[pick(b.size())] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
      break;
    case 1:
      if (!b.empty()) b[pick(b.size())] = Interesting[pick(std::size(Interesting))];
      break;
    case 2:
      b.insert(b.begin() + pick(b.size() + 1), static_cast<std::uint8_t>(rng()));
      break;
    case 3:
      if (!b.empty()) {
        std::size_t at = pick(b.size());
        b.erase(b.begin() + at, b.begin() + std::min(b.size(), at + 1 + pick(8)));
      }
      break;
    case 4:
      if (!b.empty()) {
        std::size_t from = pick(b.size()), n = 1 + pick(std::min<std::size_t>(16, b.size() - from));
        Bytes part(b.begin() + from, b.begin() + from + n);
        b.insert(b.begin() + pick(b.size() + 1), part.begin(), part.end());
      }
      break;
    case 5:
      if (!seeds.empty()) {
        const Bytes& other = seeds[pick(seeds.size())];
        std::size_t cut = pick(b.size() + 1), from = pick(other.size() + 1);
        b.resize(cut);
        b.insert(b.end(), other.begin() + from, other.end());
      }
      break;
    default:
      if (!b.empty()) b[pick(b.size())] = static_cast<std::uint8_t>(rng());
  }
  if (b.size() > 4096) b.resize(4096);
}

// Each generated input is written to a file before it runs, so the one that fails is kept.
std::string lastInput;

void RunOne(const Bytes& b) {
  if (!lastInput.empty()) {
    std::ofstream(lastInput, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  LLVMFuzzerTestOneInput(b.data(), b.size());
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 2000;
  unsigned seed = 1;
  std::vector<Bytes> seeds;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--runs=", 0) == 0)
      runs = std::stol(arg.substr(7));
    else if (arg.rfind("--seed=", 0) == 0)
      seed = static_cast<unsigned>(std::stoul(arg.substr(7)));
    else
      Collect(arg, seeds);
  }
  for (const Bytes& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());
  lastInput = std::filesystem::path(argv[0]).filename().string() + ".last-input";

  std::mt19937 rng(seed);
  for (long r = 0; r < runs; ++r) {
    Bytes b;
    if (seeds.empty() || r % 10 == 0) {
      b.resize(rng() % 512);
      for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    } else {
      b = seeds[rng() % seeds.size()];
      for (int m = 1 + static_cast<int>(rng() % 8); m > 0; --m) Mutate(b, seeds, rng);
    }
    RunOne(b);
  }
  std::printf("%zu seeds and %ld generated inputs ran cleanly\n", seeds.size(), runs);
  return 0;
}
