// The directory dialog picks a file; the program opens it on the host and shows its first
// lines, whatever DOS name (an alias for a long or clashing host name) the dialog showed.
#pragma once

// The whole program after power-on; it ends by Platform::Halt.
[[noreturn]] void ShowFileExample();
