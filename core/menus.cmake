# The place-list loader of the lunar-data and world-time launchers: part of
# velmar_core, kept in its own list (included by core/CMakeLists.txt).
target_sources(velmar_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/place_lists.h ${CMAKE_CURRENT_LIST_DIR}/place_lists.cpp
)
target_sources(velmar_core_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/place_lists_test.cpp
)
