# The Debian packages that own the files the programs open at run time without
# linking them, found with dpkg-query, never named by hand:
#   QUORVELLA_RUNTIME_DEPENDS     go.exe cannot run without them
#   QUORVELLA_RUNTIME_RECOMMENDS  the windows look as designed with them

find_program(QUORVELLA_DPKG_QUERY dpkg-query REQUIRED)
find_program(QUORVELLA_FC_MATCH fc-match REQUIRED)
find_package(SWIPL 9 REQUIRED CONFIG)

function(quorvella_owner file out)
  execute_process(COMMAND ${QUORVELLA_DPKG_QUERY} --search ${file}
                  OUTPUT_VARIABLE found RESULT_VARIABLE status ERROR_VARIABLE error
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "No Debian package owns ${file}, which Quorvella opens at run time: ${error}")
  endif()
  # "package[:arch][, package...]: path"; the first owner will do.
  string(REGEX REPLACE "^([^:, ]+).*" "\\1" package "${found}")
  set(${out} ${package} PARENT_SCOPE)
endfunction()

# SWI-Prolog's home: two folders above the executable its config names.
cmake_path(GET SWIPL_EXECUTABLE PARENT_PATH swipl_home)
cmake_path(GET swipl_home PARENT_PATH swipl_home)
cmake_path(GET swipl_home PARENT_PATH swipl_home)

# Qt's own texts in Portuguese, which the program loads when present.
get_target_property(qtpaths Qt6::qtpaths LOCATION)
execute_process(COMMAND ${qtpaths} --query QT_INSTALL_TRANSLATIONS
                OUTPUT_VARIABLE qt_translations OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${QUORVELLA_FC_MATCH} --format=%{file} "Times New Roman"
                OUTPUT_VARIABLE times_file OUTPUT_STRIP_TRAILING_WHITESPACE)

set(required_files
  ${QUORVELLA_MORPHOLOGY_FST}   # go.exe: words the readings table does not hold
  ${swipl_home}/boot.prc)       # go.exe: the Prolog engine's boot state
set(recommended_files
  ${QUORVELLA_TAHOMA_FONT}      # the windows' face
  ${times_file}                 # the sentence fields' face, through fontconfig
  ${qt_translations}/qtbase_pt_BR.qm)  # Qt's dialogs (save, print) in Portuguese

foreach(kind DEPENDS RECOMMENDS)
  if(kind STREQUAL DEPENDS)
    set(files ${required_files})
  else()
    set(files ${recommended_files})
  endif()
  set(packages)
  foreach(file IN LISTS files)
    quorvella_owner(${file} package)
    list(APPEND packages ${package})
  endforeach()
  list(REMOVE_DUPLICATES packages)
  list(JOIN packages ", " text)
  set(QUORVELLA_RUNTIME_${kind} "${text}")
endforeach()
message(STATUS "Package dependencies beside the libraries: ${QUORVELLA_RUNTIME_DEPENDS}; "
               "recommended: ${QUORVELLA_RUNTIME_RECOMMENDS}")
