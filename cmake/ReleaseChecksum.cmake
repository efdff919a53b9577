# Run by cpack once it has written the release archive, before it copies the archive to
# the build folder: writes <archive>.sha256 there, one line "<hash>  <name>" as
# `sha256sum -c` reads it in the archive's folder.
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 "${archive}" hash)
  get_filename_component(name "${archive}" NAME)
  file(WRITE "${CPACK_OUTPUT_FILE_PREFIX}/${name}.sha256" "${hash}  ${name}\n")
endforeach()
