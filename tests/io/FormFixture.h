// A headless machine with the units a form needs, and the scan codes its keys arrive as.
#pragma once

#include <string>

#include <vrk/FastVRK.h>
#include <vrk/IOVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Video.h>

#include "HeadlessFixture.h"

namespace IOTest {

// Scan codes of the extended keys the editor reads.
enum Scan : std::uint8_t {
  ShiftTab = 15,
  AltE = 18,
  AltD = 32,
  F1 = 59,
  Up = 72,
  Left = 75,
  Right = 77,
  End = 79,
  Down = 80,
  Ins = 82,
  Del = 83,
  CtrlLeft = 115,
  CtrlRight = 116,
};

class FormTest : public VrkTest::MachineTest {
 protected:
  int exitCode = -1;

  void SetUp() override { Start(); }
  void Start(const Platform::MachineConfig& config = {}) {
    io.ClearLog();
    PowerOn<VrkTest::FastUnit | VrkTest::WinUnit | VrkTest::KeyUnit | VrkTest::IOUnit>(config);
  }
  VrkTest::Outcome Edit() {
    return VrkTest::Run([this] { IOVRK::IO_EditFields(exitCode); });
  }
  // One field 1 of a one-field form, its links all 0.
  void OneField(std::string& value, const std::string& format, int x = 10, int y = 5) {
    IOVRK::IO_SetFields(1);
    IOVRK::IO_DefineStr(1, 0, 0, 0, 0, x, y, value, format);
  }
  static int CursorColumn() { return Platform::Cursor().column; }
  static int CursorRow() { return Platform::Cursor().row; }
};

}  // namespace IOTest
