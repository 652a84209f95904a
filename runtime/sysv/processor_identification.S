# The processor's identification instruction, which every x86-64 processor has.
#
# featureFlagsEdx: EDX of CPUID leaf 1, the standard feature flags.

        .text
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
