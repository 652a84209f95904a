# Read by CPack before it makes the Debian package. Without dpkg-shlibdeps
# CPack would leave the Depends field out and still succeed: stop instead.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_SHLIBDEPS)
  message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps (Debian: dpkg-dev) to name its dependencies")
endif()
