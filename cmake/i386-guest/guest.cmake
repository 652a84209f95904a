# Linux i386 built on another machine: its programs run through
# cmake/i386-guest/run.sh, directly where this machine's kernel runs 32-bit
# x86 code, in a QEMU guest where it does not (cmake/i386-guest/guest.sh).
# The build links the guest's init and server, which is also the probe, into
# i386-guest/ of the build folder, where the guest keeps its files.
set(i386_guest_folder ${CMAKE_BINARY_DIR}/i386-guest)
add_executable(i386-guest ${CMAKE_CURRENT_LIST_DIR}/guest.cpp)
# It is the guest's first process, before any library is there: static.
target_link_options(i386-guest PRIVATE -static)
set_target_properties(i386-guest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${i386_guest_folder})
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run.sh ${i386_guest_folder})
