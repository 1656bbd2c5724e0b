# Includes run one way between the game's libraries: the rules know only the
# standard library, the stores only the rules, the platform layer and the
# update checker no game, and the garage's overlay never the garage's world.
#   cmake -DROOT=<source tree> -P cmake/IncludeDirection.cmake
# Fails, naming every file and line, when a source includes a folder its
# library may not see.
if(NOT ROOT)
  message(FATAL_ERROR "IncludeDirection: pass -DROOT=<source tree>")
endif()

# folder | the include prefixes it may not use (a regular expression)
set(rules
    "src/model|(store|engine|updates|desk|garage|app)/|SDL"
    "src/store|(engine|updates|desk|garage|app)/|SDL"
    "src/engine|(model|store|updates|desk|garage|app)/"
    "src/updates|(model|store|engine|desk|garage|app)/|SDL"
    "src/garage/hud|garage/world/")

set(found 0)
foreach(rule ${rules})
  string(FIND "${rule}" "|" bar)
  string(SUBSTRING "${rule}" 0 ${bar} folder)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${rule}" ${after} -1 refused)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" target "${line}")
      if(target MATCHES "^(${refused})")
        file(RELATIVE_PATH shown ${ROOT} ${source})
        message("${shown}: ${folder} may not include ${target}")
        math(EXPR found "${found} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(found GREATER 0)
  message(FATAL_ERROR "${found} include(s) against the direction between the libraries")
endif()
message("Includes run one way: no include against the direction between the libraries")
