// The page's own files, compiled in from page/.
#pragma once

#include <string_view>

namespace Platform::Browser {

extern const std::string_view IndexHtml;   // the page, served with its token
extern const std::string_view PageScript;  // its one script
extern const std::string_view BusyHtml;    // what a request beyond the sessions allowed gets

}  // namespace Platform::Browser
