# Cross build for Linux s390x with Debian's cross compiler
# (g++-s390x-linux-gnu, libc6-dev-s390x-cross); the test programs run under
# QEMU user mode (qemu-user-static).
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(cross_prefix s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
