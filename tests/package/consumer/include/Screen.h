// The consumer's own Screen.h, by a name the toolkit's platform also has a header of.
#pragma once

namespace Consumer {
constexpr bool OwnScreenHeader = true;
}
