// Everything the units use of the emulated PC.
#pragma once

#include "Console.h"
#include "Heap.h"
#include "Keyboard.h"
#include "Machine.h"
#include "Mouse.h"
#include "Registers.h"
#include "Video.h"
