# The about boxes and the decimal-places dialog: parts of velmar_shell kept in
# their own list. core/shell/CMakeLists.txt includes this file after it has
# defined velmar_shell and velmar_shell_test.
target_sources(velmar_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/about_boxes.h ${CMAKE_CURRENT_LIST_DIR}/about_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decimal_places_dialog.h ${CMAKE_CURRENT_LIST_DIR}/decimal_places_dialog.cpp
)
target_sources(velmar_shell_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/about_boxes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decimal_places_dialog_test.cpp
)
