# Looks for the test-build tools' symbols in the built game library and program.
# -DEXPECTED=ON|OFF -DLIBRARY=<libgame.a> -DPROGRAM=<plumwick>
foreach(required EXPECTED LIBRARY PROGRAM)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "TestToolsLinkCheck: ${required} is not set")
    endif()
endforeach()

# Names of the tools' types as they appear in mangled symbols; one of them per tool kind.
set(tool_names "AddCoinButton|ResetCoinButton|SkipLevelTestButton|AutoLevelScreenshotTool|DebugConsoleOptions|KerboGdprTester")
# What the program holds with the option: the console and its coin actions.
set(console_names "DebugConsoleOptions")

file(STRINGS "${LIBRARY}" library_hits REGEX "${tool_names}" LIMIT_COUNT 1)
file(STRINGS "${PROGRAM}" program_hits REGEX "${console_names}" LIMIT_COUNT 1)

if(EXPECTED)
    foreach(name AddCoinButton ResetCoinButton CompleteLevelTestButton SkipLevelTestButton EditorUIForLevel
                 DebugLanguageSwitcherManager AutoLevelScreenshotTool DebugConsoleOptions KerboGdprTester)
        file(STRINGS "${LIBRARY}" hit REGEX "${name}" LIMIT_COUNT 1)
        if(NOT hit)
            message(FATAL_ERROR "TestToolsLinkCheck: ${name} is missing from ${LIBRARY}")
        endif()
    endforeach()
    if(NOT program_hits)
        message(FATAL_ERROR "TestToolsLinkCheck: the debug console is missing from ${PROGRAM}")
    endif()
else()
    if(library_hits)
        message(FATAL_ERROR "TestToolsLinkCheck: a test tool is in ${LIBRARY} without PLUMWICK_TEST_TOOLS")
    endif()
    if(program_hits)
        message(FATAL_ERROR "TestToolsLinkCheck: the debug console is in ${PROGRAM} without PLUMWICK_TEST_TOOLS")
    endif()
endif()
message(STATUS "TestToolsLinkCheck: test tools present = ${EXPECTED}, as expected")
