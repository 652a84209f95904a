# aarch64: a frame record in every routine, leaves included, for the frame
# walk; the image at the linker's default base without PIE.
set(processor_compile_options -mno-omit-leaf-frame-pointer)
set(processor_image_base 0x400000)
