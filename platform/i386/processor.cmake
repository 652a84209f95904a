# i386: of the x86 family (platform/x86/: the x87 and SSE control, the SSE
# probe, the prefetch check); a frame record in every routine, leaves
# included, for the frame walk; the image at the linker's default base
# without PIE.
set(processor_family x86)
set(processor_compile_options -mno-omit-leaf-frame-pointer)
set(processor_image_base 0x8048000)
# The 80-bit real on the x87 unit (extended/x87/, textio/x87/), x86-64's
# implementation, is built here and is the program's unless
# STUDENT_RECORDS_SOFTWARE_EXTENDED asks otherwise.
set(processor_x87_extended ON)
