# Installation: the public headers under include/vrk (installed by vrk_public_headers), the
# libraries, the programs with their man pages, a CMake package
# (find_package(VRK 4.0 REQUIRED COMPONENTS MenuVRK IOVRK) gives VRK::FastVRK ... VRK::platform
# and VRK::VRK, and VRK::window with COMPONENTS window), pkg-config files vrk.pc and
# vrk-window.pc, and the licence.
set(VRK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VRK)

# A static platform library needs terminfo in every program: linked by the path found here in
# the build tree; installed, through an imported target that the package's config file finds
# again on the user's machine, and in vrk.pc's Libs. A shared one links it itself.
get_filename_component(VRK_TINFO_NAME ${TINFO_LIBRARY} NAME_WE)
string(REGEX REPLACE "^lib" "" VRK_TINFO_NAME ${VRK_TINFO_NAME})
get_target_property(vrk_platform_type vrk_platform TYPE)
if(vrk_platform_type STREQUAL "STATIC_LIBRARY")
  set(VRK_STATIC TRUE)
  get_target_property(vrk_platform_links vrk_platform INTERFACE_LINK_LIBRARIES)
  set(vrk_tinfo_link "$<BUILD_INTERFACE:${TINFO_LIBRARY}>$<INSTALL_INTERFACE:VRK::tinfo>")
  list(TRANSFORM vrk_platform_links REPLACE "^\\$<LINK_ONLY:${TINFO_LIBRARY}>$"
       "$<LINK_ONLY:${vrk_tinfo_link}>")
  set_target_properties(vrk_platform PROPERTIES INTERFACE_LINK_LIBRARIES "${vrk_platform_links}")
  set(VRK_PC_LIBS "-l${VRK_TINFO_NAME}")
  set(VRK_PC_LIBS_PRIVATE "")
else()
  set(VRK_STATIC FALSE)
  set(VRK_PC_LIBS "")
  set(VRK_PC_LIBS_PRIVATE "-l${VRK_TINFO_NAME}")
endif()

install(TARGETS ${VRK_LIBRARY_TARGETS} vrk_all EXPORT VRKTargets)
# What make install builds first: what is installed, not the tests and the benchmarks.
add_custom_target(vrk_installed)
add_dependencies(vrk_installed ${VRK_LIBRARY_TARGETS} vrk_all)

file(RELATIVE_PATH VRK_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" VRK_PC_TO_PREFIX ${VRK_PC_TO_PREFIX})

# The back ends this build has beyond the terminal, each a component of the package.
include(cmake/BackEnds.cmake)
if(TARGET vrk_window)
  vrk_install_back_end(window OBJECTS vrk_window LIBRARIES vrk_raster)
endif()
if(TARGET vrk_browser)
  vrk_install_back_end(browser OBJECTS vrk_browser LIBRARIES vrk_browser_protocol vrk_raster)
endif()
get_property(VRK_BACK_ENDS GLOBAL PROPERTY VRK_INSTALLED_BACK_ENDS)
install(EXPORT VRKTargets NAMESPACE VRK:: DESTINATION ${VRK_CMAKE_DIR})
configure_package_config_file(cmake/VRKConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/VRKConfig.cmake
                              INSTALL_DESTINATION ${VRK_CMAKE_DIR})
# A package has no field for its licence, so the version file says it in a comment.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VRKConfigVersion-check.cmake
                                 COMPATIBILITY SameMajorVersion)
file(READ ${CMAKE_CURRENT_BINARY_DIR}/VRKConfigVersion-check.cmake vrk_version_check)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/VRKConfigVersion.cmake
     "# VRK ${PROJECT_VERSION}, under the MIT licence (LICENSE in ${CMAKE_INSTALL_DOCDIR}).\n"
     "${vrk_version_check}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VRKConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/VRKConfigVersion.cmake cmake/VRKComponents.cmake
        DESTINATION ${VRK_CMAKE_DIR})

configure_file(cmake/vrk.pc.in ${CMAKE_CURRENT_BINARY_DIR}/vrk.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vrk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The programs this build has: vrkplay is left out without libpng, both with VRK_BUILD_TOOLS off.
foreach(program vrkdemo vrkplay)
  if(TARGET ${program})
    if(BUILD_SHARED_LIBS)
      set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
    endif()
    install(TARGETS ${program})
    add_dependencies(vrk_installed ${program})
    install(FILES docs/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# Last of all: what was installed, as paths under the prefix, kept in the prefix itself so that
# make uninstall removes exactly that, whatever was built or installed elsewhere since; then the
# directories the install made (InstallDirs.cmake), each with a slash at its end. Inside a
# consumer's project the consumer's own files are installed too, so the list is left to it.
if(PROJECT_IS_TOP_LEVEL)
  install(CODE [[
    set(vrk_prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    # The install's list joins its paths (without DESTDIR) with semicolons, and a prefix may hold
    # semicolons and brackets too: it is cut where a path under the prefix begins, never read as
    # a CMake list. Each piece then names one of the toolkit's files; one installed outside the
    # prefix (an absolute install directory) is not the manifest's to list.
    set(vrk_base "${CMAKE_INSTALL_PREFIX}")
    if(NOT IS_ABSOLUTE "${vrk_base}")
      set(vrk_base "${CMAKE_CURRENT_BINARY_DIR}/${vrk_base}")
    endif()
    string(REPLACE ";${vrk_base}/" "\n" vrk_files ";${CMAKE_INSTALL_MANIFEST_FILES}")
    string(REPLACE ";" "\n" vrk_files "${vrk_files}")
    string(REGEX MATCHALL "[^\n]+" vrk_files "${vrk_files}")
    set(vrk_installed "")
    foreach(vrk_file IN LISTS vrk_files)
      if(IS_ABSOLUTE "${vrk_file}")
        message(STATUS "Not listed for make uninstall, being outside the prefix: ${vrk_file}")
      else()
        string(APPEND vrk_installed "${vrk_file}\n")
      endif()
    endforeach()
    foreach(vrk_dir IN LISTS vrk_dirs_made)
      string(APPEND vrk_installed "${vrk_dir}/\n")
    endforeach()
    # Written beside the manifest and renamed over it: a link planted at its name is replaced,
    # never written through, and a folder of it that leads out of the prefix stops the install.
    set(vrk_manifest "${vrk_prefix}/share/vrk/install_manifest.txt")
    set(vrk_new "${vrk_prefix}/share/vrk/.install_manifest.txt.new")
    file(MAKE_DIRECTORY "${vrk_prefix}/share/vrk")
    file(REAL_PATH "${vrk_prefix}" vrk_real_prefix)
    file(REAL_PATH "${vrk_prefix}/share/vrk" vrk_real_dir)
    cmake_path(IS_PREFIX vrk_real_prefix "${vrk_real_dir}" NORMALIZE vrk_inside)
    if(NOT vrk_inside)
      message(FATAL_ERROR "${vrk_prefix}/share/vrk leads out of the prefix, to ${vrk_real_dir}: "
                          "the manifest is not written there")
    endif()
    message(STATUS "Installing: ${vrk_manifest}")
    file(REMOVE "${vrk_new}")
    file(WRITE "${vrk_new}" "${vrk_installed}")
    file(RENAME "${vrk_new}" "${vrk_manifest}")
  ]])
endif()
