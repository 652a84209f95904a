# resumeIntoStop: a faulting thread resumes here instead of at its fault, with
# every register as it was except the instruction pointer (and, after a stack
# overflow, the stack pointer). rbp is still the frame that was active at the
# fault; it becomes the first frame of the report. Nothing returns here.

        .text
        .globl  resumeIntoStop
        .type   resumeIntoStop, @function
resumeIntoStop:
        cld
        andq    $-16, %rsp
        movq    %rbp, %rdi
        call    takeDeferredStop
        ud2
        .size   resumeIntoStop, .-resumeIntoStop

        .section .note.GNU-stack,"",@progbits
