# Build helpers shared by every folder.

# Adds each listed folder that has a CMakeLists.txt.
function(velta_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Adds every direct child folder that has a CMakeLists.txt, in name order.
function(velta_add_child_directories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# velta_add_test(<name> SOURCES <files...> LIBS <targets...> [TIMEOUT <seconds>])
# A GoogleTest executable whose cases CTest runs one by one, headless, with a
# timeout only as a guard against hangs. Its main (tests/support) fails a test
# that ends the process before its end. The binary joins the build's list of
# test binaries (velta_write_test_list).
if(VELTA_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
function(velta_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock velta_test_main)
  # Cases are listed by name alone: a parameter's printed value is no name.
  gtest_discover_tests(${name}
    NO_PRETTY_TYPES NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "VELTA_HEADLESS=1")
  set_property(GLOBAL APPEND PROPERTY VELTA_TEST_BINARIES ${name})
endfunction()

# Writes test_binaries.txt in the build folder: the path of every test binary
# of this configuration, one a line, for scripts/run_test_binaries.sh. Written
# whole at each generation, so a removed or renamed test leaves no entry.
function(velta_write_test_list)
  get_property(tests GLOBAL PROPERTY VELTA_TEST_BINARIES)
  set(lines "")
  foreach(test ${tests})
    string(APPEND lines "$<TARGET_FILE:${test}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test_binaries.txt CONTENT "${lines}")
endfunction()

# velta_add_bench(<name> SOURCES <files...> LIBS <targets...>)
function(velta_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()


include(${CMAKE_CURRENT_LIST_DIR}/VeltaLayers.cmake)
