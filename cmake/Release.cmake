# The release archive: `cmake --build --preset windows --target package` writes
# Tintara-<version>-win64.zip into the build folder, holding one folder Tintara/ with
# the stripped tintara.exe, LICENSE.txt and README.txt (the user guide as plain text),
# and beside it Tintara-<version>-win64.zip.sha256 for `sha256sum -c`.
#
# The archive is the same byte for byte whenever it is made from the same commit: every
# time stamp in it is the commit's (cmake/ReleaseTimes.cmake), its entries come in a
# fixed order and its folder has fixed permissions. The exe itself is linked without a
# time stamp (src/CMakeLists.txt).

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Both texts with Windows line ends, which every Notepad shows as lines.
set(tintara_license ${CMAKE_BINARY_DIR}/release/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${tintara_license} @ONLY NEWLINE_STYLE CRLF)
set(tintara_readme ${CMAKE_BINARY_DIR}/release/README.txt)
add_custom_command(
  OUTPUT ${tintara_readme}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/guidetext/guide_to_text.py
          ${PROJECT_SOURCE_DIR}/docs/USER-GUIDE.md ${tintara_readme} ${PROJECT_VERSION}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/USER-GUIDE.md
          ${PROJECT_SOURCE_DIR}/tools/guidetext/guide_to_text.py
  COMMENT "Writing the user guide as README.txt"
  VERBATIM)
add_custom_target(tintara_readme ALL DEPENDS ${tintara_readme})

# Installed as one component: cpack then adds the files in a fixed order, where the
# plain install would take them in the order the file system lists the staging folder.
install(TARGETS tintara RUNTIME DESTINATION Tintara COMPONENT tintara)
install(FILES ${tintara_license} ${tintara_readme} DESTINATION Tintara COMPONENT tintara)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tintara)
set(CPACK_PACKAGE_VENDOR "The Tintara team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Tintara-${PROJECT_VERSION}-win64)
# Where the checks find it (tests/release); CPack's own variables change on include.
set(TINTARA_RELEASE_ZIP ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
# The archive's only top folder is Tintara/, not one named after the archive.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tintara)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
# Owner and group 0 in the entries, where cpack knows the setting (CMake 4.3 and
# later); older ones write the building user's ids.
set(CPACK_ARCHIVE_UID 0)
set(CPACK_ARCHIVE_GID 0)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
# Read by cpack itself: the time stamps, the folders' permissions once the files are
# staged, the checksum file once the zip is written.
set(CPACK_TINTARA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/ReleaseTimes.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ReleaseStaging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ReleaseChecksum.cmake)
# Only the binary archive is a release; no source package.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
