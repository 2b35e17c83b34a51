# cmake -DPREFIX=dir -P Uninstall.cmake, with DESTDIR in the environment as make install had it:
# removes what make install put under DESTDIR and the prefix, as its manifest lists it, then the
# manifest, then the toolkit's own directories and those the install made, each only when it is
# empty. Every path is taken literally (no pattern, no list), nothing is removed recursively,
# and nothing is removed that lies outside the prefix, through a link or otherwise.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED PREFIX OR PREFIX STREQUAL "")
  message(FATAL_ERROR "Uninstall: give the prefix, as in make uninstall PREFIX=/opt/vrk")
endif()
# The same folder as cmake --install writes into: DESTDIR put before the prefix as it is.
set(root "$ENV{DESTDIR}${PREFIX}")
if(NOT IS_ABSOLUTE "${root}")
  set(root "${CMAKE_CURRENT_BINARY_DIR}/${root}")
endif()
set(manifest "${root}/share/vrk/install_manifest.txt")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "Uninstall: ${manifest} not found, so nothing of the toolkit is known to "
                      "be installed under ${root}")
endif()
file(REAL_PATH "${root}" real_root)

# inside(path variable): whether path, with every link above it followed, lies under the prefix.
function(inside path variable)
  file(REAL_PATH "${path}" real)
  cmake_path(IS_PREFIX real_root "${real}" NORMALIZE result)
  set(${variable} ${result} PARENT_SCOPE)
endfunction()

# relative(line variable): the line as a path under the prefix, or empty for one the install
# never writes (absolute, or climbing out with ..), which is left alone.
function(relative line variable)
  set(${variable} "" PARENT_SCOPE)
  if(line STREQUAL "" OR IS_ABSOLUTE "${line}" OR line MATCHES "(^|/)\\.\\.(/|$)")
    message(WARNING "Uninstall: the manifest line \"${line}\" is not a path under the prefix; "
                    "left alone")
    return()
  endif()
  set(${variable} "${line}" PARENT_SCOPE)
endfunction()

if(IS_SYMLINK "${manifest}")
  message(FATAL_ERROR "Uninstall: ${manifest} is a link, not the list make install wrote")
endif()
inside("${manifest}" manifest_inside)
if(NOT manifest_inside)
  message(FATAL_ERROR "Uninstall: ${manifest} lies outside ${root} through a link; not read")
endif()

# The install writes one plain relative path a line; a line with a semicolon in it is taken as
# two, each checked as any other.
file(STRINGS "${manifest}" lines)

set(dirs share/vrk)
foreach(line IN LISTS lines)
  relative("${line}" file)
  if(file STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "/+$" "" file "${file}")
  if(line MATCHES "/$")
    # A directory the install made: removed below, once empty.
    list(APPEND dirs "${file}")
    continue()
  endif()
  # The toolkit's own directories above it (include/vrk/..., lib/cmake/VRK, lib/vrk-window,
  # share/doc/VRK) go when empty too; shared ones such as lib/ or share/man/ stay unless the
  # install made them.
  cmake_path(GET file PARENT_PATH parent)
  while(parent MATCHES "(^|/)[Vv][Rr][Kk](-[a-z]+)?(/|$)")
    list(APPEND dirs "${parent}")
    cmake_path(GET parent PARENT_PATH parent)
  endwhile()
  set(path "${root}/${file}")
  cmake_path(GET path PARENT_PATH folder)
  if(NOT IS_SYMLINK "${path}" AND (NOT EXISTS "${path}" OR IS_DIRECTORY "${path}"))
    continue()
  endif()
  inside("${folder}" ok)
  if(NOT ok)
    message(WARNING "Uninstall: ${path} lies outside ${root} through a link; left alone")
    continue()
  endif()
  message(STATUS "Removing: ${path}")
  file(REMOVE "${path}")
endforeach()
message(STATUS "Removing: ${manifest}")
file(REMOVE "${manifest}")

# Deepest first, each directory alone: rmdir removes one only when it is empty, and a link
# not at all. "." is the prefix itself, when the install made it.
list(REMOVE_DUPLICATES dirs)
list(SORT dirs ORDER DESCENDING)
foreach(dir IN LISTS dirs)
  set(path "${root}/${dir}")
  if(dir STREQUAL ".")
    set(path "${root}")
  endif()
  if(IS_SYMLINK "${path}" OR NOT IS_DIRECTORY "${path}")
    continue()
  endif()
  inside("${path}" ok)
  if(NOT ok)
    continue()
  endif()
  execute_process(COMMAND rmdir -- "${path}" RESULT_VARIABLE not_removed ERROR_QUIET)
  if(NOT not_removed)
    message(STATUS "Removing: ${path}/")
  endif()
endforeach()
