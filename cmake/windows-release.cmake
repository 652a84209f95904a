# What a Windows user gets beside student-records.exe: the linker map, and the
# release archive that holds both with the README and the user's documents
# in doc/, the licence and the example files (`make release`, and the test
# that checks it).

# The linker map, written beside the program (app/CMakeLists.txt).
set(windows_map_file ${CMAKE_BINARY_DIR}/student-records.map)

set(windows_archive_name student-records-${PROJECT_VERSION}-windows-x86_64)
set(windows_archive ${CMAKE_BINARY_DIR}/${windows_archive_name}.zip)
set(windows_archive_stage ${CMAKE_BINARY_DIR}/archive)
# Packed by cmake/pack-release-archive.sh, so that the same build gives the
# same bytes.
set(windows_example_files examples/students.txt examples/students.out examples/students.console)
add_custom_command(OUTPUT ${windows_archive}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${windows_archive_stage} ${windows_archive}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_archive_stage}/${windows_archive_name}/examples
          ${windows_archive_stage}/${windows_archive_name}/doc
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:student-records> ${windows_map_file} README.md LICENSE
          ${windows_archive_stage}/${windows_archive_name}
  COMMAND ${CMAKE_COMMAND} -E copy ${windows_example_files} ${windows_archive_stage}/${windows_archive_name}/examples
  COMMAND ${CMAKE_COMMAND} -E copy ${user_documents} ${windows_archive_stage}/${windows_archive_name}/doc
  COMMAND sh cmake/pack-release-archive.sh ${windows_archive} ${windows_archive_stage}/${windows_archive_name}
  DEPENDS student-records README.md LICENSE ${windows_example_files} ${user_documents} cmake/pack-release-archive.sh
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Packing ${windows_archive_name}.zip"
  VERBATIM)
add_custom_target(windows-archive DEPENDS ${windows_archive})
