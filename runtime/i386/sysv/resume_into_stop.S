# resumeIntoStop: a faulting thread resumes here instead of at its fault, with
# every register as it was except the instruction pointer (and, after a stack
# overflow, the stack pointer). The filter has kept the faulting level in the
# newest deferred-stop slot. Nothing returns here.

        .text
        .globl  resumeIntoStop
        .type   resumeIntoStop, @function
resumeIntoStop:
        cld
        andl    $-16, %esp
        call    takeDeferredStop
        ud2
        .size   resumeIntoStop, .-resumeIntoStop

        .section .note.GNU-stack,"",@progbits
