// The directory dialog on big directories: showing page 1, turning to the next page and going
// back one page from page 500, timed from one wait for a key to the next, so each figure is
// what the user waits for after a key. Beside them, the floor: a bare read of the same
// directory's names with getdents64, which page 1 can come near but not beat. Turning forward
// continues the directory search and should cost the same in a directory of 1,000 files as in
// one of 100,000; going back takes up the search where that page began, so it should cost
// what turning forward does. Counters give the heap budget the dialog takes and the process's
// resident memory while page 1 is shown. Last, what the machine keeps for good of each long
// name it lists: the alias it handed out, kept after the name has gone so that it never names
// another file.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <vrk/DirVRK.h>
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/platform/Dos.h>
#include <vrk/platform/Heap.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/headless/Headless.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t PgUpScan = 73, PgDnScan = 81;

// Folders of n empty files F0000001.DAT ..., made once and removed when the program ends.
// Each is left alone until its change time is a few seconds old, as a folder of the user's
// that has not changed for a while: a folder changed in the last seconds is read again at
// each search, as its change time may not show a further change.
class BigDirectories {
 public:
  ~BigDirectories() {
    std::error_code ignored;
    for (const auto& [files, host] : made_) fs::remove_all(host, ignored);
  }
  const std::string& Of(int files) {
    auto found = made_.find(files);
    if (found != made_.end()) return found->second;
    std::string host = (fs::temp_directory_path() / "vXXXXXX").string();
    if (!mkdtemp(host.data())) throw std::runtime_error("mkdtemp failed");
    char name[24];
    for (int i = 1; i <= files; ++i) {
      std::snprintf(name, sizeof name, "/F%07d.DAT", i);
      std::ofstream(host + name);
    }
    struct stat st;
    if (stat(host.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + host);
    while (std::time(nullptr) <= st.st_ctim.tv_sec + 3) usleep(100 * 1000);
    return made_[files] = host;
  }

 private:
  std::map<int, std::string> made_;
};

BigDirectories directories;

long ResidentKiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct DialogRun {
  Clock::time_point start;
  std::vector<Clock::time_point> waits;  // one per wait for a key
  std::size_t heapTaken = 0;             // budget held by the dialog while page 1 is shown
  long residentKiB = 0;
  double Seconds(std::size_t from, std::size_t to) const {
    return std::chrono::duration<double>(waits[to] - waits[from]).count();
  }
};

// The dialog on a folder of files files with the extended keys given, until they are spent.
DialogRun RunDialog(int files, const std::vector<std::uint8_t>& scans) {
  static Platform::Headless io;
  const std::string& host = directories.Of(files);
  Platform::PowerOn({}, io);
  FastVRK::Init();
  KeyVRK::Init();
  DirVRK::Init();
  std::string path = "C:" + host;
  for (char& c : path)
    if (c == '/') c = '\\';
  for (std::uint8_t scan : scans) io.Scan(scan);
  DialogRun run;
  const std::size_t budget = Platform::MemAvail();
  io.onInputWait = [&] {
    run.waits.push_back(Clock::now());
    if (run.waits.size() == 1) {
      run.heapTaken = budget - Platform::MemAvail();
      run.residentKiB = ResidentKiB();
    }
  };
  run.start = Clock::now();
  try {
    DirVRK::DisplayDirectory(path, "*.*");
  } catch (const Platform::InputExhausted&) {
  }
  if (run.waits.size() != scans.size() + 1) throw std::runtime_error("dialog ended early");
  return run;
}

// Every name of the directory read into a buffer and counted, nothing more.
void BareRead(benchmark::State& state) {
  const std::string& host = directories.Of(int(state.range(0)));
  std::vector<char> buffer(256 * 1024);
  long entries = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const int fd = open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + host);
    entries = 0;
    for (ssize_t got; (got = getdents64(fd, buffer.data(), buffer.size())) > 0;)
      for (ssize_t at = 0; at < got; ++entries)
        at += reinterpret_cast<const dirent64*>(buffer.data() + at)->d_reclen;
    close(fd);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.counters["entries"] = double(entries);
}

void ShowPage1(benchmark::State& state) {
  const int files = int(state.range(0));
  DialogRun run;
  for (auto _ : state) {
    run = RunDialog(files, {});
    state.SetIterationTime(std::chrono::duration<double>(run.waits[0] - run.start).count());
  }
  state.counters["heap_bytes"] = double(run.heapTaken);
  state.counters["rss_KiB"] = double(run.residentKiB);
}

// Turns from page 1 on, Turns pages a run, and times the mean turn.
void NextPage(benchmark::State& state) {
  constexpr int Turns = 15;  // 900 entries: within the smaller directory
  const int files = int(state.range(0));
  for (auto _ : state) {
    DialogRun run = RunDialog(files, std::vector<std::uint8_t>(Turns, PgDnScan));
    state.SetIterationTime(run.Seconds(0, Turns) / Turns);
  }
}

void BackFromPage500(benchmark::State& state) {
  std::vector<std::uint8_t> keys(499, PgDnScan);
  keys.push_back(PgUpScan);
  for (auto _ : state) {
    DialogRun run = RunDialog(int(state.range(0)), keys);
    state.SetIterationTime(run.Seconds(499, 500));
  }
}

// Lists a folder of long names (each shown under an alias), removes them all and lists it
// again: what the heap holds then more than before the first listing is the aliases kept.
void AliasTableGrowth(benchmark::State& state) {
  static Platform::Headless io;
  const int names = int(state.range(0));
  auto listAll = [] {
    Platform::SearchRec rec;
    long listed = 0;
    for (int r = Platform::FindFirst("*.*", Platform::AnyFileAttr, rec); r == Platform::DosOk;
         r = Platform::FindNext(rec))
      ++listed;
    return listed;
  };
  double perName = 0;
  for (auto _ : state) {
    std::string host = (fs::temp_directory_path() / "vXXXXXX").string();
    if (!mkdtemp(host.data())) throw std::runtime_error("mkdtemp failed");
    Platform::PowerOn({}, io);
    std::string dos = "C:" + host;
    for (char& c : dos)
      if (c == '/') c = '\\';
    if (Platform::ChDir(dos) != Platform::DosOk) throw std::runtime_error("cannot enter " + dos);
    std::vector<std::string> files;
    char name[48];
    for (int i = 1; i <= names; ++i) {
      std::snprintf(name, sizeof name, "/a long file name %06d.txt", i);
      std::ofstream(files.emplace_back(host + name));
    }
    const std::size_t before = mallinfo2().uordblks;
    const Clock::time_point start = Clock::now();
    if (listAll() != names + 2) throw std::runtime_error("a name was not listed");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    for (const std::string& file : files) fs::remove(file);
    if (listAll() != 2) throw std::runtime_error("a name removed was listed");
    perName = double(mallinfo2().uordblks - before) / names;
    fs::remove_all(host);
  }
  state.counters["bytes_per_alias"] = perName;
}

BENCHMARK(BareRead)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ShowPage1)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(NextPage)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5);
BENCHMARK(AliasTableGrowth)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BackFromPage500)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
