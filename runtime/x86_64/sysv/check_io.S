# checkIo: one load and compare while nothing is pending. On a pending number
# it hands stopWithError the number and the caller's level: its own return
# address (the point in the caller right after the call, the error address),
# the caller's stack pointer after the return and the caller's frame, which
# rbp still holds.

        .text
        .globl  checkIo
        .type   checkIo, @function
checkIo:
        cmpw    $0, pendingIoError(%rip)
        jne     1f
        ret
1:
        movzwl  pendingIoError(%rip), %edi
        movw    $0, pendingIoError(%rip)
        movq    (%rsp), %rdx
        leaq    8(%rsp), %rax
        pushq   %rbp
        movq    %rsp, %rbp
        pushq   (%rbp)                  # the caller's level: frame pointer,
        pushq   %rax                    #   stack pointer,
        pushq   %rdx                    #   return address
        movq    %rsp, %rsi
        subq    $8, %rsp
        call    stopWithError
        ud2
        .size   checkIo, .-checkIo

        .section .note.GNU-stack,"",@progbits
