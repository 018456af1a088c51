# The unit test programs, the same sources in every build. The picture defines the
# core's drawing operations that the core's recording double records, so one
# program holds one of them: unit_tests (tests/unit/) the core and the files with the
# recording double, picture_tests (tests/picture/) the picture itself on a recording
# canvas, driven by the real core where it needs play. The test_support objects are
# both programs' and take the gtest libraries given.
function(tarnwick_test_programs)
  set(tests ${CMAKE_SOURCE_DIR}/tests)
  set(drawing_double ${tests}/support/recording_drawing.cpp)
  set(picture_support ${tests}/support/recording_canvas.cpp ${tests}/support/art_pixels.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${tests}/support/*.cpp)
  list(REMOVE_ITEM support ${drawing_double} ${picture_support})
  add_library(test_support OBJECT ${support})
  target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(test_support PUBLIC tarnwick_core ${ARGN})

  file(GLOB unit CONFIGURE_DEPENDS ${tests}/unit/*.cpp)
  add_executable(unit_tests ${unit} ${drawing_double})
  target_link_libraries(unit_tests PRIVATE test_support)

  file(GLOB picture CONFIGURE_DEPENDS ${tests}/picture/*.cpp)
  add_executable(picture_tests ${picture} ${picture_support})
  target_link_libraries(picture_tests PRIVATE tarnwick_picture test_support)
endfunction()
