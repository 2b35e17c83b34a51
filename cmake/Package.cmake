# The toolkit as a package inside this build: VRK::VRK for every unit at once, and
# find_package(VRK) answered by this build's own targets, for the examples built here and for
# a project that adds the toolkit with add_subdirectory or FetchContent. Both write the same
# VRK::MenuVRK as a program built against the installed package.
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/VRKComponents.cmake)

add_library(vrk_all INTERFACE)
list(TRANSFORM VRK_COMPONENTS PREPEND vrk_ OUTPUT_VARIABLE VRK_LIBRARY_TARGETS)
target_link_libraries(vrk_all INTERFACE ${VRK_LIBRARY_TARGETS})
set_target_properties(vrk_all PROPERTIES EXPORT_NAME VRK)
add_library(VRK::VRK ALIAS vrk_all)

# FetchContent(... OVERRIDE_FIND_PACKAGE) writes vrk-config.cmake, which includes
# vrk-extra.cmake; without it this build writes the same pair.
set(vrk_redirect ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR})
if(NOT EXISTS ${vrk_redirect}/vrk-config.cmake)
  file(WRITE ${vrk_redirect}/vrk-config.cmake
       "include(\"\${CMAKE_CURRENT_LIST_DIR}/vrk-extra.cmake\" OPTIONAL)\n")
  write_basic_package_version_file(${vrk_redirect}/vrk-config-version.cmake
                                   VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
endif()
file(WRITE ${vrk_redirect}/vrk-extra.cmake
     "include(\"${CMAKE_CURRENT_LIST_DIR}/VRKComponents.cmake\")\n")
