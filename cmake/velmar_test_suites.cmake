# Included by CTest (a test include file of each test program's folder): asks
# the test program for its test list and registers one CTest test per
# GoogleTest suite, run as `<program> --gtest_filter=<Suite>.*`. A suite's tests
# share one process, so the cost of starting a program with its windows,
# fonts and style is paid once per suite instead of once per test.
#
# Expects VELMAR_SUITE_PROGRAM (the test program), VELMAR_SUITE_TIMEOUT (seconds
# a suite may take) and VELMAR_SUITE_ENVIRONMENT (the tests' environment).
if(NOT EXISTS "${VELMAR_SUITE_PROGRAM}")
  # Not built (yet): a test that says so, rather than none at all.
  add_test("${VELMAR_SUITE_NAME}_NOT_BUILT" "${VELMAR_SUITE_PROGRAM}")
  return()
endif()
execute_process(
  COMMAND "${VELMAR_SUITE_PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_QUIET
  RESULT_VARIABLE status
  TIMEOUT 120)
if(NOT status EQUAL 0)
  add_test("${VELMAR_SUITE_NAME}_LIST_FAILED" "${VELMAR_SUITE_PROGRAM}" --gtest_list_tests)
  return()
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite line stands at the start of the line and ends in a dot (a comment
  # may follow for typed suites); test lines are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}" "${VELMAR_SUITE_PROGRAM}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES
      ENVIRONMENT "${VELMAR_SUITE_ENVIRONMENT}"
      TIMEOUT "${VELMAR_SUITE_TIMEOUT}")
  endif()
endforeach()
