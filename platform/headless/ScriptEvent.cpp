/*
 * Cuts UTF-8 text into typed events, stepping by each decoded length; the loop relies on that
 * length never being zero.
 */
#include <vrk/platform/Cp437.h>
#include <vrk/platform/headless/ScriptEvent.h>

namespace Platform {

std::vector<ScriptEvent> TextEvents(std::string_view text) {
  std::vector<ScriptEvent> events;
  while (!text.empty()) {
    const Utf8Char c = NextUtf8(text);
    if (c.state == Utf8Char::Whole) events.push_back(ScriptEvent::Typed(c.character));
    text.remove_prefix(c.length);
  }
  return events;
}

}  // namespace Platform
