// Writing a whole buffer to a file descriptor, for the terminal and the exit lines alike.
#pragma once

#include <string_view>

namespace Platform::Terminal {

// Writes every byte, again after a signal interrupts; stops at the first error (a closed pipe,
// a terminal that has gone). True when all went out. Async-signal-safe: write() alone.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace Platform::Terminal
