# armhf: ARM code (not Thumb-2, the compiler's default) with the APCS frame
# in every routine, leaves included: the frame pointer fp (r11) leads to
# the caller's frame and the return address at fixed places
# (platform/armhf/frame_record.cpp), where Thumb-2's frame pointer r7 lies
# at a place that depends on the routine. The image at the linker's
# default base without PIE.
set(processor_compile_options -marm -mapcs-frame)
set(processor_image_base 0x10000)
