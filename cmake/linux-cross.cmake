# Cross build for Linux on another processor with Debian's cross compiler
# g++-<prefix> and its C library under /usr/<prefix>; the test programs run
# under QEMU user mode. Each processor's configure preset (CMakePresets.json)
# names the three:
#   STUDENT_RECORDS_TARGET_PROCESSOR  the processor, as the platform table names it
#   STUDENT_RECORDS_CROSS_PREFIX      the compiler's prefix (aarch64-linux-gnu)
#   STUDENT_RECORDS_QEMU              the emulator (qemu-aarch64-static); none
#                                     for i386, whose runner is the build's
#                                     own (cmake/i386-guest/)
foreach(variable STUDENT_RECORDS_TARGET_PROCESSOR STUDENT_RECORDS_CROSS_PREFIX)
  if(NOT ${variable})
    message(FATAL_ERROR "cmake/linux-cross.cmake needs ${variable} (a configure preset sets it)")
  endif()
endforeach()
# Compiler checks configure projects of their own: they get the three too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
     STUDENT_RECORDS_TARGET_PROCESSOR STUDENT_RECORDS_CROSS_PREFIX STUDENT_RECORDS_QEMU)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${STUDENT_RECORDS_TARGET_PROCESSOR})
set(cross_prefix ${STUDENT_RECORDS_CROSS_PREFIX})

set(CMAKE_C_COMPILER ${cross_prefix}-gcc)
set(CMAKE_CXX_COMPILER ${cross_prefix}-g++)
set(CMAKE_ASM_COMPILER ${cross_prefix}-gcc)

set(CMAKE_FIND_ROOT_PATH /usr/${cross_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs every test program through it, and the tests start the programs
# they check through it too; a dynamically linked program finds the target's
# C library under the prefix.
if(STUDENT_RECORDS_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STUDENT_RECORDS_QEMU} -L /usr/${cross_prefix})
endif()
