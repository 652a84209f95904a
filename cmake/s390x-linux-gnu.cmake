# Cross build for Linux s390x with Debian's cross compiler
# (g++-s390x-linux-gnu, libc6-dev-s390x-cross); the test programs run under
# QEMU user mode (qemu-user-static).
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)

set(cross_prefix s390x-linux-gnu)
set(CMAKE_C_COMPILER ${cross_prefix}-gcc)
set(CMAKE_CXX_COMPILER ${cross_prefix}-g++)
set(CMAKE_ASM_COMPILER ${cross_prefix}-gcc)

set(CMAKE_FIND_ROOT_PATH /usr/${cross_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs every test program through it, and the tests start the programs
# they check through it too; a dynamically linked test program finds the
# target's C library under the prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x-static -L /usr/${cross_prefix})
