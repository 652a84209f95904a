# Cross build for Linux riscv64 with Debian's cross compiler
# (g++-riscv64-linux-gnu, libc6-dev-riscv64-cross); the test programs run under
# QEMU user mode (qemu-user-static).
#   cmake -S . -B build-riscv64 -DCMAKE_TOOLCHAIN_FILE=cmake/riscv64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)

set(cross_prefix riscv64-linux-gnu)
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
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64-static -L /usr/${cross_prefix})
