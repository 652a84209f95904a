# The Linux release archive, student-records-<version>-linux-<processor>.tar.gz
# (`make release`, and the tests that check it): one
# folder holding the static image with its debug information (the address
# script beside it names the lines of a report), the manual page, the README
# with the user's documents in doc/, the licence and the example files. Packed
# by cmake/pack-release-archive.sh, so that the same build gives the same
# bytes.

set(linux_archive_name student-records-${PROJECT_VERSION}-linux-${processor})
set(linux_archive_folder ${CMAKE_BINARY_DIR}/linux-archive)
set(linux_archive ${linux_archive_folder}/${linux_archive_name}.tar.gz)
set(linux_archive_stage ${linux_archive_folder}/stage/${linux_archive_name})
set(linux_example_files examples/students.txt examples/students.out examples/students.console)
add_custom_command(OUTPUT ${linux_archive}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${linux_archive_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${linux_archive_stage}/examples ${linux_archive_stage}/doc
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:student-records> tools/student-records-addresses
          ${CMAKE_BINARY_DIR}/student-records.1 README.md LICENSE ${linux_archive_stage}
  COMMAND ${CMAKE_COMMAND} -E copy ${linux_example_files} ${linux_archive_stage}/examples
  COMMAND ${CMAKE_COMMAND} -E copy ${user_documents} ${linux_archive_stage}/doc
  COMMAND sh cmake/pack-release-archive.sh ${linux_archive} ${linux_archive_stage}
  DEPENDS student-records tools/student-records-addresses ${CMAKE_BINARY_DIR}/student-records.1 README.md LICENSE
          ${linux_example_files} ${user_documents} cmake/pack-release-archive.sh
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Packing ${linux_archive_name}.tar.gz"
  VERBATIM)
add_custom_target(linux-archive DEPENDS ${linux_archive})
