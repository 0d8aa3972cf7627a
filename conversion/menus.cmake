# The menu windows' conversion lists (the units_*.cpp tables are globbed by
# CMakeLists.txt), custom conversions, and the unit list of Find. Included at the
# end of this folder's CMakeLists.txt.

target_sources(velmar_conversion PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/menu_unit_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/custom_conversions.h ${CMAKE_CURRENT_LIST_DIR}/custom_conversions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_entry_window.h ${CMAKE_CURRENT_LIST_DIR}/custom_entry_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/find_list.h ${CMAKE_CURRENT_LIST_DIR}/find_list.cpp
)
target_sources(velmar_conversion_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/menu_unit_tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_conversions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_entry_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/find_list_test.cpp
)

# FindDlg.sto is written from the unit tables when the program is built, into the
# folder of the program and its data files. The generator compiles the tables
# itself, so it needs nothing but the standard library.
add_executable(velmar_find_list_generator
  ${CMAKE_CURRENT_LIST_DIR}/find_list_generator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/find_list.cpp
  ${UNIT_TABLE_SOURCES})
target_include_directories(velmar_find_list_generator PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(velmar_find_list_generator PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(
  OUTPUT ${VELMAR_BIN_DIR}/FindDlg.sto
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMAR_BIN_DIR}
  COMMAND velmar_find_list_generator ${VELMAR_BIN_DIR}/FindDlg.sto
  DEPENDS velmar_find_list_generator
  COMMENT "Writing FindDlg.sto from the unit tables")
add_custom_target(velmar_find_list ALL DEPENDS ${VELMAR_BIN_DIR}/FindDlg.sto)
# The tests read the file the build wrote.
add_dependencies(velmar_conversion_test velmar_find_list)
