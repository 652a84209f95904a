# What a Windows user gets beside student-records.exe: the linker map, and the
# release archive that holds both with the README and the user's documents
# in doc/, the licence and the example files (every Windows build makes it,
# for its test; `make release` takes it).

# The address of every function, so that a report's addresses can be placed
# by hand where no binutils are at hand.
set(windows_map_file $<TARGET_FILE_DIR:student-records>/student-records.map)
target_link_options(student-records PRIVATE "-Wl,-Map=${windows_map_file}")
# The linker names the toolchain's libraries and start-up files by the
# absolute paths of the build machine (the build's own files by paths relative
# to the build folder): the map keeps their file names alone, so that it is
# the same wherever the toolchain lies. Section names such as /DISCARD/ stay.
add_custom_command(TARGET student-records POST_BUILD
  COMMAND sed -E -i "s@(^|[ ])/[^ ()]*/([^ /()]+)@\\1\\2@g" ${windows_map_file}
  VERBATIM)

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
add_custom_target(windows-archive ALL DEPENDS ${windows_archive})
