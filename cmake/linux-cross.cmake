# What every Linux cross build shares, for the toolchain file of a processor
# that has set CMAKE_SYSTEM_PROCESSOR and cross_prefix (Debian's cross
# compiler g++-<cross_prefix> and its C library under /usr/<cross_prefix>).
set(CMAKE_SYSTEM_NAME Linux)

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
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR}-static -L /usr/${cross_prefix})
