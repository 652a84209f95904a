// resumeIntoStop: a faulting thread resumes here instead of at its fault, with
// every register as it was except the instruction pointer (and, after a stack
// overflow, the stack pointer). The filter has kept the faulting level in the
// newest deferred-stop slot. A callee saves its registers above the stack
// pointer it is called with, so a frame of its own goes below the faulting
// level's first (on the emergency stack, below its top). Nothing returns here.

        .text
        .globl  resumeIntoStop
        .type   resumeIntoStop, @function
        .p2align 3
resumeIntoStop:
        nill    %r15, 0xfff8
        aghi    %r15, -160
        lghi    %r0, 0
        stg     %r0, 0(%r15)            // a null back chain
        brasl   %r14, takeDeferredStop
        .short  0                       // an illegal instruction
        .size   resumeIntoStop, .-resumeIntoStop

        .section .note.GNU-stack,"",@progbits
