# What the build takes from the machine. Terminfo alone is required; every other library or
# tool only adds targets, and where it is missing they are left out with one line that names
# the Debian package bringing it.

# vrk_left_out(missing what packages...): says that `what` is left out for want of `missing`.
function(vrk_left_out missing what)
  list(JOIN ARGN " " packages)
  message(STATUS "VRK: ${missing} not found, so ${what} are left out "
                 "(Debian: apt-get install ${packages})")
endfunction()

# vrk_require(variable what package): a configure error naming the Debian package when a
# required header or library was not found.
function(vrk_require variable what package)
  if(NOT ${variable})
    message(FATAL_ERROR "VRK needs ${what}, which is not installed. On Debian: "
                        "apt-get install ${package}")
  endif()
endfunction()

# vrk_optional(NAME [PACKAGE name | HEADER file [LIBRARY name]] NAMED text FOR text
#              DEBIAN packages...)
# Sets VRK_HAVE_<NAME> when the CMake package, or the header and the library, are found (the
# header alone for a library the program loads when it needs it); otherwise says which targets
# (FOR) are left out and which Debian packages bring them. A package's imported targets
# (GTest::gtest, SDL2::SDL2) are then visible in this directory and below; a header and a
# library are kept as <NAME>_INCLUDE_DIR and <NAME>_LIBRARY.
function(vrk_optional name)
  cmake_parse_arguments(O "" "PACKAGE;HEADER;LIBRARY;NAMED;FOR" "DEBIAN" ${ARGN})
  if(O_PACKAGE)
    find_package(${O_PACKAGE} QUIET)
    set(found ${${O_PACKAGE}_FOUND})
  else()
    find_path(${name}_INCLUDE_DIR ${O_HEADER})
    set(found FALSE)
    if(${name}_INCLUDE_DIR)
      set(found TRUE)
    endif()
    if(O_LIBRARY)
      find_library(${name}_LIBRARY NAMES ${O_LIBRARY})
      if(NOT ${name}_LIBRARY)
        set(found FALSE)
      endif()
    endif()
  endif()
  if(NOT found)
    vrk_left_out("${O_NAMED}" "${O_FOR}" ${O_DEBIAN})
  endif()
  set(VRK_HAVE_${name} ${found} PARENT_SCOPE)
endfunction()
