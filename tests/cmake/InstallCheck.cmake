# Installs the build into a fresh prefix and runs the installed game headless from another folder:
# it must find its string tables in the prefix's share folder, not in the source tree.
# -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -DBINDIR=bin -DCONTENTDIR=share/plumwick
foreach(required BUILD_DIR WORK_DIR BINDIR CONTENTDIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "InstallCheck: ${required} is not set")
    endif()
endforeach()

set(prefix "${WORK_DIR}/prefix")
set(elsewhere "${WORK_DIR}/elsewhere")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${elsewhere}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "InstallCheck: the install failed (${result}):\n${output}")
endif()

set(tables "${prefix}/${CONTENTDIR}/localization")
foreach(expected "${prefix}/${BINDIR}/plumwick" "${tables}/GeneralStringTable/en.json"
                 "${prefix}/share/applications/plumwick.desktop"
                 "${prefix}/share/icons/hicolor/scalable/apps/plumwick.svg")
    if(NOT EXISTS "${expected}")
        message(FATAL_ERROR "InstallCheck: ${expected} was not installed")
    endif()
endforeach()
if(EXISTS "${tables}/TestStringTable")
    message(FATAL_ERROR "InstallCheck: the tests' string table was installed")
endif()

# A file only the installed tables hold: the game names it in a warning exactly when it reads them.
set(probe "${tables}/GeneralStringTable/zz-install-probe.json")
file(WRITE "${probe}" "{}")

execute_process(COMMAND "${prefix}/${BINDIR}/plumwick" --headless --seconds 3 --data-dir "${WORK_DIR}/data"
                WORKING_DIRECTORY "${elsewhere}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "InstallCheck: the installed game exited with ${result}:\n${output}")
endif()
# By its place under the prefix, however the build folder's path is spelled.
string(FIND "${output}" "${CONTENTDIR}/localization/GeneralStringTable/zz-install-probe.json" seen)
if(seen EQUAL -1)
    message(FATAL_ERROR "InstallCheck: the installed game did not read ${tables}:\n${output}")
endif()
string(FIND "${output}" "no string tables" missing)
if(NOT missing EQUAL -1)
    message(FATAL_ERROR "InstallCheck: the installed game found no string tables:\n${output}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "InstallCheck: the installed game runs from ${elsewhere} on ${tables}")
