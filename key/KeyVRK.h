// KeyVRK: one key code per keystroke or mouse event, mouse detection and a key-ended wait.
//
// Ordinary keys give their character, extended keys 128 + scan code (scan codes above 127
// are dropped), mouse movement 128 to 131 and mouse buttons 132 and 133.
#pragma once

#include <cstdint>

namespace KeyVRK {

constexpr unsigned char MouseUp = 128;
constexpr unsigned char MouseDown = 129;
constexpr unsigned char MouseLeft = 130;
constexpr unsigned char MouseRight = 131;
constexpr unsigned char RightButton = 132;
constexpr unsigned char LeftButton = 133;

constexpr unsigned char BackspaceKey = 8;
constexpr unsigned char TabKey = 9;
constexpr unsigned char EnterKey = 13;
constexpr unsigned char EscKey = 27;
constexpr unsigned char SpaceKey = 32;
constexpr unsigned char ShiftTabKey = 143;
constexpr unsigned char AltEKey = 146;
constexpr unsigned char AltDKey = 160;
constexpr unsigned char F1Key = 187;  // F1 to F10 are 187 to 196
constexpr unsigned char F10Key = 196;
constexpr unsigned char HomeKey = 199;
constexpr unsigned char UpKey = 200;
constexpr unsigned char PgUpKey = 201;
constexpr unsigned char LeftKey = 203;
constexpr unsigned char RightKey = 205;
constexpr unsigned char EndKey = 207;
constexpr unsigned char DownKey = 208;
constexpr unsigned char PgDnKey = 209;
constexpr unsigned char InsKey = 210;
constexpr unsigned char DelKey = 211;
constexpr unsigned char CtrlLeftKey = 243;
constexpr unsigned char CtrlRightKey = 244;

// Mouse button codes of MouseStatus.
enum : std::uint8_t { NoButton = 0, LeftOnly = 1, RightOnly = 2, BothButtons = 3 };

extern bool MousePresent;
// The sideways dead zone, measured from column 40 while the pointer rests at column 39: a
// MouseRight needs HorizSensitivity + 2 columns of movement, a MouseLeft HorizSensitivity.
// Down needs 3 rows, up 1 row (from row 13 while it rests at row 12).
extern int HorizSensitivity;

// The unit's initialisation: detects the mouse; with one, HorizSensitivity becomes 1.
void Init();

unsigned char GetKey();
bool MouseInstalled();
void MouseStatus(std::uint8_t& button, int& x, int& y);
void MoveMouse(int x, int y);
// Waits up to (Time div 100 - 1) steps of 100 ms; a key ends the wait and is consumed.
void DelayKey(int time);

}  // namespace KeyVRK
