# The Debian package: `make package` builds build/student-records_<version>-1_<arch>.deb
# with CPack, from the install component "deb" alone.
#
# The program goes in stripped, as Debian wants it; its debug information,
# which the address script needs to name the source lines of a report, goes in
# beside it as a detached file under /usr/lib/debug/.build-id/, where
# addr2line looks for it by the program's build ID. The code is the same
# byte for byte, so a report's addresses are those of the unstripped build.

set(DEBIAN_PACKAGE_RELEASE 1)
set(DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION}-${DEBIAN_PACKAGE_RELEASE})
set(STUDENT_RECORDS_DEBIAN_MAINTAINER "student-records maintainers <maintainers@student-records.example>"
    CACHE STRING "The maintainer named in the Debian package and its changelog")
set(DEBIAN_PACKAGE_MAINTAINER ${STUDENT_RECORDS_DEBIAN_MAINTAINER})
configure_file(packaging/debian/changelog.in changelog.Debian @ONLY)

# The packaged program is linked dynamically, as Debian wants it: the
# dynamic copy beside a static build's program, or the program itself where
# the build links it dynamically (a sanitizer build).
if(TARGET student-records-dynamic)
  set(debian_program student-records-dynamic)
else()
  set(debian_program student-records)
endif()

# The debug file is named by the program's build ID (most toolchains add one
# on their own).
target_link_options(${debian_program} PRIVATE -Wl,--build-id)

set(debian_stage ${CMAKE_BINARY_DIR}/deb-stage)
add_custom_command(
  OUTPUT ${debian_stage}/student-records
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${debian_stage} -DPROGRAM=$<TARGET_FILE:${debian_program}>
          -DMANUAL_PAGE=${CMAKE_BINARY_DIR}/student-records.1 -DCHANGELOG=${CMAKE_BINARY_DIR}/changelog.Debian
          -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE -DOBJCOPY=${CMAKE_OBJCOPY} -DSTRIP=${CMAKE_STRIP}
          -DREADELF=${CMAKE_READELF} -P ${CMAKE_SOURCE_DIR}/cmake/stage_debian_files.cmake
  DEPENDS ${debian_program} ${CMAKE_BINARY_DIR}/student-records.1 ${CMAKE_BINARY_DIR}/changelog.Debian
          ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/cmake/stage_debian_files.cmake
  COMMENT "Staging the Debian package's files"
  VERBATIM)
# Built by `make package` and `make release`, and before the tests that pack
# the package.
add_custom_target(debian-package-files DEPENDS ${debian_stage}/student-records)

set(doc share/doc/student-records)
install(PROGRAMS ${debian_stage}/student-records tools/student-records-addresses
        DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT deb EXCLUDE_FROM_ALL)
install(DIRECTORY ${debian_stage}/debug/ DESTINATION lib/debug COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${debian_stage}/student-records.1.gz ${debian_stage}/student-records-addresses.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES README.md ${debian_stage}/copyright ${debian_stage}/changelog.Debian.gz
        DESTINATION ${doc} COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${user_documents} DESTINATION ${doc}/doc COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES packaging/debian/lintian-overrides DESTINATION share/lintian/overrides RENAME student-records
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES examples/students.txt examples/students.out examples/students.console
        DESTINATION ${doc}/examples COMPONENT deb EXCLUDE_FROM_ALL)

# CPack builds the preinstall target before it installs, and that would build
# everything (tests, benchmarks): the package needs only what `make package`
# builds first (debian-package-files).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME student-records)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};deb;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DEBIAN_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DEBIAN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The program needs the C library alone (dpkg-shlibdeps finds which); the
# address script needs addr2line and readelf.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/debian_package_checks.cmake)
# A cross build's program needs the target's C library, which lies in the
# cross sysroot (libc6-arm64-cross, ...), not where dpkg-shlibdeps looks:
# cmake/debian_package_checks.cmake asks it with that folder and names the
# dependency as the target's Debian packages do. Only packing needs the
# sysroot: a cross build whose toolchain names none configures and builds,
# and packing it stops (cmake/debian_package_checks.cmake).
if(CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_STUDENT_RECORDS_CROSS_BUILD ON)
  if(CMAKE_FIND_ROOT_PATH)
    list(GET CMAKE_FIND_ROOT_PATH 0 cross_sysroot)
    set(CPACK_STUDENT_RECORDS_CROSS_LIBRARIES ${cross_sysroot}/lib)
  endif()
  set(CPACK_STUDENT_RECORDS_PROGRAM ${debian_stage}/student-records)
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS binutils)
# Debian's name of the processor (platform/targets.cmake).
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_architecture})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"keep student records ordered by last name and list them
student-records reads a text file of student records (last name, age and
grade point average), keeps them in a table ordered by last name, and after
every record lists the whole table on the console and in an output file.
.
A run-time error ends the program with an error number and a report of the
code addresses of its callers; student-records-addresses names the source
line of each address, from the debug information that comes with the
package.")
include(CPack)
