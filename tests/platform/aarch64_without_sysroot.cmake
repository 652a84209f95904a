# A cross toolchain file as a person writes one, naming the system, the
# processor and the compilers and no sysroot (no CMAKE_FIND_ROOT_PATH), for
# the test that such a build configures: only packing needs the sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_ASM_COMPILER aarch64-linux-gnu-gcc)
