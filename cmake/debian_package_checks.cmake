# Read by CPack before it makes the Debian package. Without dpkg-shlibdeps
# CPack would leave the Depends field out and still succeed: stop instead.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_SHLIBDEPS)
  message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps (Debian: dpkg-dev) to name its dependencies")
endif()

# A cross build: dpkg-shlibdeps on the staged program with the cross sysroot's
# libraries. Their shlibs and symbols name the target's package with its
# architecture (libc6:arm64 (>= 2.36)) or the cross package itself
# (libgcc-s1-arm64-cross (>= 3.0)); the package, made for that architecture,
# names the target's package plainly (libc6, libgcc-s1).
if(CPACK_STUDENT_RECORDS_CROSS_BUILD AND NOT CPACK_STUDENT_RECORDS_CROSS_LIBRARIES)
  message(FATAL_ERROR "The Debian package of a cross build needs the cross sysroot in CMAKE_FIND_ROOT_PATH")
endif()
if(CPACK_STUDENT_RECORDS_CROSS_LIBRARIES)
  set(work ${CPACK_PACKAGE_DIRECTORY}/cross-shlibdeps)
  file(REMOVE_RECURSE ${work})
  file(WRITE ${work}/debian/control
       "Source: student-records\n\nPackage: student-records\nArchitecture: ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}\n")
  execute_process(COMMAND ${DPKG_SHLIBDEPS} -l${CPACK_STUDENT_RECORDS_CROSS_LIBRARIES} -O ${CPACK_STUDENT_RECORDS_PROGRAM}
                  WORKING_DIRECTORY ${work} RESULT_VARIABLE result OUTPUT_VARIABLE found ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT found MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependency for ${CPACK_STUDENT_RECORDS_PROGRAM}: ${errors}")
  endif()
  string(REGEX REPLACE "(:[a-z0-9]+|-[a-z0-9]+-cross)( |,|$)" "\\2" CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
endif()
