# Helpers shared by the CMake files of the project.

# tavimo_add_core_test(NAME SOURCES...): a GoogleTest program over core, each TEST registered with CTest.
function(tavimo_add_core_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tavimo_core tavimo_test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TAVIMO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# tavimo_add_gui_test(NAME SOURCES...): a Qt Test program on the offscreen platform. Each
# program has a home folder of its own, so the profile (window placement, recent files) that
# programs running side by side write never mixes.
function(tavimo_add_gui_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tavimo_gui_lib tavimo_test_support Qt6::Test)
  set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${name})
  file(MAKE_DIRECTORY ${home})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;HOME=${home};XDG_CONFIG_HOME=${home}/.config"
    TIMEOUT 300)
endfunction()
