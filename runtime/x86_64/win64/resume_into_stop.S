# resumeIntoStop: a faulting thread resumes here instead of at its fault, with
# every register as it was except the instruction pointer (and, after a stack
# overflow, the stack pointer). The filter has kept the faulting level in the
# newest deferred-stop slot. The stack it finds may have any alignment: the
# frame pointer keeps the way back for the unwind data. Nothing returns here.

        .text
        .globl  resumeIntoStop
        .def    resumeIntoStop; .scl 2; .type 32; .endef
        .seh_proc resumeIntoStop
resumeIntoStop:
        pushq   %rbp
        .seh_pushreg %rbp
        movq    %rsp, %rbp
        .seh_setframe %rbp, 0
        .seh_endprologue
        cld
        andq    $-16, %rsp
        subq    $32, %rsp
        call    takeDeferredStop
        ud2
        .seh_endproc
