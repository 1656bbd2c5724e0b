# Checks that a seeded run ends on the same season hash every time and that
# another seed ends on another: run with -DDRIVER=... -DWORK=<a scratch folder>.
file(MAKE_DIRECTORY ${WORK})
set(script ${WORK}/seeded_desk.txt)
file(WRITE ${script} "frames 2\nclick 160 100\nwait 1\n")

function(season_hash seed out)
  execute_process(COMMAND ${DRIVER} --scene desk --size 320x200 --seed ${seed} --out ${WORK} ${script}
                  OUTPUT_VARIABLE printed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the run with --seed ${seed} exited with ${status}")
  endif()
  # The run's last line, and nothing else on it.
  if(NOT printed MATCHES "season hash: ([0-9a-f]+)\n$")
    message(FATAL_ERROR "the run with --seed ${seed} printed no season hash line:\n${printed}")
  endif()
  string(LENGTH "${CMAKE_MATCH_1}" digits)
  if(NOT digits EQUAL 16)
    message(FATAL_ERROR "the season hash ${CMAKE_MATCH_1} has ${digits} digits, not 16")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

season_hash(-7 first)
season_hash(-7 again)
season_hash(8 other)
if(NOT first STREQUAL again)
  message(FATAL_ERROR "seed -7 gave ${first}, then ${again}")
endif()
if(first STREQUAL other)
  message(FATAL_ERROR "seeds -7 and 8 both gave ${first}")
endif()
message(STATUS "seed -7 gives ${first} twice, seed 8 gives ${other}")
