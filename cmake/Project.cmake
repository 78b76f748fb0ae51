# Shared helpers for the project's targets.

set(PROJECT_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

function(project_target target)
  target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
endfunction()

# GoogleTest from Debian's sources, built for the target.
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# project_test(name SOURCES ... LIBS ... [LOCALES zh_CN.UTF-8 C.UTF-8] [GUI])
# Adds a GoogleTest executable and one ctest entry per locale (code page).
# GUI tests take the display one at a time: focus and the pointer are shared.
function(project_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;LOCALES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  project_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock test_support)
  if(NOT T_LOCALES)
    set(T_LOCALES zh_CN.UTF-8)
  endif()
  foreach(loc IN LISTS T_LOCALES)
    if(loc STREQUAL "zh_CN.UTF-8")
      set(test_name ${name})
    else()
      string(REGEX REPLACE "[^A-Za-z0-9]" "_" suffix ${loc})
      set(test_name ${name}.${suffix})
    endif()
    add_test(NAME ${test_name} COMMAND ${name})
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "QUILL_LOCALE=${loc}" TIMEOUT 300)
    if(T_GUI)
      set_tests_properties(${test_name} PROPERTIES RESOURCE_LOCK display)
    endif()
  endforeach()
endfunction()
