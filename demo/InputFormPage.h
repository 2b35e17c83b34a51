// The parts of the input-form demonstration page (main-menu pick 5).
#pragma once

#include <cstdint>
#include <string>

namespace Demo {

// The upper part: a frame, the title and six lines about the input-form unit.
void DrawFormIntro();
// The lower part: the inventory form's frame and labels, then its six fields, edited until
// End. The console's text colour is left at yellow.
void InventoryForm();
// The form's key hook: F1 opens a window of the editing keys until a key is pressed.
void HelpHook(unsigned char key, std::uint8_t fieldID, std::string& newValue);

}  // namespace Demo
