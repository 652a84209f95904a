# checkIo: one load and compare while nothing is pending. On a pending number
# it hands stopWithError the number and the caller's level: its own return
# address (the point in the caller right after the call, the error address),
# the caller's stack pointer after the return and the caller's frame, which
# ebp still holds. The arguments go on the stack, which is 16-byte aligned at
# the call.

        .text
        .globl  checkIo
        .type   checkIo, @function
checkIo:
        cmpw    $0, pendingIoError
        jne     1f
        ret
1:
        movzwl  pendingIoError, %ecx
        movw    $0, pendingIoError
        movl    (%esp), %edx
        leal    4(%esp), %eax
        pushl   %ebp
        movl    %esp, %ebp
        pushl   (%ebp)                  # the caller's level: frame pointer,
        pushl   %eax                    #   stack pointer,
        pushl   %edx                    #   return address
        movl    %esp, %eax
        subl    $4, %esp
        pushl   %eax
        pushl   %ecx
        call    stopWithError
        ud2
        .size   checkIo, .-checkIo

        .section .note.GNU-stack,"",@progbits
