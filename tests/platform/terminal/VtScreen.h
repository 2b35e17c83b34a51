// A real terminal emulator (libvterm) to feed terminal output into and read back.
#pragma once

#include <vterm.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace TerminalTest {

struct VtCell {
  char32_t ch = ' ';
  VTermColor fg{}, bg{};
  bool bold = false, underline = false, blink = false, reverse = false;
};

// Owns one libvterm terminal: bytes go in through Feed, cells are read back on demand, and mode
// changes arrive through OnTermProp.
class VtScreen {
 public:
  VtScreen(int rows = 25, int columns = 80) {
    vt_ = vterm_new(rows, columns);
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    callbacks_.settermprop = &VtScreen::OnTermProp;
    // libvterm keeps both pointers, so the object must stay at its address; that is why copying is
    // deleted.
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    // Without the alternate buffer libvterm would refuse the switch to it, and altScreen would
    // stay false.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
  }
  ~VtScreen() { vterm_free(vt_); }
  VtScreen(const VtScreen&) = delete;
  VtScreen& operator=(const VtScreen&) = delete;

  void Resize(int rows, int columns) { vterm_set_size(vt_, rows, columns); }
  void Feed(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  // Column and row counted from 1, as on the PC screen.
  VtCell Cell(int column, int row) const {
    VTermScreenCell c{};
    // VTermPos holds row then column, from 0, so Cell(1, 1) reads {0, 0}.
    vterm_screen_get_cell(screen_, {row - 1, column - 1}, &c);
    VtCell out;
    // An erased cell has no character and reads as a space; combining characters after the first
    // are dropped.
    out.ch = c.chars[0] == 0 ? U' ' : static_cast<char32_t>(c.chars[0]);
    out.fg = c.fg;
    out.bg = c.bg;
    out.bold = c.attrs.bold;
    out.underline = c.attrs.underline != 0;
    out.blink = c.attrs.blink;
    out.reverse = c.attrs.reverse;
    return out;
  }
  std::u32string Row(int row, int columns = 80) const {
    std::u32string text;
    for (int column = 1; column <= columns; ++column) text += Cell(column, row).ch;
    return text;
  }

  // Counted from 0, unlike Cell: the top left corner is row 0, col 0.
  VTermPos CursorPos() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }

  // The last values the terminal reported, updated while Feed or a reset runs.
  bool cursorVisible = true;
  bool altScreen = false;
  int mouse = 0;
  int cursorShape = 0;

 private:
  // Static because libvterm takes a plain C function; user is the this pointer given to the
  // constructor's callback registration.
  static int OnTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<VtScreen*>(user);
    switch (prop) {
      case VTERM_PROP_CURSORVISIBLE:
        self->cursorVisible = value->boolean;
        break;
      case VTERM_PROP_ALTSCREEN:
        self->altScreen = value->boolean;
        break;
      case VTERM_PROP_MOUSE:
        self->mouse = value->number;
        break;
      case VTERM_PROP_CURSORSHAPE:
        self->cursorShape = value->number;
        break;
      default:
        break;
    }
    return 1;
  }

  VTerm* vt_ = nullptr;
  // Belongs to vt_ and goes with it in vterm_free.
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
};

}  // namespace TerminalTest
