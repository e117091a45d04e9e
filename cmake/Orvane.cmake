# Helpers every folder's CMakeLists.txt uses. Sources are the *.cpp of the
# folder itself (not of sub-folders, which are targets of their own).

# -Wno-restrict: GCC 12 reports a false -Wrestrict on "literal" + std::string at -O2 and above.
set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ORV_WARNINGS -Wno-restrict)
endif()
if(ORV_WERROR)
  list(APPEND ORV_WARNINGS -Werror)
endif()

add_library(orv_options INTERFACE)
target_compile_options(orv_options INTERFACE ${ORV_WARNINGS})
target_include_directories(orv_options INTERFACE ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR})
target_compile_definitions(orv_options INTERFACE
  ORV_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  $<$<NOT:$<CONFIG:Release>>:ORV_DEVELOPMENT=1>)
if(ORV_SANITIZE)
  target_compile_options(orv_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1)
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

# orv_library(NAME name [DEPS targets...]) : library of this folder.
function(orv_library)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${A_NAME} ${ORV_LIBRARY_KIND} ${srcs})
    orv_group_sources(${A_NAME})
    target_link_libraries(${A_NAME} PUBLIC orv_options ${A_DEPS})
    set_property(GLOBAL APPEND PROPERTY ORV_STATIC_LIBRARIES ${A_NAME})
  else()
    add_library(${A_NAME} INTERFACE)
    target_link_libraries(${A_NAME} INTERFACE orv_options ${A_DEPS})
  endif()
endfunction()

# orv_test(NAME name [DEPS targets...]) : one GoogleTest program of this folder,
# its cases discovered by ctest so they run in parallel.
function(orv_test)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${A_NAME} ${srcs})
  orv_group_sources(${A_NAME})
  set_property(GLOBAL APPEND PROPERTY ORV_EXECUTABLES ${A_NAME})
  target_link_libraries(${A_NAME} PRIVATE orv_options ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${A_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# orv_bench(NAME name [DEPS targets...]) : a Google Benchmark program, bench_<name>.
function(orv_bench)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${A_NAME} ${srcs})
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
    add_executable(${exe} ${srcs} ${CMAKE_SOURCE_DIR}/fuzz/support/ReplayMain.cpp)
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
