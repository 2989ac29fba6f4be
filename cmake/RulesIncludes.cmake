# Fails when a source of the rules includes a project header outside the rules and the small
# interfaces they are written against. Linking the rules tests alone catches calls; this catches
# the header-only reach (an inline service call, a type of the engine) that linking cannot see.
# Run as: cmake -DSOURCE_DIR=<repo> -P RulesIncludes.cmake
set(allowed
  "^state/" "^cards/"
  "^toolkit/(libGame|CPoint|CRect)\\.h$"
  "^platform/audio/SoundSink\\.h$"
  "^platform/core/(Math|Rng|UtcClock)\\.h$"
  "^platform/store/(PrefStore|MemoryStore)\\.h$")

file(GLOB rules_files "${SOURCE_DIR}/src/state/*" "${SOURCE_DIR}/src/cards/*"
  "${SOURCE_DIR}/src/toolkit/libGame.*" "${SOURCE_DIR}/src/toolkit/CPoint.*"
  "${SOURCE_DIR}/src/toolkit/CRect.*")
set(bad "")
foreach(f ${rules_files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    set(ok FALSE)
    foreach(pattern ${allowed})
      if(header MATCHES "${pattern}")
        set(ok TRUE)
      endif()
    endforeach()
    if(NOT ok)
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
      string(APPEND bad "  ${rel}: ${header}\n")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "The rules include headers from outside the rules:\n${bad}")
endif()
