// Pages still being built run nothing and leave the main menu as it is.
#include "Demo.h"

namespace Demo {

void DirectoryPage() {}

}  // namespace Demo
