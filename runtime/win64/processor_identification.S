# The processor's identification instruction, which every x86-64 processor has.
#
# featureFlagsEdx: EDX of CPUID leaf 1, the standard feature flags. rbx is
# kept for the caller.

        .text
        .globl  featureFlagsEdx
        .def    featureFlagsEdx; .scl 2; .type 32; .endef
        .seh_proc featureFlagsEdx
featureFlagsEdx:
        pushq   %rbx
        .seh_pushreg %rbx
        .seh_endprologue
        movl    $1, %eax
        xorl    %ecx, %ecx
        cpuid
        movl    %edx, %eax
        popq    %rbx
        ret
        .seh_endproc
