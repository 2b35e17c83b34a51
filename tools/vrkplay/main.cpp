// vrkplay: runs the demo or an example on the headless machine with scripted input and writes
// screenshots.
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <vrk/platform/Machine.h>
#include <vrk/platform/headless/Headless.h>

#include "EventScript.h"
#include "Programs.h"
#include "Screenshot.h"
#include "platform/ProgramRun.h"

namespace {

// What the command line settles before the machine starts. ParseOptions fills it in argument
// order, so a repeated option overwrites the earlier value, while words only grows.
struct Options {
  Platform::MachineConfig machine;
  std::vector<std::string> words;
  std::string finalShot;
  std::string font;  // empty: the PC's own faces among the console fonts
  VrkPlay::Program program = VrkPlay::ProgramNamed("demo");
};

constexpr int UsageError = 64;

// The program and event lists are spliced in from ProgramHelp and KeyNameHelp; the adapter list is
// typed out here and has to be kept in step with the table in Adapter.
void Help() {
  std::cout
      << "Usage: vrkplay [OPTIONS] [EVENT...]\n"
         "Runs the toolkit's demonstration (or one of its examples) on a headless PC, feeds it\n"
         "the events given, in virtual time (waits and delays take no real time), and writes\n"
         "screenshots of chosen moments. Nothing is shown on the terminal.\n\n"
         "Options:\n"
         "  --program NAME  the program to run:\n"
      << VrkPlay::ProgramHelp()
      << "  --adapter NAME  vga (default), ega, ega-mono, mcga, cga or mda; ega-mono and\n"
         "                  mda run in monochrome mode 7, the others in colour mode 3\n"
         "  --no-mouse      no mouse driver: the program sees no mouse\n"
         "  --script FILE   read events from FILE (blanks separate them, \"...\" keeps\n"
         "                  blanks, # starts a comment); events on the command line follow\n"
         "  --shot FILE     write a screenshot when the events are spent or the program ends\n"
         "  --font FILE     PSF console font for PNG screenshots, drawn at the adapter's\n"
         "                  cell height; by default the PC's own faces among Debian's\n"
         "                  console fonts (console-data, console-setup-linux)\n"
         "  --version       its name and version\n"
         "  --help, -h      this text\n\n"
         "Events, run in order; names are not case-sensitive:\n"
      << VrkPlay::KeyNameHelp()
      << "  In a shell, quote text twice: vrkplay '\"Ada\"' Tab\n\n"
         "Screenshots show blinking characters steady. PNG pictures are what the window\n"
         "back end shows: the adapter's own resolution and cell (VGA 720x400 in 9x16 cells\n"
         "with the ninth column, EGA 640x350, MCGA 640x400, CGA 640x200 at double height,\n"
         "MDA 720x350 in green), the cursor drawn in its visible half.\n\n"
         "Examples:\n"
         "  vrkplay Enter F4 shot:menu-page.png\n"
         "  vrkplay --adapter mda --script examples/tour.keys --shot last.html\n"
         "  vrkplay --program menuform Enter '\"Grace\"' End shot:card.txt\n\n"
         "Exit status: the program's own when it ends (0 after its Quit, 1 after a fatal\n"
         "error), 0 when the events run out first, 1 when a screenshot cannot be written,\n"
         "64 for a wrong option or event.\n";
}

// Looks the name up by exact, case-sensitive match and sets adapter and video mode together, so
// the two agree: "mda" gives MDA with mode 7. An unknown name returns false and leaves m as it
// was.
bool Adapter(const std::string& name, Platform::MachineConfig& m) {
  using Platform::Adapter;
  struct Named {
    const char* name;
    Adapter adapter;
    std::uint8_t mode;
  };
  static const Named names[] = {{"vga", Adapter::VGA, 3},          {"ega", Adapter::EGAColor, 3},
                                {"ega-mono", Adapter::EGAMono, 7}, {"mcga", Adapter::MCGA, 3},
                                {"cga", Adapter::CGA, 3},          {"mda", Adapter::MDA, 7}};
  for (const Named& n : names)
    if (name == n.name) {
      m.adapter = n.adapter;
      m.videoMode = n.mode;
      return true;
    }
  return false;
}

// Returns false after printing what is wrong.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Captures i by reference and steps it, so the loop does not read the value again as an event.
    // Whatever follows is taken, even another option: "--shot --help" names a file "--help". As
    // the last argument, an option gets nullptr.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--help" || a == "-h") {
      Help();
      // Leaves during parsing: arguments after this one are not looked at, but a mistake before it
      // has already ended the run with UsageError.
      std::exit(0);
    } else if (a == "--version") {
      std::cout << "vrkplay " VRK_VERSION "\n";
      std::exit(0);
    } else if (a == "--no-mouse") {
      o.machine.mouse = false;
    } else if (a == "--adapter" || a == "--script" || a == "--shot" || a == "--font" ||
               a == "--program") {
      const char* v = value();
      if (!v) return std::cerr << "vrkplay: " << a << " needs a value\n", false;
      if (a == "--adapter" && !Adapter(v, o.machine))
        return std::cerr << "vrkplay: unknown adapter \"" << v << "\"\n", false;
      // Assigns and tests at once. A failed lookup leaves nullptr in o.program, which is harmless
      // only because main stops when this function returns false.
      if (a == "--program" && !(o.program = VrkPlay::ProgramNamed(v)))
        return std::cerr << "vrkplay: unknown program \"" << v << "\" (see --help)\n", false;
      if (a == "--shot") o.finalShot = v;
      if (a == "--font") o.font = v;
      if (a == "--script") {
        std::ifstream in(v);
        if (!in) return std::cerr << "vrkplay: cannot read " << v << "\n", false;
        std::stringstream text;
        text << in.rdbuf();
        // The file's words join the list where the option stands: "Enter --script f Tab" gives
        // Enter, then the words of f, then Tab.
        for (std::string& w : VrkPlay::SplitWords(text.str())) o.words.push_back(w);
      }
    } else if (a.rfind("--", 0) == 0) {
      return std::cerr << "vrkplay: unknown option " << a << " (see --help)\n", false;
    } else {
      // Words with a single dash, other than -h, land here too; ParseWords judges them later.
      o.words.push_back(a);
    }
  }
  return true;
}

// The headless machine fed one segment of steps at a time: when the program waits for input
// with a segment spent (after any waits at its end have passed), the screenshot that ends the
// segment is taken and the next segment is fed.
class Player : public Platform::Headless {
 public:
  // Feeds the first segment at once, so the events before the first screenshot are queued before
  // the program runs.
  Player(std::vector<VrkPlay::Step> steps, std::string font)
      : steps_(std::move(steps)), font_(std::move(font)) {
    FeedSegment();
  }
  // Retries the same wait after each screenshot, so the program sees one uninterrupted call. For
  // "Enter shot:a.png F4" the constructor feeds Enter; the first exhaustion writes a.png and feeds
  // F4; the next finds next_ at 3, the size, and passes the exception on.
  void Await(int timeoutMs, Platform::Input& input) override {
    for (;;) {
      try {
        return Headless::Await(timeoutMs, input);
      } catch (const Platform::InputExhausted&) {
        if (next_ == steps_.size()) throw;
        // FeedSegment stopped at this step, so its shot is not empty. next_ moves on before
        // WriteShot runs, so a shot that fails to be written is not listed by ShotsLeft.
        VrkPlay::WriteShot(steps_[next_++].shot, font_);
        FeedSegment();
      }
    }
  }
  // The screenshots the run ended before.
  std::vector<std::string> ShotsLeft() const {
    std::vector<std::string> left;
    // Steps before next_ are already fed or shot, so only those from next_ on can hold a
    // screenshot still due.
    for (std::size_t i = next_; i < steps_.size(); ++i)
      if (!steps_[i].shot.empty()) left.push_back(steps_[i].shot);
    return left;
  }

 private:
  void FeedSegment() {
    // Stops on the screenshot step without passing it; Await does that once the shot is due. Two
    // shots in a row leave nothing to feed between them.
    for (; next_ < steps_.size() && steps_[next_].shot.empty(); ++next_) Add(steps_[next_].input);
  }
  std::vector<VrkPlay::Step> steps_;
  std::string font_;
  // The first step neither fed nor shot. After FeedSegment it is either the index of a screenshot
  // step or steps_.size().
  std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<VrkPlay::Step> steps;
  try {
    // ParseOptions has already printed its message; a ScriptError is printed in the handler below,
    // and both end with the same status.
    if (!ParseOptions(argc, argv, o)) return UsageError;
    steps = VrkPlay::ParseWords(o.words);
  } catch (const VrkPlay::ScriptError& e) {
    std::cerr << "vrkplay: " << e.what() << "\n";
    return UsageError;
  }
  Player player(steps, o.font);
  Platform::PowerOn(o.machine, player);
  int status = 0;
  try {
    status = Platform::RunProgram(o.program).code;
    // Taken after RunProgram has returned, so it shows the screen as the run left it. If writing
    // fails, the handler below returns 1 in place of the program's status and the warnings about
    // missed shots are not printed.
    if (!o.finalShot.empty()) VrkPlay::WriteShot(o.finalShot, o.font);
    for (const std::string& shot : player.ShotsLeft())
      std::cerr << "vrkplay: the program ended before shot:" << shot << "\n";
  } catch (const std::runtime_error& e) {
    std::cerr << "vrkplay: " << e.what() << "\n";
    return 1;
  }
  return status;
}
