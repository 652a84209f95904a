# riscv64: no compiler option (GCC 12 has none for a frame record in a leaf
# routine: platform/riscv64/frame_record.cpp); the image at the linker's
# default base without PIE.
set(processor_compile_options "")
set(processor_image_base 0x10000)
