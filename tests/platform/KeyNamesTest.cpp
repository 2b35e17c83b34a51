// Key names: each name to the keystroke the PC's keyboard gives for it, and the names that are
// none.
#include <gtest/gtest.h>

#include <optional>

#include <vrk/platform/KeyNames.h>

namespace {

// A ch of 0 marks a key without a character, which the program can tell only by its scan code.
struct Case {
  const char* name;
  std::uint8_t ch, scan;
};

TEST(KeyNamesTest, EachNameGivesTheKeystrokeOfItsKey) {
  // Case does not matter in a name. A modifier can change the scan code (F1 is 59, Shift-F1 is
  // 84), leave the key as it is (Shift-Enter) or change the character: Ctrl-C gives 3, the
  // letter's place in the alphabet, with the scan code of the C key.
  const Case cases[] = {
      {"Up", 0, 72},
      {"down", 0, 80},
      {"LEFT", 0, 75},
      {"Right", 0, 77},
      {"Home", 0, 71},
      {"End", 0, 79},
      {"PgUp", 0, 73},
      {"PgDn", 0, 81},
      {"Ins", 0, 82},
      {"Del", 0, 83},
      {"F1", 0, 59},
      {"F10", 0, 68},
      {"Shift-F1", 0, 84},
      {"Ctrl-F2", 0, 95},
      {"Alt-F10", 0, 113},
      {"Ctrl-Left", 0, 115},
      {"ctrl-right", 0, 116},
      {"Alt-Up", 0, 152},
      {"Shift-Ctrl-Home", 0, 119},
      {"Enter", 13, 0x1C},
      {"Esc", 27, 0x01},
      {"Tab", 9, 0x0F},
      {"Backspace", 8, 0x0E},
      {"Space", 32, 0x39},
      {"Shift-Enter", 13, 0x1C},
      {"ShiftTab", 0, 15},
      {"Shift-Tab", 0, 15},
      {"Alt-D", 0, 32},
      {"alt-e", 0, 18},
      {"Alt-1", 0, 0x78},
      {"Alt-0", 0, 0x81},
      {"Ctrl-C", 3, 0x2E},
      {"Ctrl-a", 1, 0x1E},
  };
  for (const Case& c : cases) {
    const std::optional<Platform::KeyStroke> key = Platform::KeyByName(c.name);
    // The test must stop here when there is no key, because the next lines read through the
    // optional.
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(key->ch, c.ch) << c.name;
    EXPECT_EQ(key->scan, c.scan) << c.name;
  }
}

TEST(KeyNamesTest, WhatNamesNoKeyGivesNone) {
  // A bare character is no name, a modifier needs a key it can combine with, and the match is
  // exact: "Enter" with a space after it fails.
  for (const char* name : {"", "a", "7", "F11", "PageUp", "Ctrl-Enter", "Alt-Space", "Ctrl-1",
                           "Ctrl-", "Alt-", "Hyper-X", "Ctrl-ShiftTab", "Alt-DD", "Enter "})
    EXPECT_FALSE(Platform::KeyByName(name).has_value()) << '"' << name << '"';
}

}  // namespace
