# Colours, tray icon, hot buttons and the pop-up calculator's launch: parts of
# velmar_core kept in their own list (included by core/CMakeLists.txt).
target_sources(velmar_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/color_schemes.h ${CMAKE_CURRENT_LIST_DIR}/color_schemes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color_menu.h ${CMAKE_CURRENT_LIST_DIR}/color_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_colors.h ${CMAKE_CURRENT_LIST_DIR}/window_colors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tray_animation.h ${CMAKE_CURRENT_LIST_DIR}/tray_animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tray_menu.h ${CMAKE_CURRENT_LIST_DIR}/tray_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hot_buttons.h ${CMAKE_CURRENT_LIST_DIR}/hot_buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculator_launch.h ${CMAKE_CURRENT_LIST_DIR}/calculator_launch.cpp
)
target_sources(velmar_core_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/color_schemes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tray_animation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tray_menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hot_buttons_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculator_launch_test.cpp
)
