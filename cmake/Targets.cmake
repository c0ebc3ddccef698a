# How a folder becomes a target.

# One precompiled header of standard and header-only libraries serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
set(precompiled_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h>)
function(gristmoor_precompile name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${precompiled_headers} ${ARGN})
endfunction()
gristmoor_precompile(precompiled)
gristmoor_precompile(precompiled_json <nlohmann/json.hpp>)
gristmoor_precompile(precompiled_tests <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gtest)

# Gives a target every source below `folder`.
function(gristmoor_sources target folder)
    cmake_parse_arguments(arg "" "PRECOMPILED" "EXCEPT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(name IN LISTS arg_EXCEPT)
        list(REMOVE_ITEM sources ${folder}/${name})
    endforeach()
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/Precompiled.cpp)
    endif()
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# gristmoor_library(<target> <path> [USES <target>...] [WRAPS <library>...] [EXCEPT <file>...]
#                   [PRECOMPILED <target>])
#
# Builds the folder <path>, given from the calling list's folder. Its headers are published under that
# same path through a link in the build tree, so only a target that USES it can include them.
function(gristmoor_library target path)
    cmake_parse_arguments(arg "" "PRECOMPILED" "USES;WRAPS;EXCEPT" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${path})
    get_filename_component(folder ${folder} ABSOLUTE)
    string(REPLACE "../" "" path ${path})
    set(include_root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(link_folder ${include_root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${link_folder})
    file(CREATE_LINK ${folder} ${include_root}/${path} SYMBOLIC)

    add_library(${target} STATIC)
    gristmoor_sources(${target} ${folder} EXCEPT ${arg_EXCEPT} PRECOMPILED ${arg_PRECOMPILED})
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_WRAPS})
endfunction()

# gristmoor_program(<target> <main source> <library>...)
function(gristmoor_program target main)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
