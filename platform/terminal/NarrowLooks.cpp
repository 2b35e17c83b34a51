#include "NarrowLooks.h"

#include <vrk/platform/Cp437.h>
#include <vrk/platform/Keyboard.h>

namespace Platform::TerminalOutput {

namespace {

struct Symbol {
  std::uint8_t code;
  const char* alternate;  // VT100 names: q - x | l k m j corners, t u v w tees, n cross,
  char ascii;             // a shade, 0 block, ` diamond, ~ bullet, + , - . arrows, f g y z { }
};

// Every code that is not ASCII and not a letter with a base ASCII letter. The double lines
// take the single lines' look, the blocks the solid block's or else the shade's.
constexpr Symbol Symbols[] = {
    {0, "", ' '},     {1, "", 'o'},     {2, "", 'o'},     {3, "", '*'},     {4, "`", '*'},
    {5, "", '*'},     {6, "", '*'},     {7, "~", 'o'},    {8, "", '#'},     {9, "", 'o'},
    {10, "", 'o'},    {11, "", '*'},    {12, "", '*'},    {13, "", '*'},    {14, "", '*'},
    {15, "", '*'},    {16, "+", '>'},   {17, ",", '<'},   {18, "", '|'},    {19, "", '!'},
    {20, "", 'P'},    {21, "", 'S'},    {22, "", '-'},    {23, "", '|'},    {24, "-", '^'},
    {25, ".", 'v'},   {26, "+", '>'},   {27, ",", '<'},   {28, "", 'L'},    {29, "", '-'},
    {30, "-", '^'},   {31, ".", 'v'},   {127, "", '^'},   {155, "", 'c'},   {156, "}", 'L'},
    {157, "", 'Y'},   {158, "", 'P'},   {159, "", 'f'},   {168, "", '?'},   {169, "", '-'},
    {170, "", '-'},   {171, "", '/'},   {172, "", '/'},   {173, "", '!'},   {174, "", '<'},
    {175, "", '>'},   {176, "a", ':'},  {177, "a", '%'},  {178, "a", '#'},  {179, "x", '|'},
    {180, "u", '+'},  {181, "u", '+'},  {182, "u", '+'},  {183, "k", '+'},  {184, "k", '+'},
    {185, "u", '+'},  {186, "x", '|'},  {187, "k", '+'},  {188, "j", '+'},  {189, "j", '+'},
    {190, "j", '+'},  {191, "k", '+'},  {192, "m", '+'},  {193, "v", '+'},  {194, "w", '+'},
    {195, "t", '+'},  {196, "q", '-'},  {197, "n", '+'},  {198, "t", '+'},  {199, "t", '+'},
    {200, "m", '+'},  {201, "l", '+'},  {202, "v", '+'},  {203, "w", '+'},  {204, "t", '+'},
    {205, "q", '='},  {206, "n", '+'},  {207, "v", '+'},  {208, "v", '+'},  {209, "w", '+'},
    {210, "w", '+'},  {211, "m", '+'},  {212, "m", '+'},  {213, "l", '+'},  {214, "l", '+'},
    {215, "n", '+'},  {216, "n", '+'},  {217, "j", '+'},  {218, "l", '+'},  {219, "0a", '#'},
    {220, "0a", '#'}, {221, "0a", '#'}, {222, "0a", '#'}, {223, "0a", '#'}, {224, "", 'a'},
    {226, "", 'G'},   {227, "{", 'n'},  {228, "", 'E'},   {229, "", 's'},   {230, "", 'u'},
    {231, "", 't'},   {232, "", 'O'},   {233, "", 'O'},   {234, "", 'O'},   {235, "", 'd'},
    {236, "", '8'},   {237, "", 'o'},   {238, "", 'e'},   {239, "", 'n'},   {240, "", '='},
    {241, "g", '+'},  {242, "z", '>'},  {243, "y", '<'},  {244, "", '('},   {245, "", ')'},
    {246, "", '/'},   {247, "", '~'},   {248, "f", 'o'},  {249, "~", '.'},  {250, "", '.'},
    {251, "", 'v'},   {252, "", 'n'},   {253, "", '2'},   {254, "", '#'},   {255, "", ' '},
};

}  // namespace

NarrowLook NarrowLookOf(std::uint8_t code) {
  for (const Symbol& s : Symbols)
    if (s.code == code) return {s.alternate, s.ascii};
  if (code >= 32 && code < 127) return {"", static_cast<char>(code)};
  // A letter as its base letter: one cell, so one letter ("Æ" as "A").
  std::string_view letters = TypedAscii(Cp437ToUnicode(code));
  return {"", letters.empty() ? '?' : letters[0]};
}

char AlternateChar(const Charset& charset, char vt100) {
  if (charset.enterAlternate.empty() || charset.exitAlternate.empty()) return 0;
  for (std::size_t i = 0; i + 1 < charset.acsc.size(); i += 2)
    if (charset.acsc[i] == vt100) return charset.acsc[i + 1];
  return 0;
}

}  // namespace Platform::TerminalOutput
