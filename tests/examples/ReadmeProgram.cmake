# The README's small program is examples/fruit/main.cpp, which CI builds against the installed
# package: fails when the two differ. Run with -DREADME=... -DPROGRAM=...
file(READ ${README} readme)
file(READ ${PROGRAM} program)
string(FIND "${readme}" "```cpp\n${program}```" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the README's program is not ${PROGRAM} as it stands")
endif()
