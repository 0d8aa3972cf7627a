# The calculator dialog frame, shared by every calculator window.
target_sources(velmar_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calculator_frame.h ${CMAKE_CURRENT_LIST_DIR}/calculator_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculator_frame_report.h ${CMAKE_CURRENT_LIST_DIR}/calculator_frame_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculator_frame_pages.h ${CMAKE_CURRENT_LIST_DIR}/calculator_frame_pages.cpp
)
target_sources(velmar_core_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calculator_frame_testing.h
  ${CMAKE_CURRENT_LIST_DIR}/calculator_frame_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculator_frame_report_test.cpp
)
