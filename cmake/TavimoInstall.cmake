# The install layout. The programs and the modules they load live in one program folder,
# PREFIX/lib/<multiarch triplet>/tavimo (Debian's place for a package's private programs and
# libraries of one architecture; outside the linker's folders, so no ldconfig run is needed);
# the launcher PREFIX/bin/tavimo (packaging/) starts them there, in the learner's installation
# folder.
include_guard(GLOBAL)

if(CMAKE_LIBRARY_ARCHITECTURE)
  set(tavimo_default_destination lib/${CMAKE_LIBRARY_ARCHITECTURE}/tavimo)
else()
  set(tavimo_default_destination lib/tavimo)
endif()
set(TAVIMO_PROGRAM_DESTINATION ${tavimo_default_destination} CACHE STRING
  "The program folder below the install prefix: tavimo, tavimo-admin and the modules they load")

# tavimo_install_program_files([TARGETS target...] [FILES file...]): installs programs,
# libraries (a lazily loaded module is a MODULE library) and plain files into the program
# folder. They keep their names there; a module is found from the program's own folder. A SHARED library that a program links
# at build time also needs INSTALL_RPATH "$ORIGIN" on that program.
function(tavimo_install_program_files)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;FILES")
  if(arg_UNPARSED_ARGUMENTS OR NOT (arg_TARGETS OR arg_FILES))
    message(FATAL_ERROR "tavimo_install_program_files([TARGETS target...] [FILES file...])")
  endif()
  if(arg_TARGETS)
    install(TARGETS ${arg_TARGETS}
      RUNTIME DESTINATION ${TAVIMO_PROGRAM_DESTINATION}
      LIBRARY DESTINATION ${TAVIMO_PROGRAM_DESTINATION}
      COMPONENT programs)
  endif()
  if(arg_FILES)
    install(FILES ${arg_FILES} DESTINATION ${TAVIMO_PROGRAM_DESTINATION} COMPONENT programs)
  endif()
endfunction()
