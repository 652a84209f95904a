# A target with no platform layer, for the test that configuring refuses it:
# Windows on aarch64, with compilers that need not exist (the refusal comes
# before any compiler is looked for).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-w64-mingw32-g++)
set(CMAKE_ASM_COMPILER aarch64-w64-mingw32-gcc)
