// A card of contact details kept through a boxed menu and edited in an input form.
#pragma once

// The whole program after power-on; it ends by Platform::Halt.
[[noreturn]] void MenuFormExample();
