# Shared build rules: warnings as errors on our own code, optional sanitizers, and one library
# target per layer made from the sources under its folder.

add_library(plumwick_options INTERFACE)
target_compile_options(plumwick_options INTERFACE -Wall -Wextra -Werror)
target_include_directories(plumwick_options INTERFACE ${PROJECT_SOURCE_DIR})
if(PLUMWICK_TEST_TOOLS)
    target_compile_definitions(plumwick_options INTERFACE PLUMWICK_TEST_TOOLS=1)
endif()
if(PLUMWICK_SANITIZE)
    target_compile_options(plumwick_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=undefined)
    target_link_options(plumwick_options INTERFACE -fsanitize=address,undefined)
    # GCC 12's flow analysis under the sanitizers reports std::regex and std::function internals as
    # maybe-uninitialized; the normal build keeps the warning.
    target_compile_options(plumwick_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    # Clang 14's indirect-call check cannot emit coroutine frames ("Cannot represent a difference
    # across sections"); every other undefined-behaviour check stays on.
    target_compile_options(plumwick_options INTERFACE $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
endif()
if(PLUMWICK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "PLUMWICK_FUZZ needs clang: libFuzzer is part of its runtime")
    endif()
    # The layers get the coverage hooks only; the fuzz programs link libFuzzer's main. The
    # indirect-call check stays off for the reason given above.
    target_compile_options(plumwick_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                      -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                                                      -fno-sanitize=function)
    target_link_options(plumwick_options INTERFACE -fsanitize=address,undefined)
endif()

# Precompiled headers: the standard and third-party headers that nearly every file parses (JSON,
# GLM, Box2D, and GoogleTest in the tests) are compiled once per build instead of once per file.
# They hold no header of ours, so a layer still sees only what it includes of the layers below;
# -DPLUMWICK_PRECOMPILED_HEADERS=OFF builds without them, which shows a file that forgot an include.
option(PLUMWICK_PRECOMPILED_HEADERS "Precompile the heavy standard and third-party headers" ON)
set(PLUMWICK_PCH_HEADERS
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <condition_variable> <coroutine> <cstdint>
    <deque> <exception> <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional> <random>
    <set> <span> <sstream> <stdexcept> <string> <string_view> <thread> <tuple> <unordered_map>
    <unordered_set> <utility> <variant> <vector>
    <box2d/box2d.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
if(PLUMWICK_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without the header's time stamp in it, a cached compile that used it can be reused.
    target_compile_options(plumwick_options INTERFACE "SHELL:-Xclang -fno-pch-timestamp")
endif()

# plumwick_precompile_headers(target [HEADERS ...] [REUSE_FROM other]) gives the target the shared
# headers plus HEADERS, or the precompiled header of another target built with the same flags.
function(plumwick_precompile_headers target)
    cmake_parse_arguments(ARG "" "REUSE_FROM" "HEADERS" ${ARGN})
    if(NOT PLUMWICK_PRECOMPILED_HEADERS)
        return()
    endif()
    if(ARG_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${PLUMWICK_PCH_HEADERS} ${ARG_HEADERS})
    endif()
endfunction()

# Sources of a layer: every .cpp below its folder except tests (files ending in Test.cpp, which
# stand beside the code they test only for levels) and the standalone tools under tools/.
function(plumwick_layer_sources out dir)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER all EXCLUDE REGEX "Test\\.cpp$")
    list(FILTER all EXCLUDE REGEX "/tools/")
    set(${out} ${all} PARENT_SCOPE)
endfunction()

# plumwick_layer(name DEPENDS ...) builds the layer library from its folder's sources; a layer with
# no sources yet is an interface target so the layering already holds.
function(plumwick_layer name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    plumwick_layer_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC plumwick_options ${ARG_DEPENDS})
        # Every layer above the engine is built with the engine's flags, so one header serves all.
        if(name STREQUAL "engine")
            plumwick_precompile_headers(${name})
        else()
            plumwick_precompile_headers(${name} REUSE_FROM engine)
        endif()
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE plumwick_options ${ARG_DEPENDS})
    endif()
endfunction()
