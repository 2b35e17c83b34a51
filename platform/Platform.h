// Everything the units use of the emulated PC.
#pragma once

#include <vrk/platform/Console.h>
#include <vrk/platform/Heap.h>
#include <vrk/platform/Keyboard.h>
#include <vrk/platform/Machine.h>
#include <vrk/platform/Mouse.h>
#include <vrk/platform/Registers.h>
#include <vrk/platform/Video.h>
