# The targets that have a platform layer, and what the build takes of the
# layer for the one it is configured for: read before any compiler is looked
# for, so that a pair without a row stops at once, naming the pairs there are.
#
# A processor under the names CMake reports it by (CMAKE_SYSTEM_PROCESSOR:
# uname -m on Linux, which a 32-bit board or PC gives as armv7l or i686), the
# platform's name of it (its folder platform/<processor>/) and Debian's name
# of its architecture (the package's):
#   processor(<processor> <Debian architecture> <CMake's names>...)
# A system on a processor, with the calling convention of its hand-written
# assembly (runtime/<processor>/<convention>/) and the system's folders:
#   target(<system, CMake's name> <processor> <convention> <system folders>...)
# Adding a target is its folders, its lines here, its preset and its line in
# the processor's own file, platform/<processor>/processor.cmake.
set(processor ${CMAKE_SYSTEM_PROCESSOR})
set(debian_architecture ${CMAKE_SYSTEM_PROCESSOR})
function(processor platform_name debian_name)
  if(CMAKE_SYSTEM_PROCESSOR IN_LIST ARGN)
    set(processor ${platform_name} PARENT_SCOPE)
    set(debian_architecture ${debian_name} PARENT_SCOPE)
  endif()
endfunction()
set(known_targets "")
function(target system target_processor convention)
  list(APPEND known_targets "${system} on ${target_processor}")
  set(known_targets ${known_targets} PARENT_SCOPE)
  if(CMAKE_SYSTEM_NAME STREQUAL system AND processor STREQUAL target_processor)
    set(calling_convention ${convention} PARENT_SCOPE)
    set(platform_systems ${ARGN} PARENT_SCOPE)
  endif()
endfunction()

#         processor Debian    CMake's names
processor(x86_64    amd64     x86_64 AMD64 amd64)
processor(aarch64   arm64     aarch64 arm64 ARM64)
processor(riscv64   riscv64   riscv64)
processor(s390x     s390x     s390x)
processor(armhf     armhf     armhf armv7l armv7)
processor(i386      i386      i386 i686 i586)

#      system   processor convention system folders
target(Linux    x86_64    sysv       posix linux)
target(Linux    aarch64   aapcs64    posix linux)
target(Linux    riscv64   lp64d      posix linux)
target(Linux    s390x     elfabi     posix linux)
target(Linux    armhf     aapcs      posix linux)
target(Linux    i386      sysv       posix linux)
target(Windows  x86_64    win64      windows)
if(NOT calling_convention)
  list(JOIN known_targets ", " known_pairs)
  message(FATAL_ERROR "No platform layer for ${CMAKE_SYSTEM_NAME} on ${processor} "
                      "(the platform layer is built for ${known_pairs})")
endif()

# What the processor's file says of it: the family whose folder it shares
# with its kin (processor_family: x86 for the x86 processors), what the frame
# walk needs of the compiler (processor_compile_options), the fixed address
# the image is linked at without PIE (processor_image_base), and whether the
# 80-bit real on the x87 unit is built for it (processor_x87_extended).
include(${CMAKE_CURRENT_LIST_DIR}/${processor}/processor.cmake)

# The folders of the layer the build takes: each system folder, the
# processor's family and its own, and each <system folder>/<processor>/.
set(platform_folders ${platform_systems} ${processor_family} ${processor})
foreach(system_folder ${platform_systems})
  if(IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/${system_folder}/${processor})
    list(APPEND platform_folders ${system_folder}/${processor})
  endif()
endforeach()
list(JOIN platform_folders " " folder_names)
message(STATUS "Platform layer for ${CMAKE_SYSTEM_NAME} on ${processor}: ${folder_names}; "
               "calling convention ${calling_convention}")
