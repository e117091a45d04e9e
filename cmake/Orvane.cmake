# Helpers every folder's CMakeLists.txt uses. Sources are the *.cpp of the
# folder itself (not of sub-folders, which are targets of their own).

# -Wno-restrict: GCC 12 reports a false -Wrestrict on "literal" + std::string at -O2 and above.
# -Wno-stringop-overflow -Wno-array-bounds (optimised builds): likewise false reports on the
# inlined copies of std::string appends and swaps, which grouped files inline
# more of.
set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ORV_WARNINGS -Wno-restrict $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow -Wno-array-bounds>)
endif()
if(ORV_WERROR)
  list(APPEND ORV_WARNINGS -Werror)
endif()

add_library(orv_options INTERFACE)
target_compile_options(orv_options INTERFACE ${ORV_WARNINGS})
target_include_directories(orv_options INTERFACE ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR})
# The vector maths' settings and the formatting library's belong to every
# file, not only to those that name them: the precompiled headers below hold
# both, and a file compiled with other settings could not use them.
target_compile_definitions(orv_options INTERFACE
  ORV_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  $<$<NOT:$<CONFIG:Release>>:ORV_DEVELOPMENT=1>
  GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(orv_options INTERFACE fmt::fmt)
# The JSON library's instantiations (platform/json), which the precompiled
# headers declare extern in every unit; the library itself compiles with
# these options too.
target_link_libraries(orv_options INTERFACE $<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,json_instances>>:json_instances>)
# With the sanitizers, our libraries compile at -O1 so the suite runs fast;
# the programs' own files (tests, benchmarks, mains) at -O0: they hold little
# of the running time, and optimising their many small functions would be
# most of the build's time.
#
# The undefined-behaviour checks leave out null, alignment and pointer
# overflow: a check and a static record at nearly every member access, which
# were a third of the build's compile time and most of each library's
# relocated data (paged in by every one of the suite's processes at start).
# The address checks still stop at any null or wild access with its stack; a
# misaligned access is no fault on the machines we run on.
if(ORV_SANITIZE)
  target_compile_options(orv_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
    -fno-sanitize=null,alignment,pointer-overflow
    $<IF:$<BOOL:$<TARGET_PROPERTY:ORV_PROGRAM_CODE>>,-O0,-O1>)
  target_link_options(orv_options INTERFACE -fsanitize=address,undefined)
endif()
if(ORV_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link its main.
  # clang also reports private fields and constants that only some builds use.
  target_compile_options(orv_options INTERFACE -fsanitize=fuzzer-no-link -Wno-unused-private-field -Wno-unused-const-variable)
endif()

# Debug builds make our libraries shared objects: each test program then
# carries only its own code, which keeps a sanitizer build a few gigabytes
# instead of one copy of every library per program, and links much faster.
# Release builds (the game, the benchmarks) stay one static program.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(ORV_SHARED_DEFAULT ON)
else()
  set(ORV_SHARED_DEFAULT OFF)
endif()
option(ORV_SHARED "Build our libraries as shared objects" ${ORV_SHARED_DEFAULT})
if(ORV_SHARED)
  set(ORV_LIBRARY_KIND SHARED)
else()
  set(ORV_LIBRARY_KIND STATIC)
endif()

# Compiles the target's files ORV_UNITY to a unit when that is set. Names
# private to a file (anonymous namespaces, statics) must then differ from
# those of the files beside it.
function(orv_group_sources target)
  if(ORV_UNITY GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORV_UNITY})
  endif()
endfunction()

# Precompiled headers: the standard library, JSON (with its instantiations
# declared extern, see platform/json), formatting and vector maths headers
# and our own most-included ones are parsed once per build
# instead of once per unit, and the test framework's for the tests. One host
# target precompiles them for each kind of code (library objects are
# position-independent when shared, programs are not; tests add the test
# framework), and every target of that kind reuses its result. A unit compiled
# with settings that the result does not match fails loudly (-Winvalid-pch is
# an error), never silently slower. GCC only: clang checks the command line's
# macros more strictly than per-target settings allow. Off by default under
# ccache, which caches no unit that uses a precompiled header unless told to
# be sloppy about it, and reuses more than a precompiled header would.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT ORV_FUZZ AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(ORV_PCH_DEFAULT ON)
else()
  set(ORV_PCH_DEFAULT OFF)
endif()
option(ORV_PCH "Precompile the most-included headers once for all targets" ${ORV_PCH_DEFAULT})

set(ORV_PCH_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdlib> <cstring> <filesystem> <fstream>
  <functional> <limits> <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <string_view> <thread>
  <tuple> <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h> <json/JsonInstances.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/geometric.hpp>
  <glm/gtc/quaternion.hpp>
  <log/Log.hpp> <engine/core/Object.hpp> <engine/core/World.hpp> <engine/data/Fields.hpp>)
set(ORV_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

if(ORV_PCH)
  set(pch_source ${CMAKE_BINARY_DIR}/orv_pch.cpp)
  file(CONFIGURE OUTPUT ${pch_source} CONTENT "// Hosts the precompiled headers of its target.\n")
  foreach(kind library program test)
    add_library(orv_pch_${kind} OBJECT ${pch_source})
    target_link_libraries(orv_pch_${kind} PRIVATE orv_options nlohmann_json::nlohmann_json glm::glm)
    target_precompile_headers(orv_pch_${kind} PRIVATE ${ORV_PCH_HEADERS})
  endforeach()
  set_target_properties(orv_pch_library PROPERTIES POSITION_INDEPENDENT_CODE ${ORV_SHARED})
  set_target_properties(orv_pch_program orv_pch_test PROPERTIES ORV_PROGRAM_CODE ON)
  target_link_libraries(orv_pch_test PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(orv_pch_test PRIVATE ${ORV_PCH_TEST_HEADERS})
endif()

# orv_compile_as(target kind) : the target's units start from the
# precompiled headers of its kind (library, program or test), and compile
# with the settings of that kind.
function(orv_compile_as target kind)
  if(NOT kind STREQUAL "library")
    set_target_properties(${target} PROPERTIES ORV_PROGRAM_CODE ON)
  endif()
  if(ORV_PCH)
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM orv_pch_${kind})
  endif()
endfunction()

# orv_library(NAME name [PROGRAM_CODE] [DEPS targets...]) : library of this
# folder. PROGRAM_CODE: support code of tests and benchmarks, a static
# library compiled as the programs that link it are (unoptimised in the test
# build, where optimising it would cost more than it saves).
function(orv_library)
  cmake_parse_arguments(A "PROGRAM_CODE" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs AND A_PROGRAM_CODE)
    add_library(${A_NAME} STATIC ${srcs})
    orv_group_sources(${A_NAME})
    orv_compile_as(${A_NAME} program)
    target_link_libraries(${A_NAME} PUBLIC orv_options ${A_DEPS})
  elseif(srcs)
    add_library(${A_NAME} ${ORV_LIBRARY_KIND} ${srcs})
    orv_group_sources(${A_NAME})
    orv_compile_as(${A_NAME} library)
    target_link_libraries(${A_NAME} PUBLIC orv_options ${A_DEPS})
    set_property(GLOBAL APPEND PROPERTY ORV_STATIC_LIBRARIES ${A_NAME})
  else()
    add_library(${A_NAME} INTERFACE)
    target_link_libraries(${A_NAME} INTERFACE orv_options ${A_DEPS})
  endif()
endfunction()

# orv_test(NAME name [DEPS targets...] [COST seconds]) : one GoogleTest program
# of this folder, its cases discovered by ctest so they run in parallel. COST,
# about what one case takes, starts programs of long cases first on a fresh
# clone (ctest has no timings of its own yet), so none of them is left to run
# alone at the end.
function(orv_test)
  cmake_parse_arguments(A "" "NAME;COST" "DEPS" ${ARGN})
  if(NOT A_COST)
    set(A_COST 0)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${A_NAME} ${srcs})
  orv_group_sources(${A_NAME})
  orv_compile_as(${A_NAME} test)
  set_property(GLOBAL APPEND PROPERTY ORV_EXECUTABLES ${A_NAME})
  target_link_libraries(${A_NAME} PRIVATE orv_options ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Cases are listed as each program is linked, beside the rest of the build,
  # rather than one program after another when the suite starts.
  gtest_discover_tests(${A_NAME} DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1" COST ${A_COST})
endfunction()

# orv_bench(NAME name [DEPS targets...]) : a Google Benchmark program, bench_<name>.
# It measures only in an optimised build, but every build compiles it, so
# that the test build keeps each benchmark building beside the code it
# measures.
function(orv_bench)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${A_NAME} ${srcs})
  orv_compile_as(bench_${A_NAME} program)
  set_property(GLOBAL APPEND PROPERTY ORV_EXECUTABLES bench_${A_NAME})
  target_link_libraries(bench_${A_NAME} PRIVATE orv_options ${A_DEPS} benchmark::benchmark)
endfunction()

# orv_fuzz(NAME name [DEPS targets...]) : the fuzz target of this folder, one
# LLVMFuzzerTestOneInput over outside input. With ORV_FUZZ (clang) it is
# fuzz_<name> on libFuzzer (`make fuzz`); otherwise replay_<name>, which runs
# the folder's corpus/ and reproducers/ through the same entry point as the
# test fuzz.<name>.
if(ORV_FUZZ)
  add_custom_target(fuzz_all)
else()
  # The replay's main, compiled once for all replay programs.
  add_library(orv_replay_main STATIC ${CMAKE_SOURCE_DIR}/fuzz/support/ReplayMain.cpp)
  orv_compile_as(orv_replay_main program)
  target_link_libraries(orv_replay_main PRIVATE orv_options)
endif()
function(orv_fuzz)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ORV_FUZZ)
    set(exe fuzz_${A_NAME})
    add_executable(${exe} EXCLUDE_FROM_ALL ${srcs})
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_all ${exe})
  else()
    set(exe replay_${A_NAME})
    add_executable(${exe} ${srcs})
    orv_compile_as(${exe} program)
    target_link_libraries(${exe} PRIVATE orv_replay_main)
    add_test(NAME fuzz.${A_NAME} COMMAND ${exe} ${CMAKE_CURRENT_SOURCE_DIR}/corpus ${CMAKE_CURRENT_SOURCE_DIR}/reproducers)
    set_tests_properties(fuzz.${A_NAME} PROPERTIES TIMEOUT 120
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
  endif()
  set_property(GLOBAL APPEND PROPERTY ORV_EXECUTABLES ${exe})
  target_link_libraries(${exe} PRIVATE orv_options ${A_DEPS})
endfunction()

# orv_program(NAME name [DEPS targets...]) : an application of this folder.
function(orv_program)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${A_NAME} ${srcs})
  orv_compile_as(${A_NAME} program)
  set_property(GLOBAL APPEND PROPERTY ORV_EXECUTABLES ${A_NAME})
  target_link_libraries(${A_NAME} PRIVATE orv_options ${A_DEPS})
endfunction()

# Our libraries register component and asset types by name from static
# initialisers that nothing else refers to; a plain static link would drop
# those objects. So every program links all of our libraries it depends on
# (directly or not) whole. Shared objects run their initialisers when loaded,
# so they only must not be dropped as unneeded. Called once, after every
# folder is added.
function(orv_link_whole_archives)
  get_property(ours GLOBAL PROPERTY ORV_STATIC_LIBRARIES)
  get_property(exes GLOBAL PROPERTY ORV_EXECUTABLES)
  if(ORV_SHARED)
    foreach(exe ${exes})
      target_link_options(${exe} PRIVATE "LINKER:--no-as-needed")
    endforeach()
    return()
  endif()
  foreach(exe ${exes})
    get_target_property(todo ${exe} LINK_LIBRARIES)
    set(seen)
    while(todo)
      list(POP_FRONT todo t)
      if(NOT t IN_LIST ours OR t IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${t})
      get_target_property(more ${t} LINK_LIBRARIES)
      if(more)
        list(APPEND todo ${more})
      endif()
    endwhile()
    if(seen)
      set(files)
      foreach(l ${seen})
        list(APPEND files $<TARGET_FILE:${l}>)
      endforeach()
      target_link_options(${exe} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
    endif()
  endforeach()
endfunction()
