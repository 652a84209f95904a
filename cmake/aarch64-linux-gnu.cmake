# Cross build for Linux aarch64 with Debian's cross compiler
# (g++-aarch64-linux-gnu, libc6-dev-arm64-cross); the test programs run under
# QEMU user mode (qemu-user-static).
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(cross_prefix aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
