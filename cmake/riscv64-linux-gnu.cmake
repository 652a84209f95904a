# Cross build for Linux riscv64 with Debian's cross compiler
# (g++-riscv64-linux-gnu, libc6-dev-riscv64-cross); the test programs run under
# QEMU user mode (qemu-user-static).
#   cmake -S . -B build-riscv64 -DCMAKE_TOOLCHAIN_FILE=cmake/riscv64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(cross_prefix riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
