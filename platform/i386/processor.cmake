# i386: of the x86 family (platform/x86/: the x87 and SSE control, the SSE
# probe, the prefetch check), with the 80-bit real in software (the x87
# implementation is x86-64's); a frame record in every routine, leaves
# included, for the frame walk; the image at the linker's default base
# without PIE.
set(processor_family x86)
set(processor_compile_options -mno-omit-leaf-frame-pointer)
set(processor_image_base 0x8048000)
