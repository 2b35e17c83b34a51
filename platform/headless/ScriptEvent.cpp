/*
 * Turns text into script events, one Typed event for each character that WholeCharacters yields.
 */
#include <vrk/platform/headless/ScriptEvent.h>

#include "../Utf8Text.h"

namespace Platform {

std::vector<ScriptEvent> TextEvents(std::string_view text) {
  std::vector<ScriptEvent> events;
  for (char32_t c : WholeCharacters(text)) events.push_back(ScriptEvent::Typed(c));
  return events;
}

}  // namespace Platform
