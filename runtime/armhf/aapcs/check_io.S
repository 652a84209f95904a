// checkIo: one load and compare while nothing is pending. On a pending number
// it hands stopWithError the number and the caller's level: its own return
// address in lr (the point in the caller right after the call, the error
// address), the caller's stack pointer (the call left it as it was) and the
// caller's frame, which fp still holds. ARM code, as the rest of the program.

        .syntax unified
        .arm
        .text
        .globl  checkIo
        .type   checkIo, %function
        .p2align 2
checkIo:
        movw    r12, #:lower16:pendingIoError
        movt    r12, #:upper16:pendingIoError
        ldrh    r0, [r12]
        cmp     r0, #0
        bxeq    lr
        mov     r1, #0
        strh    r1, [r12]
        mov     r3, fp
        mov     r12, sp
        push    {fp, r12, lr, pc}       // an APCS frame of its own
        sub     fp, r12, #4
        sub     sp, sp, #16
        str     lr, [sp]                // the caller's level: return address,
        str     r12, [sp, #4]           //   stack pointer,
        str     r3, [sp, #8]            //   frame
        mov     r1, sp
        bl      stopWithError
        udf     #0
        .size   checkIo, .-checkIo

        .section .note.GNU-stack,"",%progbits
