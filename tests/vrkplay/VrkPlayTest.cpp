// vrkplay as a program: scripts from files and the command line, the screenshots it writes,
// the programs it runs and what it says about bad input.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/raster/Raster.h"

namespace {

namespace fs = std::filesystem;

// A picture that can't be read stays at 0 by 0 without colours, so a test that expects a real size
// fails.
struct Picture {
  int width = 0, height = 0;
  std::set<std::uint32_t> colours;
};

Picture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Asking for RGB makes libpng convert whatever the file stores, palette images included, to
  // three bytes a pixel. It has to be set before PNG_IMAGE_SIZE, which works out the buffer from
  // it.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  Picture p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  // Packs each pixel as 0xRRGGBB, so bytes 00 00 AA become 0x0000AA. The row stride of 0 passed
  // above means rows without padding, which lets the loop step by three straight through the
  // image.
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    p.colours.insert(std::uint32_t(rgb[i]) << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  return p;
}

// A file that can't be opened gives an empty string rather than an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class VrkPlayTest : public ::testing::Test {
 protected:
  std::string dir;
  std::string output, errors;  // what vrkplay wrote on stdout and stderr

  void SetUp() override {
    // mkdtemp replaces the six X's in place, so afterwards dir holds the real name of a new folder
    // of this test's own.
    dir = (fs::temp_directory_path() / "vrkplayXXXXXX").string();
    ASSERT_TRUE(mkdtemp(dir.data()));
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string File(const std::string& name) const { return dir + "/" + name; }

  // Runs vrkplay with the arguments (shell words) in the test's folder; its exit status.
  int Play(const std::string& arguments) {
    // The shell changes folder first, so relative names of scripts and shots in the arguments
    // refer to the test's folder. The arguments go in unquoted for the shell to split, so a test
    // must quote whatever has to reach vrkplay as one word.
    std::string command = "cd '" + dir + "' && '" VRKPLAY "' " + arguments + " >" + File("stdout") +
                          " 2>" + File("stderr");
    int status = std::system(command.c_str());
    output = Slurp(File("stdout"));
    errors = Slurp(File("stderr"));
    // -1 stands for a shell that did not exit normally, and it equals no status a test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(VrkPlayTest, ScriptFileGivesTheScreensItMarks) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before Play starts the program that reads it.
  std::ofstream(File("tour.keys")) << "# the title page, then the main menu\n"
                                      "shot:title.txt Enter shot:menu.txt shot:menu.png\n";
  ASSERT_EQ(Play("--script tour.keys"), 0) << errors;
  EXPECT_NE(Slurp(File("title.txt")).find("Press any key to continue"), std::string::npos);
  std::string menu = Slurp(File("menu.txt"));
  EXPECT_NE(menu.find("Main Menu"), std::string::npos) << menu;
  EXPECT_NE(menu.find("F9    Quit to DOS"), std::string::npos) << menu;
  // A text shot has one line for each of the 25 screen rows, the last one ended by a newline as
  // well.
  EXPECT_EQ(std::count(menu.begin(), menu.end(), '\n'), 25);
  Picture png = ReadPng(File("menu.png"));
  EXPECT_EQ(png.width, 720);  // 80 x 25 cells of 9 x 16 pixels
  EXPECT_EQ(png.height, 400);
  EXPECT_TRUE(png.colours.count(0x0000AA));  // the menu's blue
}

TEST_F(VrkPlayTest, TheExtensionChoosesTheFormatInAnyCase) {
  // Four shots in a row with no key between them show the same menu, so the files differ in format
  // alone. Each check looks for something particular to its format: a PNG that decodes, an html
  // tag, an escape sequence, plain text.
  ASSERT_EQ(Play("Enter shot:MENU.PNG shot:Menu.Html shot:menu.ANS shot:menu.TXT"), 0) << errors;
  EXPECT_EQ(ReadPng(File("MENU.PNG")).width, 720);
  EXPECT_NE(Slurp(File("Menu.Html")).find("<html"), std::string::npos);
  EXPECT_NE(Slurp(File("menu.ANS")).find("\x1b["), std::string::npos);
  EXPECT_NE(Slurp(File("menu.TXT")).find("Main Menu"), std::string::npos);
}

TEST_F(VrkPlayTest, PicturesHaveTheAdaptersOwnResolution) {
  struct Case {
    const char* options;
    int width, height;
  };
  // With 80 columns and 25 rows, a width of 720 means cells 9 pixels wide and 640 means 8; a
  // height of 350 means 14 lines a cell and 400 means 16. The last case gives the EGA a font named
  // for 16 lines, and the picture must still be 350 high.
  const Case cases[] = {
      {"--adapter vga", 720, 400},
      {"--adapter mcga", 640, 400},
      {"--adapter ega", 640, 350},
      {"--adapter cga", 640, 400},  // 200 lines, shown twice
      {"--adapter mda", 720, 350},
      {"--adapter ega-mono", 720, 350},
      {"--adapter ega --font /usr/share/consolefonts/default8x16.psf.gz", 640, 350},
  };
  for (const Case& c : cases) {
    // The same file name is used for each adapter, so every run has to succeed before its picture
    // is measured; otherwise the one from the previous case could be read.
    ASSERT_EQ(Play(std::string(c.options) + " Enter shot:menu.png"), 0) << c.options << errors;
    Picture png = ReadPng(File("menu.png"));
    EXPECT_EQ(png.width, c.width) << c.options;
    EXPECT_EQ(png.height, c.height) << c.options;
  }
}

TEST_F(VrkPlayTest, MonochromePicturesAreInThePhosphorsGreen) {
  ASSERT_EQ(Play("--adapter mda Enter shot:menu.png"), 0) << errors;
  Picture png = ReadPng(File("menu.png"));
  const std::set<std::uint32_t> phosphor = {0x000000, Platform::Raster::PhosphorNormal,
                                            Platform::Raster::PhosphorBright};
  // Without this check an entirely black picture would pass the loop below, which just rules out
  // colours foreign to the set.
  EXPECT_TRUE(png.colours.count(Platform::Raster::PhosphorNormal));
  for (std::uint32_t c : png.colours) EXPECT_TRUE(phosphor.count(c)) << std::hex << c;
}

TEST_F(VrkPlayTest, EndsWithTheProgramsStatusAndTheFinalShot) {
  // Command-line text after options; the final shot shows the screen the program ended on.
  ASSERT_EQ(Play("--program menuform Enter Alt-D '\"Grace Hopper\"' End Down Enter "
                 "--shot end.txt"),
            0)
      << errors;
  // The text takes 37 columns and the seven blanks after it are compared too, so leftovers of a
  // longer line would show. In the command, the single quotes are for the shell and the double
  // quotes inside them reach vrkplay, which types the name with its space as one text.
  EXPECT_EQ(Slurp(File("end.txt")).substr(0, 44), "Card kept: Grace Hopper, LONDON, 1815       ");
}

TEST_F(VrkPlayTest, ScriptTextBeyondAsciiIsTypedAsItsBaseLetters) {
  ASSERT_EQ(Play("--program menuform Enter Alt-D '\"Zo\u00EB M\u00FCller\"' End Down Enter "
                 "--shot end.txt"),
            0)
      << errors;
  // Each accented letter must fill one cell, although it is more than one byte in UTF-8: "Zoe
  // Muller" takes ten columns, the text 35, and nine blanks make up the 44.
  EXPECT_EQ(Slurp(File("end.txt")).substr(0, 44), "Card kept: Zoe Muller, LONDON, 1815         ");
}

TEST_F(VrkPlayTest, AShotAfterAWaitShowsTheScreenOnceTheWaitHasPassed) {
  // The window page shows its windows one by one, seconds apart, while it waits for a key.
  ASSERT_EQ(Play("Enter F3 shot:first.txt wait:7500 shot:last.txt"), 0) << errors;
  const std::string third = "The WinVRK unit includes a host of Windowing";
  // The text must be missing from the first shot as well as present in the last; together the two
  // checks show that the wait let the window appear, and that it wasn't there from the start.
  EXPECT_EQ(Slurp(File("first.txt")).find(third), std::string::npos);
  EXPECT_NE(Slurp(File("last.txt")).find(third), std::string::npos) << Slurp(File("last.txt"));
}

TEST_F(VrkPlayTest, ShotsThatTheEndOfTheProgramCutOffAreNamed) {
  // A shot that was never reached doesn't change the exit status, which stays 0; the message on
  // stderr is what reports it.
  ASSERT_EQ(Play("Enter F9 shot:after.txt"), 0);  // F9 quits the demo at once
  EXPECT_FALSE(fs::exists(File("after.txt")));
  EXPECT_NE(errors.find("the program ended before shot:after.txt"), std::string::npos) << errors;
}

TEST_F(VrkPlayTest, RunsThePullDownExample) {
  ASSERT_EQ(Play("--program pulldir Down shot:bar.txt"), 0) << errors;
  std::string bar = Slurp(File("bar.txt"));
  // The two names stand side by side on the bar, while "Open..." below has to come from the box
  // pulled down under it.
  EXPECT_NE(bar.find("File  View"), std::string::npos) << bar;
  EXPECT_NE(bar.find("Open..."), std::string::npos) << bar;
}

TEST_F(VrkPlayTest, BadInputIsNamedAndRunsNothing) {
  struct Case {
    std::string arguments, message;
    int status;
  };
  // Status 64 goes with mistakes in the arguments or in a script, and 1 with a font that can't be
  // opened. An unclosed quote is reported in two ways: in a script file as a text that is not
  // closed, but on the command line, where the shell has already split the words, as an unknown
  // event.
  const Case cases[] = {
      {"Enter Jump shot:x.txt", "unknown event \"Jump\"", 64},
      {"wait:soon", "not a number in \"wait:soon\"", 64},
      {"mouse:3", "mouse needs dx,dy", 64},
      {"--program tetris", "unknown program \"tetris\"", 64},
      {"--adapter hercules", "unknown adapter \"hercules\"", 64},
      {"--script none.keys", "cannot read none.keys", 64},
      {"--shot", "--shot needs a value", 64},
      {"--colour", "unknown option --colour", 64},
      {"--script open.keys shot:x.txt", "a quoted text is not closed", 64},
      {"'\"open' shot:x.txt", "unknown event \"\"open\"", 64},
      {"--font none.psf shot:x.png", "cannot open font none.psf", 1},
  };
  // The quote opened on the first line is never closed. This file has to exist before the loop,
  // while none.keys and none.psf are deliberately not created.
  std::ofstream(File("open.keys")) << "Enter \"open\nshot:x.txt\n";
  for (const Case& c : cases) {
    EXPECT_EQ(Play(c.arguments), c.status) << c.arguments;
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.arguments << ": " << errors;
  }
  // One check after the loop is enough, because a shot written by any of the cases that name x.txt
  // would still be there.
  EXPECT_FALSE(fs::exists(File("x.txt")));
}

TEST_F(VrkPlayTest, HelpNamesEveryOptionAndProgram) {
  ASSERT_EQ(Play("--help"), 0);
  // Help is looked for on stdout, not stderr. The words cover the options, the programs, and
  // samples of the adapters, key names, event forms and file extensions, so renaming one of these
  // in vrkplay means changing this list.
  for (const char* word :
       {"--program", "--adapter", "--no-mouse", "--script",  "--shot",      "--font",
        "--help",    "demo",      "menuform",   "pulldir",   "ega-mono",    "ShiftTab",
        "PgDn",      "F10",       "Alt-D",      "Ctrl-Left", "mouse:DX,DY", "rclick",
        "release",   "wait:MS",   "shot:FILE",  ".png"})
    EXPECT_NE(output.find(word), std::string::npos) << word;
}

}  // namespace
