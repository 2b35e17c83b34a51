// Pages still being built run nothing and leave the main menu as it is.
#include "Demo.h"

namespace Demo {

void ExplainPage() {}
void ScreenWritingPage() {}
void WindowPage() {}
void MenuPage() {}
void InputFormPage() {}
void DirectoryPage() {}
void DocumentationPage() {}
void SummaryPage() {}

}  // namespace Demo
