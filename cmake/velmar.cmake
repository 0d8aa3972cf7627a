# How every library, program and test executable of Velmar is declared.
#
# velmar_add_library(<name>
#     SOURCES <files...>           the library's sources and headers, listed one by one
#     [TESTS <files...>]           its tests: one GoogleTest executable <name>_test
#     [LIBS <targets...>]          what the library links (public)
#     [TEST_LIBS <targets...>]     what only the tests link
#     [TEST_DEPENDS <targets...>]  targets the tests need built first (data files, programs))
#
# velmar_add_program(<name> SOURCES <files...> [LIBS <targets...>])
#
# Every listed file must exist: a missing one stops the configuration with its
# name. Includes are written from the source root ("core/reports.h"), so the
# source root is the one include folder.

function(velmar_check_files)
  foreach(f ${ARGN})
    if(NOT IS_ABSOLUTE ${f})
      set(f ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endif()
    if(NOT EXISTS ${f})
      message(FATAL_ERROR "Listed source file is missing: ${f}")
    endif()
  endforeach()
endfunction()

function(velmar_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;TESTS;LIBS;TEST_LIBS;TEST_DEPENDS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velmar_add_library(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  velmar_check_files(${ARG_SOURCES} ${ARG_TESTS})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_TESTS)
    add_executable(${name}_test ${ARG_TESTS})
    target_link_libraries(${name}_test PRIVATE ${name} ${ARG_TEST_LIBS}
                          velmar_test_main GTest::gtest Qt6::Widgets Qt6::Test)
    if(ARG_TEST_DEPENDS)
      add_dependencies(${name}_test ${ARG_TEST_DEPENDS})
    endif()
    gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

function(velmar_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  velmar_check_files(${ARG_SOURCES})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
