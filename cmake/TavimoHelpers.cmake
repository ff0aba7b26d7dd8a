# Helpers shared by the CMake files of the project.

# tavimo_add_core_test(NAME SOURCES...): a GoogleTest program over core, each TEST registered with CTest.
# Each variable is a property of its own: gtest_discover_tests would split one list at its ';'.
function(tavimo_add_core_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tavimo_core tavimo_test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TAVIMO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
      ENVIRONMENT_MODIFICATION "TAVIMO_MODULE_DIR=set:${TAVIMO_MODULE_OUTPUT_DIR}")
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
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;HOME=${home};XDG_CONFIG_HOME=${home}/.config;TAVIMO_MODULE_DIR=${TAVIMO_MODULE_OUTPUT_DIR}"
    TIMEOUT 300)
  tavimo_depends_on_modules(${name})
endfunction()

# tavimo_module_code(TARGET): a static library whose code also goes into a module: position
# independent, and without semantic interposition, so its calls are still inlined in the
# programs.
function(tavimo_module_code target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
endfunction()

# tavimo_add_module(NAME SOURCES...): a module that the programs load from their own folder when
# they first need it (platform/ModuleLoader.h), built as NAME.so beside tavimo-admin and copied
# beside tavimo. It exports its entry function only: the static libraries linked into it stay
# its own and never stand in for the program's. Tests find the modules through
# TAVIMO_MODULE_DIR.
set(TAVIMO_MODULE_OUTPUT_DIR ${PROJECT_BINARY_DIR}/tools)
function(tavimo_add_module name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
    ${TAVIMO_MODULE_OUTPUT_DIR} CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  if(TAVIMO_GUI)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gui
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${name}> ${PROJECT_BINARY_DIR}/gui/
      VERBATIM)
  endif()
  set_property(GLOBAL APPEND PROPERTY TAVIMO_MODULES ${name})
  tavimo_install_program_files(TARGETS ${name})
endfunction()

# tavimo_depends_on_modules(TARGET): building TARGET builds every module defined so far.
function(tavimo_depends_on_modules target)
  get_property(modules GLOBAL PROPERTY TAVIMO_MODULES)
  if(modules)
    add_dependencies(${target} ${modules})
  endif()
endfunction()

# tavimo_lean_program(TARGET): an optimised build of the program drops the functions and data it
# never uses and packs its relative relocations, so that a start maps, relocates and touches
# fewer pages of the program file.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" TAVIMO_HAVE_PACKED_RELOCS)
function(tavimo_lean_program target)
  target_link_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wl,--gc-sections>)
  if(TAVIMO_HAVE_PACKED_RELOCS)
    target_link_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wl,-z,pack-relative-relocs>)
  endif()
endfunction()
