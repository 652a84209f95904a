// resumeIntoStop: a faulting thread resumes here instead of at its fault, with
// every register as it was except the instruction pointer (and, after a stack
// overflow, the stack pointer). The filter has kept the faulting level in the
// newest deferred-stop slot. Nothing returns here.

        .text
        .globl  resumeIntoStop
        .type   resumeIntoStop, %function
        .p2align 2
resumeIntoStop:
        mov     x9, sp
        and     x9, x9, #-16
        mov     sp, x9
        bl      takeDeferredStop
        brk     #1
        .size   resumeIntoStop, .-resumeIntoStop

        .section .note.GNU-stack,"",%progbits
