# s390x: frames linked by the back chain for the frame walk; the image at the
# linker's default base without PIE.
set(processor_compile_options -mbackchain)
set(processor_image_base 0x1000000)
