# Read by cpack before it writes the release archive: every time stamp in the zip is the
# time of the commit the archive is made from, so two builds of one commit give the same
# bytes. An explicit SOURCE_DATE_EPOCH wins; outside a git checkout a fixed date is used.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY "${CPACK_TINTARA_SOURCE_DIR}"
    OUTPUT_VARIABLE commit_time
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    RESULT_VARIABLE git_result)
  if(NOT git_result EQUAL 0 OR NOT commit_time MATCHES "^[0-9]+$")
    set(commit_time 1767225600) # 2026-01-01 00:00 UTC
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
endif()
# The zip's entries hold local times; in UTC they do not depend on where it is built.
set(ENV{TZ} UTC)
