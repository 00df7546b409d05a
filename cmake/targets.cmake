include(GoogleTest)

# A target that only holds precompiled headers, for others to reuse.
function(quorvel_precompile name)
  set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <vector> <fmt/core.h> ${ARGN})
  # The compiled headers differ from build to build, so ccache is told to hash this instead.
  get_target_property(headers ${name} PRECOMPILE_HEADERS)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${headers} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

quorvel_precompile(pch_standard)
quorvel_precompile(pch_tests <gtest/gtest.h> <gmock/gmock.h>)
# Tests are long and run once, so optimising them costs more than it saves.
target_compile_options(pch_tests PRIVATE -O0)
target_link_libraries(pch_tests PRIVATE GTest::gmock)

# An object library, so that the linker keeps components which only a template names. Its objects
# reach every program that links it, directly or not.
function(quorvel_objects name pch)
  add_library(${name} OBJECT)
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
  set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
  target_sources(${name} INTERFACE "$<${is_program}:$<TARGET_OBJECTS:${name}>>")
  target_precompile_headers(${name} REUSE_FROM ${pch})
endfunction()

# One layer of the client and the layers it may use.
function(quorvel_layer name)
  quorvel_objects(${name} pch_standard ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A program of one layer and the layers that it uses, and nothing else: it fails to link where the
# layer calls into a folder that it may not use, such as one above it.
function(quorvel_links_alone name)
  set(source ${PROJECT_BINARY_DIR}/links_alone.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "int main() {}\n")
  add_executable(${name}_links_alone ${source})
  target_link_libraries(${name}_links_alone PRIVATE ${name})
  set_target_properties(${name}_links_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                        ${PROJECT_BINARY_DIR}/links_alone)
endfunction()

# A test program and what it links. Folders add their files with target_sources. Every test runs in
# a process of its own.
function(quorvel_tests name)
  add_executable(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE fmt::fmt GTest::gmock_main ${ARGN})
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} REUSE_FROM pch_tests)
  add_dependencies(${name} assets)
  # Without that option g++ 12's leak checker can misjudge a library's thread storage and crash.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${name} TIMEOUT 300
                       ENVIRONMENT ASAN_OPTIONS=intercept_tls_get_addr=0)
endfunction()
