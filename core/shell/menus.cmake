# The menu windows "Miscellaneous I" and "Miscellaneous II", Find and Go to: parts
# of velmar_shell kept in their own list. core/shell/CMakeLists.txt includes this
# file after it has defined velmar_shell and velmar_shell_test.
target_sources(velmar_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/misc_select_buttons.h ${CMAKE_CURRENT_LIST_DIR}/misc_select_buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/misc_select_menu.h ${CMAKE_CURRENT_LIST_DIR}/misc_select_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/misc_select.h ${CMAKE_CURRENT_LIST_DIR}/misc_select.cpp
  ${CMAKE_CURRENT_LIST_DIR}/misc_select2.h ${CMAKE_CURRENT_LIST_DIR}/misc_select2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/misc_select_registration.h ${CMAKE_CURRENT_LIST_DIR}/misc_select_registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/find_dialog_search.h ${CMAKE_CURRENT_LIST_DIR}/find_dialog_search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/find_dialog_search_list.h ${CMAKE_CURRENT_LIST_DIR}/find_dialog_search_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/find_dialog_lookup.h ${CMAKE_CURRENT_LIST_DIR}/find_dialog_lookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/find_dialog.h ${CMAKE_CURRENT_LIST_DIR}/find_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goto_dialog_modules.h ${CMAKE_CURRENT_LIST_DIR}/goto_dialog_modules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goto_dialog.h ${CMAKE_CURRENT_LIST_DIR}/goto_dialog.cpp
)
# The menu windows own the conversion lists of ids 28 to 33 and open the
# Calculation window; Find and Go to open every category.
target_link_libraries(velmar_shell PUBLIC velmar_conversion)

target_sources(velmar_shell_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/misc_select_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/find_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goto_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_navigation_test.cpp
)
# Find reads FindDlg.sto, which the build writes from the unit tables.
add_dependencies(velmar velmar_find_list)
add_dependencies(velmar_shell_test velmar_find_list)
