// Main-menu pick 3: three overlapping windows come and go, then the saved menu screen slides
// back three times.
#include <vrk/FastVRK.h>
#include <vrk/KeyVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Platform.h>

#include "Demo.h"
#include "PageText.h"

namespace Demo {

namespace {

constexpr int TextFore = 15;  // the text of every window, the frame of the second and third
constexpr int RemovePauseMs = 300;

struct WindowColours {
  int w1Fore, w1Back, w2Back, w3Back;
};

WindowColours PageColours() {
  if (Colour()) return {14, 2, 4, 5};
  return {0, 7, 0, 0};
}

void FirstWindow(const WindowColours& c) {
  WinVRK::MakeWindow(1, 1, 35, 14, c.w1Fore, c.w1Back, 2);
  FastVRK::WriteBetween(1, 35, 2, c.w1Fore, c.w1Back, "Window.VRK");
  WriteLines(3, TextFore, c.w1Back,
             {{4, "The Window procedures provide"},
              {5, "tools for easily writing flash"},
              {6, "up window routines. "},
              {8, "They also include procedures"},
              {9, "for saving and restoring screen"},
              {10, "images."},
              {13, "... press any key."}});
}

void SecondWindow(const WindowColours& c) {
  WinVRK::MakeWindow(34, 7, 66, 20, TextFore, c.w2Back, 3);
  WriteLines(36, TextFore, c.w2Back,
             {{9, "The windows can be placed any"},
              {10, "where on the screen and both"},
              {11, "the border style and colors "},
              {12, "can be easily altered."}});
}

void ThirdWindow(const WindowColours& c) {
  WinVRK::MakeWindow(20, 13, 68, 25, TextFore, c.w3Back, 1);
  WriteLines(22, TextFore, c.w3Back,
             {{15, "The WinVRK unit includes a host of Windowing "},
              {16, "procedures, and a collection of fancy screen "},
              {17, "restoring and sliding procedures.            "},
              {19, "More demonstration programs of this unit are"},
              {20, "on the distribution disk: run them to see"},
              {21, "the other window styles, fills and screen"},
              {22, "copies of the WinVRK unit at work."},
              {24, "Press any key to see some screen manipulation"}});
}

}  // namespace

void WindowPage() {
  const WindowColours colours = PageColours();
  WinVRK::SaveScreen(1);
  WinVRK::HideCursor();
  Platform::ClrScr();

  FirstWindow(colours);
  KeyVRK::DelayKey(4000);
  SecondWindow(colours);
  KeyVRK::DelayKey(3000);
  ThirdWindow(colours);
  KeyVRK::GetKey();

  // Newest first: each removal uncovers exactly what lay under that window.
  for (int i = 0; i < 3; ++i) {
    WinVRK::RemoveWindow();
    Platform::Delay(RemovePauseMs);
  }
  WinVRK::SlideRestoreScreen(1, 2);  // in from the right
  WinVRK::SlideRestoreScreen(1, 0);  // up from the bottom
  WinVRK::SlideRestoreScreen(1, 3);  // in from the left
  WinVRK::DisposeScreen(1);
}

}  // namespace Demo
