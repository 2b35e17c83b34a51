// The examples run as a user would run them, with scripted keys: what they leave on the
// screen and on the user's screen after the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <vrk/platform/Console.h>
#include <vrk/platform/Dos.h>
#include <vrk/platform/headless/Headless.h>

#include "HeadlessFixture.h"
#include "MenuForm.h"
#include "PullDir.h"
#include "ShowFile.h"

namespace {

namespace fs = std::filesystem;

using Platform::Adapter;
using VrkTest::Outcome;

// The screen's rows, captured each time the program waits for input.
class ExampleTest : public ::testing::TestWithParam<Platform::MachineConfig> {
 protected:
  Platform::Headless io;
  std::vector<std::string> screens;

  void SetUp() override {
    Platform::PowerOn(GetParam(), io);
    io.onInputWait = [this] { screens.push_back(Platform::ScreenText()); };
  }
  // The last screen that showed text, or "" when none did.
  std::string LastScreenWith(const std::string& text) const {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
      if (it->find(text) != std::string::npos) return *it;
    return "";
  }
  static std::string Row(const std::string& screen, int row) {
    std::size_t at = 0;
    for (int r = 1; r < row; ++r) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
  }
};

const Platform::MachineConfig Colour{};
const Platform::MachineConfig Mono{.adapter = Adapter::MDA, .videoMode = 7};

constexpr std::uint8_t AltDScan = 32, RightScan = 77, EndScan = 79, DownScan = 80;

std::string DisplayName(const ::testing::TestParamInfo<Platform::MachineConfig>& info) {
  return info.param.videoMode == 7 ? "Mono" : "Colour";
}

using MenuFormTest = ExampleTest;

TEST_P(MenuFormTest, EditsTheCardInTheFormAndKeepsItOnEnd) {
  io.Key(13);                                     // Edit the card
  io.Scan(AltDScan).Text("Grace Hopper").Key(9);  // Alt-D clears the name
  io.Scan(AltDScan).Text("new york").Key(9);
  io.Scan(AltDScan).Text("19x06").Scan(EndScan);  // a letter in the year is refused
  io.Scan(DownScan).Key(13);                      // Quit
  EXPECT_EQ(VrkTest::Run(MenuFormExample), (Outcome{Outcome::ProgramEnd, 0}));
  std::string card = LastScreenWith("Contact card");
  EXPECT_NE(card.find("Name   Grace Hopper"), std::string::npos) << card;
  EXPECT_NE(card.find("City   NEW YORK"), std::string::npos) << card;
  EXPECT_NE(card.find("Born   1906"), std::string::npos) << card;
  ASSERT_FALSE(Platform::ExitLines().empty());
  EXPECT_EQ(Platform::ExitLines().front(), "Card kept: Grace Hopper, NEW YORK, 1906");
}

TEST_P(MenuFormTest, EscInTheFormLeavesTheCardAsItWas) {
  io.Key(13).Scan(AltDScan).Text("Nobody").Key(27);
  io.Scan(80).Key(13);
  EXPECT_EQ(VrkTest::Run(MenuFormExample), (Outcome{Outcome::ProgramEnd, 0}));
  ASSERT_FALSE(Platform::ExitLines().empty());
  EXPECT_EQ(Platform::ExitLines().front(), "Card kept: Ada Lovelace, LONDON, 1815");
}

TEST_P(MenuFormTest, ShowsTheFieldsMessageWhileEditing) {
  io.Key(13).Key(9);  // into the form, on to the city
  EXPECT_EQ(VrkTest::Run(MenuFormExample).kind, Outcome::InputExhausted);
  EXPECT_NE(Row(screens.back(), 21).find("Typed in capitals"), std::string::npos);
  EXPECT_EQ(Row(screens.back(), 4).find("Contact card"), std::string::npos);  // menu removed
}

INSTANTIATE_TEST_SUITE_P(Displays, MenuFormTest, ::testing::Values(Colour, Mono), DisplayName);

// A directory of its own on the host, made by the test's SetUp and current on the DOS machine:
// host is its host path, dos the machine's name for it.
class ExampleInDirectory : public ExampleTest {
 protected:
  std::string host, dos;
  // Seven characters: an 8.3 name, so no alias depends on its neighbours.
  void MakeDirectory() {
    host = (fs::temp_directory_path() / "vXXXXXX").string();
    ASSERT_TRUE(mkdtemp(host.data()));
  }
  void EnterDirectory() {
    std::string path = "C:" + host;
    std::replace(path.begin(), path.end(), '/', '\\');
    ASSERT_EQ(Platform::ChDir(path), Platform::DosOk);
    dos = Platform::GetDir();
  }
  void TearDown() override {
    if (!host.empty()) fs::remove_all(host);
  }
};

// A directory of its own with two files and a subdirectory, current on the DOS machine.
class PullDirTest : public ExampleInDirectory {
 protected:
  void SetUp() override {
    ExampleTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(MakeDirectory());
    fs::create_directories(host + "/sub");
    for (const char* name : {"alpha.txt", "beta.txt", "sub/gamma.dat"})
      std::ofstream(host + "/" + name) << "x";
    EnterDirectory();
  }
};

TEST_P(PullDirTest, OpenPicksAFileFromTheDirectoryDialog) {
  io.Scan(DownScan).Key(13);                 // File pulled down, Open
  io.Key(13);                                // the selection starts on the first file
  io.Scan(DownScan).Scan(DownScan).Key(13);  // File, Quit
  EXPECT_EQ(VrkTest::Run(PullDirExample), (Outcome{Outcome::ProgramEnd, 0}));
  std::string dialog = LastScreenWith("Directory " + dos);
  EXPECT_NE(dialog.find("ALPHA.TXT"), std::string::npos) << dialog;
  EXPECT_NE(dialog.find("BETA.TXT"), std::string::npos) << dialog;
  EXPECT_NE(dialog.find("SUB"), std::string::npos) << dialog;
  ASSERT_FALSE(Platform::ExitLines().empty());
  EXPECT_EQ(Platform::ExitLines().front(), "Picked " + dos + "\\ALPHA.TXT");
}

TEST_P(PullDirTest, WalksIntoASubdirectoryBeforePicking) {
  io.Scan(DownScan).Key(13);
  io.Scan(RightScan).Scan(RightScan).Key(13);  // ALPHA.TXT, BETA.TXT, then SUB
  io.Key(13);                                  // GAMMA.DAT, after ".."
  io.Key(27);                                  // Esc on the bar ends the program
  EXPECT_EQ(VrkTest::Run(PullDirExample), (Outcome{Outcome::ProgramEnd, 0}));
  ASSERT_FALSE(Platform::ExitLines().empty());
  EXPECT_EQ(Platform::ExitLines().front(), "Picked " + dos + "\\SUB\\GAMMA.DAT");
}

TEST_P(PullDirTest, EscInTheDialogPicksNothing) {
  io.Scan(DownScan).Key(13).Key(27);
  EXPECT_EQ(VrkTest::Run(PullDirExample).kind, Outcome::InputExhausted);
  EXPECT_NE(Row(screens.back(), 12).find("No file picked"), std::string::npos);
  EXPECT_NE(Row(screens.back(), 2).find("File  View"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Displays, PullDirTest, ::testing::Values(Colour, Mono), DisplayName);

// A directory of its own with a long name and two names that differ only in case, each file
// with a text of its own.
class ShowFileTest : public ExampleInDirectory {
 protected:
  void SetUp() override {
    ExampleTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(MakeDirectory());
    std::ofstream(host + "/a very long file name.txt") << "The long one\n\tindented\n";
    std::ofstream(host + "/README.txt") << "Upper case README\n";
    std::ofstream(host + "/readme.txt") << "lower case readme\n";
    EnterDirectory();
  }
};

// Entries "..", A_VERY~1.TXT, README~1.TXT and README~2.TXT; each visit starts on the second.
TEST_P(ShowFileTest, OpensTheFileChosenUnderALongAndAClashingName) {
  io.Key(13).Key(' ');                         // A_VERY~1.TXT
  io.Scan(RightScan).Key(13).Key(' ');         // README~1.TXT
  io.Scan(RightScan).Scan(RightScan).Key(13);  // README~2.TXT
  io.Key(' ').Key(27);
  EXPECT_EQ(VrkTest::Run(ShowFileExample), (Outcome{Outcome::ProgramEnd, 0}));
  const struct {
    std::string dosName, hostName, firstLine;
  } shown[] = {{"A_VERY~1.TXT", "a very long file name.txt", "The long one"},
               {"README~1.TXT", "README.txt", "Upper case README"},
               {"README~2.TXT", "readme.txt", "lower case readme"}};
  for (const auto& s : shown) {
    const std::string screen = LastScreenWith(" " + dos + "\\" + s.dosName + " ");
    ASSERT_NE(screen, "") << s.dosName << " was not shown";
    EXPECT_NE(Row(screen, 2).find("Host file: " + host + "/" + s.hostName), std::string::npos)
        << screen;
    EXPECT_EQ(Row(screen, 4).find("\u2502 " + s.firstLine), 0u) << screen;  // from column 3
  }
  EXPECT_EQ(Row(LastScreenWith(" " + dos + "\\A_VERY~1.TXT "), 5).find("\u2502         indented"),
            0u);  // the tab to column 8 of the text
  ASSERT_FALSE(Platform::ExitLines().empty());
  EXPECT_EQ(Platform::ExitLines().front(), "Last shown: " + dos + "\\README~2.TXT");
}

// The file removed while the dialog shows it: its name leads to no file, and says so, rather
// than to the file made in its place.
TEST_P(ShowFileTest, SaysSoWhenTheFileChosenHasGone) {
  io.Scan(RightScan).Scan(RightScan).Key(13);  // README~2.TXT
  io.onInputWait = [this] {
    screens.push_back(Platform::ScreenText());
    if (screens.size() == 3) {
      fs::remove(host + "/readme.txt");
      std::ofstream(host + "/Readme.txt") << "made in its place\n";
    }
  };
  EXPECT_EQ(VrkTest::Run(ShowFileExample).kind, Outcome::InputExhausted);
  EXPECT_NE(Row(screens.back(), 12).find("File not found: " + dos + "\\README~2.TXT"),
            std::string::npos)
      << screens.back();
  EXPECT_EQ(screens.back().find("made in its place"), std::string::npos) << screens.back();
}

INSTANTIATE_TEST_SUITE_P(Displays, ShowFileTest, ::testing::Values(Colour, Mono), DisplayName);

}  // namespace
