// The escape sequences terminals send for keys and the mouse, as one table.
#pragma once

#include "SequenceTrie.h"

namespace Platform::TerminalInput {

// A trie that holds every built-in sequence, ready for the terminal's own key strings.
SequenceTrie KeySequences();

}  // namespace Platform::TerminalInput
