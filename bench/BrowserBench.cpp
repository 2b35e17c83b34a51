// The browser back end: bytes a tab is sent for the demo's tour against the terminal back end's
// bytes for the same frames; and, with vrkdemo --browser over the loopback and a WebSocket
// client of the benchmark's own, a key to the changed cells arriving (p50, p99), memory per
// --each session, and the CPU and wake-ups of a demo idling with a tab open.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <vrk/platform/Backend.h>

#include "TourFrames.h"
#include "platform/browser/ScreenFeed.h"
#include "platform/terminal/Renderer.h"

// Runs four benchmarks, one in process and three against a spawned demo. The first replays the
// recorded tour through a ScreenFeed and a Renderer and adds up the bytes each produces. The
// others build a ServedDemo, which yields a port and a token, then a Tab that connects with them,
// and measure only once a message starting with S has come. Their figures come from the steady
// clock or from Linux's /proc entries for the demo and its children. The demo has to be built
// before its tabs and stay alive while they are in use.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A WebSocket frame's head as the server sends it (unmasked): 2 bytes, 4 past 125 bytes.
std::size_t FrameHead(std::size_t payload) {
  // The length field widens with the payload: up to 125 it fits the second byte, up to 65535 it
  // takes 2 bytes more, and beyond that 8 more, so 2 + 8 = 10.
  return payload < 126 ? 2 : payload < 65536 ? 4 : 10;
}

// The row spans in which two screens differ, as the presenter hands them over.
std::vector<Platform::RowSpan> Changed(const VrkBench::Frame& before, const VrkBench::Frame& now) {
  // At most one span a row, 1-based and with both ends included. It runs from the first to the
  // last differing cell and takes in equal cells between them: differences in columns 5 and 70
  // give {row, 5, 70}.
  std::vector<Platform::RowSpan> spans;
  for (int row = 1; row <= Platform::ScreenRows; ++row) {
    int first = 0, last = 0;
    for (int column = 1; column <= Platform::ScreenColumns; ++column) {
      const int at = Platform::CellOffset(column, row);
      // A cell is two bytes, so a change in either one counts as a change of the cell.
      if (before.video[at] == now.video[at] && before.video[at + 1] == now.video[at + 1]) continue;
      if (first == 0) first = column;
      last = column;
    }
    if (first != 0) spans.push_back({row, first, last});
  }
  return spans;
}

void TourBytes(benchmark::State& state) {
  const std::vector<VrkBench::TourPage> tour = VrkBench::RecordTour();
  std::size_t ours = 0, terminal = 0, frames = 0;
  for (auto _ : state) {
    Platform::Browser::ScreenFeed feed({});
    // All zero, so the first frame is compared with a blank buffer, just as the feed and the
    // renderer start anew in each iteration.
    VrkBench::Frame last{};
    Platform::TerminalOutput::Renderer renderer(Platform::TerminalOutput::ColorDepth::TrueColor,
                                                true);
    // Reset in each iteration, so the counters below describe one pass over the tour and not the
    // sum of them.
    ours = terminal = frames = 0;
    for (const std::string& m : feed.Greeting()) ours += m.size() + FrameHead(m.size());
    std::string out;
    for (const VrkBench::TourPage& page : tour)
      for (const VrkBench::Frame& frame : page.frames) {
        const std::vector<Platform::RowSpan> changed = Changed(last, frame);
        // The first frame counts as moved even if its cursor happens to equal the zeroed one;
        // later frames count only when the position or the shape lines differ.
        const bool moved =
            frames == 0 ||
            !(frame.cursor.column == last.cursor.column && frame.cursor.row == last.cursor.row &&
              frame.cursor.top == last.cursor.top && frame.cursor.bottom == last.cursor.bottom);
        const Platform::Frame shown{frame.video, frame.cursor, 3, changed, moved};
        for (const std::string& m : feed.Update(shown)) ours += m.size() + FrameHead(m.size());
        last = frame;
        out.clear();
        renderer.Render(frame.video, frame.cursor, out);
        terminal += out.size();
        ++frames;
      }
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["browser_bytes"] = static_cast<double>(ours);
  state.counters["terminal_bytes"] = static_cast<double>(terminal);
  state.counters["ratio"] = static_cast<double>(ours) / static_cast<double>(terminal);
}
BENCHMARK(TourBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

// vrkdemo --browser on a free port of the loopback, its URL read from its stderr.
class ServedDemo {
 public:
  explicit ServedDemo(std::vector<std::string> extra = {}) {
    int err[2];
    if (pipe(err) != 0) return;
    std::vector<std::string> args = {VRK_DEMO, "--browser", "--listen", "127.0.0.1:0"};
    args.insert(args.end(), extra.begin(), extra.end());
    // The pointers reach into the strings of args, which must therefore stay unchanged until
    // posix_spawn has returned.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn(&pid_, VRK_DEMO, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its write end; otherwise the read below would never see end of file if
    // the demo exited without printing its URL.
    close(err[1]);
    std::string text;
    char buffer[512];
    // The words after the token are part of the pattern, so a token cut in two by a read is not
    // taken short.
    const std::regex line("Open http://127\\.0\\.0\\.1:(\\d+)/\\?t=([0-9a-f]+) in a browser");
    std::smatch m;
    // Searches before each read, over all the text so far, so a line split across reads is still
    // found. The loop stops at the match without appending again, which keeps the iterators that m
    // holds into text valid.
    for (ssize_t n;
         !std::regex_search(text, m, line) && (n = read(err[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    // End of file came before the line did: port_ stays 0 and Up() tells the caller.
    if (m.empty()) return;
    port_ = std::stoi(m[1]);
    token_ = m[2];
  }
  ~ServedDemo() {
    // pid_ is still -1 when the pipe could not be made, and kill with -1 would signal every
    // process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  bool Up() const { return port_ > 0; }
  int Port() const { return port_; }
  const std::string& Token() const { return token_; }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string token_;
};

// A tab of the benchmark's own: the handshake, masked frames out, whole frames in.
class Tab {
 public:
  Tab(const ServedDemo& demo) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(demo.Port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return;
    const std::string host = "127.0.0.1:" + std::to_string(demo.Port());
    Write("GET /ws?t=" + demo.Token() + " HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" +
          host +
          "\r\nConnection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
    // The reply may come in pieces, so reading goes on to the blank line that ends the headers. A
    // timeout or a closed connection leaves open_ false.
    while (in_.find("\r\n\r\n") == std::string::npos)
      if (!Fill(5000)) return;
    open_ = in_.find(" 101 ") != std::string::npos;
    // Only the headers go: frames that arrived in the same read stay in in_ for Next.
    in_.erase(0, in_.find("\r\n\r\n") + 4);
  }
  ~Tab() { close(fd_); }
  bool Open() const { return open_; }
  void SendKey(const std::string& code) {
    // The payload is K, a zero byte, the length of the code in one byte, then the code itself.
    const std::string payload = std::string("K\0", 2) + static_cast<char>(code.size()) + code;
    std::string frame = "\x82";
    // The top bit marks the frame as masked, as a client's must be, and the rest is the length,
    // which in this short form may be 125 at most. ArrowDown gives 2 + 1 + 9 = 12 bytes and so
    // 0x8C.
    frame += static_cast<char>(0x80 | payload.size());
    frame += std::string(4, '\0');
    Write(frame + payload);
  }
  // The next whole frame's payload, or empty after timeoutMs.
  std::optional<std::string> Next(int timeoutMs) {
    // Takes a frame from the buffer if a whole one is there, else waits for more bytes. The
    // timeout applies to each wait, not to the call as a whole.
    while (true) {
      if (in_.size() >= 2) {
        // A 7-bit length of 126 means that the real one follows in two bytes, high byte first:
        // 0x01 0x2C is 300, and the frame is whole at 304 bytes.
        std::size_t length = static_cast<std::uint8_t>(in_[1]) & 0x7F, head = 2;
        if (length == 126 && in_.size() >= 4)
          length = static_cast<std::uint8_t>(in_[2]) << 8 | static_cast<std::uint8_t>(in_[3]),
          head = 4;
        // If the length is 126 but its two further bytes have not come, head is still 2 and the
        // loop reads on.
        if (length < 126 || head == 4)
          if (in_.size() >= head + length) {
            std::string payload = in_.substr(head, length);
            in_.erase(0, head + length);
            return payload;
          }
      }
      if (!Fill(timeoutMs)) return std::nullopt;
    }
  }
  // Reads frames until one of this kind arrives.
  bool Await(char kind, int timeoutMs) {
    // Frames of other kinds are dropped on the way, and each frame read has the full timeout
    // again.
    for (std::optional<std::string> f; (f = Next(timeoutMs));)
      if (!f->empty() && (*f)[0] == kind) return true;
    return false;
  }

 private:
  void Write(const std::string& bytes) { (void)!write(fd_, bytes.data(), bytes.size()); }
  bool Fill(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    // False covers a timeout and an error alike, and below also a connection closed by the demo.
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    char buffer[65536];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    in_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  int fd_ = -1;
  bool open_ = false;
  std::string in_;
};

// The main menu's highlight moved by a key, to its runs arriving: the program's whole path,
// over the loopback.
void KeyToCells(benchmark::State& state) {
  ServedDemo demo;
  Tab tab(demo);
  if (!demo.Up() || !tab.Open() || !tab.Await('S', 5000)) return state.SkipWithError("no demo");
  // Enter leaves the first screen; its R message is consumed here so that the first timed key is
  // not answered by it.
  tab.SendKey("Enter");
  tab.Await('R', 5000);
  std::vector<double> micros;
  bool down = true;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the demo idles, as between keys
    const Clock::time_point start = Clock::now();
    // Down and up alternate, so the highlight goes between two entries and each key has cells to
    // change.
    tab.SendKey(down ? "ArrowDown" : "ArrowUp");
    if (!tab.Await('R', 5000)) return state.SkipWithError("no cells came");
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    down = !down;
  }
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  // Multiplied before dividing, so the index stays whole and in range: 400 samples give
  // micros[396].
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(KeyToCells)->Unit(benchmark::kMillisecond)->Iterations(400);

// Finds a whole word, colon included, so "Pss:" does not match a longer name that starts alike.
// The unit after the number is left unread, and 0 stands for a missing file or name.
long Field(const std::string& file, const std::string& name) {
  std::ifstream in(file);
  for (std::string word; in >> word;)
    if (word == name) {
      long value = 0;
      in >> value;
      return value;
    }
  return 0;
}

// The kernel lists here the children started by the main thread, separated by spaces; an
// unreadable file gives an empty list.
std::vector<pid_t> Children(pid_t parent) {
  std::ifstream in("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) +
                   "/children");
  std::vector<pid_t> out;
  for (pid_t pid; in >> pid;) out.push_back(pid);
  return out;
}

// The memory each --each session's process takes (proportional set size, its share of pages
// shared with the others), and how many this machine's available memory holds.
void MemoryPerSession(benchmark::State& state) {
  constexpr int Sessions = 8;
  for (auto _ : state) {
    ServedDemo demo({"--each", "--max-sessions", std::to_string(Sessions)});
    // The tabs are held until the figures are taken, so that all the sessions are open together.
    std::vector<std::unique_ptr<Tab>> tabs;
    for (int i = 0; i < Sessions; ++i) {
      tabs.push_back(std::make_unique<Tab>(demo));
      if (!tabs.back()->Open() || !tabs.back()->Await('S', 5000))
        return state.SkipWithError("a session did not start");
    }
    long pss = 0;
    const std::vector<pid_t> children = Children(demo.Pid());
    for (pid_t child : children)
      pss += Field("/proc/" + std::to_string(child) + "/smaps_rollup", "Pss:");
    const double perSession = static_cast<double>(pss) / static_cast<double>(children.size());
    state.counters["sessions"] = static_cast<double>(children.size());
    state.counters["kib_per_session"] = perSession;
    state.counters["server_kib"] =
        static_cast<double>(Field("/proc/" + std::to_string(demo.Pid()) + "/smaps_rollup", "Pss:"));
    // Both figures are in KiB: 12000000 available at 3000 a session would hold 4000.
    state.counters["sessions_memory_holds"] = Field("/proc/meminfo", "MemAvailable:") / perSession;
  }
}
BENCHMARK(MemoryPerSession)->Unit(benchmark::kMillisecond)->Iterations(1);

// The demo on its title page with a tab open, for a few seconds: its CPU time and the times
// its thread woke.
void IdleWithATab(benchmark::State& state) {
  constexpr int Seconds = 3;
  for (auto _ : state) {
    ServedDemo demo;
    Tab tab(demo);
    if (!demo.Up() || !tab.Open() || !tab.Await('S', 5000)) return state.SkipWithError("no demo");
    // Lets the work of starting up and greeting the tab finish before the first reading.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string task =
        "/proc/" + std::to_string(demo.Pid()) + "/task/" + std::to_string(demo.Pid());
    auto cpu = [&] {
      std::ifstream in(task + "/stat");
      std::string field;
      long ticks = 0;
      // Fields 14 and 15 are the thread's user and system time in clock ticks. Counting by words
      // holds while the program's name, field 2, has no space in it.
      for (int i = 1; in >> field && i <= 15; ++i)
        if (i == 14 || i == 15) ticks += std::stol(field);
      return ticks;
    };
    const long cpu0 = cpu(), wakes0 = Field(task + "/status", "voluntary_ctxt_switches:");
    std::this_thread::sleep_for(std::chrono::seconds(Seconds));
    const long cpu1 = cpu(), wakes1 = Field(task + "/status", "voluntary_ctxt_switches:");
    // With 100 ticks a second, 3 ticks over the 3 seconds are 1 percent.
    state.counters["cpu_percent"] = 100.0 * static_cast<double>(cpu1 - cpu0) /
                                    static_cast<double>(sysconf(_SC_CLK_TCK)) / Seconds;
    state.counters["wakeups_per_s"] = static_cast<double>(wakes1 - wakes0) / Seconds;
  }
}
BENCHMARK(IdleWithATab)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
