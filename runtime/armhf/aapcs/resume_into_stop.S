// resumeIntoStop: a faulting thread resumes here instead of at its fault, with
// every register as it was except the instruction pointer (and, after a stack
// overflow, the stack pointer). The filter has kept the faulting level in the
// newest deferred-stop slot. Nothing returns here.

        .syntax unified
        .arm
        .text
        .globl  resumeIntoStop
        .type   resumeIntoStop, %function
        .p2align 2
resumeIntoStop:
        mov     r12, sp
        bic     r12, r12, #7
        mov     sp, r12
        bl      takeDeferredStop
        udf     #0
        .size   resumeIntoStop, .-resumeIntoStop

        .section .note.GNU-stack,"",%progbits
