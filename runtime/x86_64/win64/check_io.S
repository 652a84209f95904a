# checkIo: one load and compare while nothing is pending. On a pending number
# it goes on in stopOnPendingError with the stack as the caller left it, so
# the return address on top of the stack is still the point in the caller
# right after the call. That routine hands stopWithError the number and the
# caller's level: that return address (the error address), the caller's stack
# pointer after the return and its frame pointer.

        .text
        .globl  checkIo
        .def    checkIo; .scl 2; .type 32; .endef
        .seh_proc checkIo
checkIo:
        .seh_endprologue
        cmpw    $0, pendingIoError(%rip)
        jne     stopOnPendingError
        ret
        .seh_endproc

        .def    stopOnPendingError; .scl 3; .type 32; .endef
        .seh_proc stopOnPendingError
stopOnPendingError:
        pushq   %rbp
        .seh_pushreg %rbp
        subq    $64, %rsp               # shadow space, the caller's level, alignment
        .seh_stackalloc 64
        .seh_endprologue
        movq    72(%rsp), %rax          # the return address: the error address
        movq    %rax, 32(%rsp)          # the caller's level: return address,
        leaq    80(%rsp), %rax
        movq    %rax, 40(%rsp)          #   stack pointer after the return,
        movq    %rbp, 48(%rsp)          #   frame pointer
        movzwl  pendingIoError(%rip), %ecx
        movw    $0, pendingIoError(%rip)
        leaq    32(%rsp), %rdx
        call    stopWithError
        ud2
        .seh_endproc
