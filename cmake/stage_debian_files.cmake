# Makes the files of the Debian package that the build does not make itself,
# in the folder STAGE (emptied first):
#   student-records                 the program, stripped
#   debug/.build-id/xx/yyyy.debug   its debug information, named by its build ID
#   student-records.1.gz            the manual page, and a link to it for the
#   student-records-addresses.1.gz  address script, which the page covers
#   changelog.Debian.gz
#   copyright                       the licence in Debian's machine-readable form
# Run with cmake -P and -D for: STAGE, PROGRAM, MANUAL_PAGE, CHANGELOG,
# LICENSE, OBJCOPY, STRIP, READELF.
#
# The stripped program keeps its build ID note: addr2line finds the debug
# file under /usr/lib/debug/.build-id/ by it, and so does the address script
# under the lib/debug/.build-id/ of the prefix the program lies in.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${error}")
  endif()
endfunction()

# gzip -n: no name and no time stamp in the header, so the same input
# gives the same bytes.
function(compress source target)
  execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${target} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${source} failed")
  endif()
endfunction()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})

execute_process(COMMAND ${READELF} -n ${PROGRAM} OUTPUT_VARIABLE notes RESULT_VARIABLE result)
string(REGEX MATCH "Build ID: ([0-9a-f]+)" found "${notes}")
if(NOT result EQUAL 0 OR NOT found)
  message(FATAL_ERROR "${PROGRAM} has no build ID: the address script could not find its debug information")
endif()
string(SUBSTRING ${CMAKE_MATCH_1} 0 2 idHead)
string(SUBSTRING ${CMAKE_MATCH_1} 2 -1 idTail)
file(MAKE_DIRECTORY ${STAGE}/debug/.build-id/${idHead})
run(${OBJCOPY} --only-keep-debug --compress-debug-sections ${PROGRAM} ${STAGE}/debug/.build-id/${idHead}/${idTail}.debug)
run(${STRIP} --remove-section=.comment --remove-section=.note -o ${STAGE}/student-records ${PROGRAM})

compress(${MANUAL_PAGE} ${STAGE}/student-records.1.gz)
file(CREATE_LINK student-records.1.gz ${STAGE}/student-records-addresses.1.gz SYMBOLIC)
compress(${CHANGELOG} ${STAGE}/changelog.Debian.gz)

# The licence text follows its copyright line. In a License paragraph every
# line is indented by one blank, and an empty line is " .".
file(READ ${LICENSE} licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n+(.+)$")
  message(FATAL_ERROR "${LICENSE}: no copyright line followed by the licence text")
endif()
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" text)
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
file(WRITE ${STAGE}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: student-records

Files: *
Copyright: ${holder}
License: Expat
 ${text}
")
