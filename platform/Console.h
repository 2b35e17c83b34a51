// The console run time: keyboard, timer, speaker and text output through the console, and
// program end. Console output writes into video memory at the BIOS cursor, which follows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Run-time start-up: binds the console to the screen and keyboard. Sets mode 3 when the BIOS
// mode is neither 7 nor a text mode 0 to 3; the text colour becomes the attribute under the
// cursor with the blink bit cleared.
void StartConsole();

// True while a key waits; the key is not consumed. With nothing pending the back end waits a
// few milliseconds for input first.
bool KeyPressed();
// Waits for a key and returns its character; an extended key gives 0, then its scan code.
std::uint8_t ReadKey();
// For a loop that does nothing but wait for a key or the mouse (GetKey's): shows the screen and
// sleeps until input arrives, however long that is, waking meanwhile only where something on
// the screen blinks. Returns at once when a key is waiting. A loop that also watches the clock
// polls KeyPressed instead, whose waits are short.
void WaitForInput();

void Delay(int ms);
void Sound(int hz);
void NoSound();
// The short tone that answers a refused key: 750 Hz for 150 ms. Silent, it still takes its
// time, so a program runs at the same pace with the speaker off.
void RefusalTone(bool audible = true);

// Blanks the whole screen in the text colour; the cursor goes to column 1, row 1.
void ClrScr();
void GotoXY(int column, int row);
int WhereX();
int WhereY();
// Foreground 0 to 15 (128 adds blink); the background is kept.
void TextColor(std::uint8_t color);
void TextBackground(std::uint8_t color);
std::uint8_t TextAttr();
void SetTextAttr(std::uint8_t attr);

// Text at the cursor in the text colour: CR, LF, BS and BEL act as on a PC console; a line
// past column 80 continues on the next row and the screen scrolls up past row 25.
void Write(std::string_view text);
void WriteLn(std::string_view text = {});

// Ends the program: shows the last frame and throws ProgramEnd{code}.
[[noreturn]] void Halt(int code);
// Ends the program after a fatal error whose message the console shows (written, or kept by
// KeepOnExit): status 1. Where standard output is not the terminal, the exit lines go to
// standard error instead, so that standard output holds only what the program wrote there.
[[noreturn]] void FatalHalt();

// Lines to write again on the user's own screen after the program has gone: what the console
// wrote since it was last cleared or a key was last read, and messages kept by KeepOnExit.
void KeepOnExit(std::string_view line);
std::vector<std::string> ExitLines();

}  // namespace Platform
