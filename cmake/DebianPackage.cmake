# The Debian package, made by CPack from the install rules, so whatever the
# project installs is packaged: `cpack -G DEB` in a build directory
# (scripts/package.sh does it).

# What the program needs beyond the libraries it links, and what it uses where
# present, from the lists the install script works with.
foreach(purpose run recommended)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/install-deps.sh --list ${purpose}
    OUTPUT_VARIABLE packages OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ", " ${purpose}_packages "${packages}")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${FOURIER_NAME})
set(CPACK_PACKAGE_CONTACT ${FOURIER_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${FOURIER_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${FOURIER_SUMMARY_EN})
set(CPACK_PACKAGE_DESCRIPTION ${FOURIER_DESCRIPTION_EN})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${run_packages})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${recommended_packages})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
