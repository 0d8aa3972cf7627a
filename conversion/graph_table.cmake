# The conversion table and graph windows, part of velmar_conversion and its tests.
# Included at the end of this folder's CMakeLists.txt.

set(GRAPH_TABLE_SOURCES
  conversion_table.h conversion_table.cpp
  conversion_table_window.h conversion_table_window.cpp
  conversion_graph.h conversion_graph.cpp
  conversion_graph_copy.h conversion_graph_copy.cpp
  conversion_graph_window.h conversion_graph_window.cpp
  graph_options_window.h graph_options_window.cpp
  graph_print.h graph_print.cpp
  graph_print_window.h graph_print_window.cpp
)
set(GRAPH_TABLE_TESTS
  conversion_graph_test_support.h
  conversion_table_test.cpp
  conversion_table_window_test.cpp
  conversion_graph_test.cpp
  conversion_graph_window_test.cpp
  graph_print_test.cpp
)
list(TRANSFORM GRAPH_TABLE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM GRAPH_TABLE_TESTS PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
target_sources(velmar_conversion PRIVATE ${GRAPH_TABLE_SOURCES})
target_sources(velmar_conversion_test PRIVATE ${GRAPH_TABLE_TESTS})
