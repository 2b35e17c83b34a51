// A pull-down menu bar whose File menu opens the directory dialog to pick a file.
#pragma once

// The whole program after power-on; it ends by Platform::Halt.
[[noreturn]] void PullDirExample();
