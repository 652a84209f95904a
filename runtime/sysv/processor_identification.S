# The processor's identification instruction.
#
# identificationAvailable: true when bit 21 of the flags register (ID) can be
# toggled, which is how a processor shows that it has CPUID.
# featureFlagsEdx: EDX of CPUID leaf 1, the standard feature flags.

        .text
        .globl  identificationAvailable
        .type   identificationAvailable, @function
identificationAvailable:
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
        ret
        .size   identificationAvailable, .-identificationAvailable

        .globl  featureFlagsEdx
        .type   featureFlagsEdx, @function
featureFlagsEdx:
        pushq   %rbx
        movl    $1, %eax
        xorl    %ecx, %ecx
        cpuid
        movl    %edx, %eax
        popq    %rbx
        ret
        .size   featureFlagsEdx, .-featureFlagsEdx

        .section .note.GNU-stack,"",@progbits
