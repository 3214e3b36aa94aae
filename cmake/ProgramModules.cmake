# The program's modules: parts it loads on first use rather than at start,
# with the libraries only they need (sound: PulseAudio; pictures: Qt's SVG
# and print support).
#
# They are found relative to the program's own directory, by the same path
# installed as in the build tree (the program in window/, tests, tools and
# benchmarks one level deep too). They go under lib/<multiarch triplet> where
# the platform has one, as Debian keeps private libraries: no ldconfig run is
# due for them.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(FOURIER_MODULE_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/${FOURIER_NAME})
else()
  set(FOURIER_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/${FOURIER_NAME})
endif()
# FOURIER_MODULE_DIR: the modules' directory relative to the program's.
file(RELATIVE_PATH FOURIER_MODULE_DIR "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${FOURIER_MODULE_INSTALL_DIR}")
cmake_path(APPEND CMAKE_BINARY_DIR window "${FOURIER_MODULE_DIR}" OUTPUT_VARIABLE FOURIER_MODULE_BUILD_DIR)
cmake_path(NORMAL_PATH FOURIER_MODULE_BUILD_DIR)
cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${FOURIER_MODULE_BUILD_DIR}" NORMALIZE module_in_build_tree)
if(NOT module_in_build_tree)
  message(FATAL_ERROR "The modules would be built outside the build tree (${FOURIER_MODULE_BUILD_DIR}): "
    "the library directory must be reachable from a binary directory one level deep.")
endif()

# A module of the program: only its entry point is visible, and the code of
# the static libraries it links stays its own, so that nothing in it is
# mistaken for the program's copy of the same code.
function(fourier_add_module target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY "${FOURIER_MODULE_BUILD_DIR}")
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  install(TARGETS ${target} LIBRARY DESTINATION ${FOURIER_MODULE_INSTALL_DIR})
  # Part of the program, as its texts are (language/).
  set_property(GLOBAL APPEND PROPERTY FOURIER_MODULES ${target})
endfunction()
