// checkIo: one load and compare while nothing is pending. On a pending number
// it hands stopWithError the number and the caller's level: its own return
// address in x30 (the point in the caller right after the call, the error
// address), the caller's stack pointer (the call left it as it was) and the
// caller's frame, which x29 still holds.

        .text
        .globl  checkIo
        .type   checkIo, %function
        .p2align 2
checkIo:
        adrp    x9, pendingIoError
        ldrh    w10, [x9, :lo12:pendingIoError]
        cbnz    w10, 1f
        ret
1:
        strh    wzr, [x9, :lo12:pendingIoError]
        mov     x11, sp
        stp     x29, x30, [sp, #-48]!   // a frame record of its own
        mov     x29, sp
        str     x30, [sp, #16]          // the caller's level: return address,
        str     x11, [sp, #24]          //   stack pointer,
        ldr     x11, [sp]
        str     x11, [sp, #32]          //   frame
        mov     w0, w10
        add     x1, sp, #16
        bl      stopWithError
        brk     #1
        .size   checkIo, .-checkIo

        .section .note.GNU-stack,"",%progbits
