# The processor's identification instruction.
#
# identificationAvailable: true when bit 21 of the flags register (ID) can be
# toggled, which is how a processor shows that it has CPUID.
# featureFlagsEdx: EDX of CPUID leaf 1, the standard feature flags. rbx is
# kept for the caller.

        .text
        .globl  identificationAvailable
        .def    identificationAvailable; .scl 2; .type 32; .endef
        .seh_proc identificationAvailable
identificationAvailable:
        subq    $8, %rsp
        .seh_stackalloc 8
        .seh_endprologue
        pushfq
        popq    %rax
        movq    %rax, %rcx
        xorq    $0x200000, %rax
        pushq   %rax
        popfq
        pushfq
        popq    %rax
        pushq   %rcx
        popfq
        xorq    %rcx, %rax
        shrq    $21, %rax
        andl    $1, %eax
        addq    $8, %rsp
        ret
        .seh_endproc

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
