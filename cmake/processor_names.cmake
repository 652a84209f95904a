# The names of each processor that has a layer: the one the platform table and
# the folders give it (platform/<processor>/), Debian's name of its
# architecture (the package's), and the names CMake reports it under
# (CMAKE_SYSTEM_PROCESSOR: the system's own, uname -m on Linux, which a 32-bit
# board or PC gives as armv7l or i686), the table's own among them.
#   processor_names(<processor> <Debian architecture> <CMake's names>...)
# Sets processor and debian_architecture for the processor CMake reports; a
# name without a row is kept as it is, and the platform table refuses it.
set(processor ${CMAKE_SYSTEM_PROCESSOR})
set(debian_architecture ${CMAKE_SYSTEM_PROCESSOR})
function(processor_names table_name debian_name)
  if(CMAKE_SYSTEM_PROCESSOR IN_LIST ARGN)
    set(processor ${table_name} PARENT_SCOPE)
    set(debian_architecture ${debian_name} PARENT_SCOPE)
  endif()
endfunction()

#               processor Debian    CMake's names
processor_names(x86_64    amd64     x86_64 AMD64 amd64)
processor_names(aarch64   arm64     aarch64 arm64 ARM64)
processor_names(riscv64   riscv64   riscv64)
processor_names(s390x     s390x     s390x)
processor_names(armhf     armhf     armhf armv7l armv7)
processor_names(i386      i386      i386 i686 i586)
