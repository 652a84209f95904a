# The manual page, student-records.1 in the build folder, made from its
# Markdown, doc/student-records.1.md, by lowdown (Debian: lowdown) when it is
# built: the title, the section and the version come from here, the text and
# its list of exit statuses (tools/make-docs) from the Markdown alone. Only
# what needs the page (the Debian package, the Linux archive, the tests,
# `make install`) builds it, so the program builds without lowdown.
find_program(LOWDOWN lowdown)
set(manual_page ${CMAKE_BINARY_DIR}/student-records.1)
set(manual_page_source ${CMAKE_SOURCE_DIR}/doc/student-records.1.md)
if(LOWDOWN)
  # Typography as typed (no curly quotes, no dashes for hyphens); no heading
  # of the Markdown is taken as metadata.
  add_custom_command(OUTPUT ${manual_page}
    COMMAND ${LOWDOWN} -s -tman --out-no-smarty --parse-no-metadata -M title=STUDENT-RECORDS -M section=1
            -M "source=student-records ${PROJECT_VERSION}" -M "volume=User Commands" -o ${manual_page}
            ${manual_page_source}
    DEPENDS ${manual_page_source}
    COMMENT "Making the manual page from doc/student-records.1.md"
    VERBATIM)
else()
  add_custom_command(OUTPUT ${manual_page}
    COMMAND ${CMAKE_COMMAND} -E echo "The manual page needs lowdown (Debian: apt-get install lowdown)"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
add_custom_target(manual-page DEPENDS ${manual_page})
