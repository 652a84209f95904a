// checkIo: one load and compare while nothing is pending. On a pending number
// it hands stopWithError the number and the caller's level: its own return
// address in r14 (the point in the caller right after the call, the error
// address), the caller's stack pointer (the call left r15 as it was) and the
// caller's frame pointer as the walk takes it, the address of the caller's
// own caller's frame: the back chain at r15.

        .text
        .globl  checkIo
        .type   checkIo, @function
        .p2align 3
checkIo:
        larl    %r1, pendingIoError
        llgh    %r2, 0(%r1)
        ltgr    %r2, %r2
        jnz     1f
        br      %r14
1:
        lghi    %r0, 0
        sth     %r0, 0(%r1)
        stmg    %r11, %r15, 88(%r15)    // in the caller's save area: r14 at 112
        lgr     %r0, %r15
        aghi    %r15, -184              // a frame of its own: the save area of
        stg     %r0, 0(%r15)            //   its callee, the back chain,
        stg     %r14, 160(%r15)         // the caller's level: return address,
        stg     %r0, 168(%r15)          //   stack pointer,
        lgr     %r1, %r0
        lg      %r1, 0(%r1)
        stg     %r1, 176(%r15)          //   frame
        lgr     %r11, %r15
        la      %r3, 160(%r15)
        brasl   %r14, stopWithError
        .short  0                       // an illegal instruction
        .size   checkIo, .-checkIo

        .section .note.GNU-stack,"",@progbits
