# The README's small program is examples/fruit/main.cpp, which CI builds against the installed
# package, and its CMakeLists.txt: fails when a file and the README's block of its language
# differ. Run with -DREADME=... -DPROGRAM=... [-DLANGUAGE=cmake] (cpp by default).
if(NOT LANGUAGE)
  set(LANGUAGE cpp)
endif()
file(READ ${README} readme)
file(READ ${PROGRAM} program)
string(FIND "${readme}" "```${LANGUAGE}\n${program}```" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the README's program is not ${PROGRAM} as it stands")
endif()
