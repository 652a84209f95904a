// checkIo: one load and compare while nothing is pending. On a pending number
// it hands stopWithError the number and the caller's level: its own return
// address in ra (the point in the caller right after the call, the error
// address), the caller's stack pointer (the call left it as it was) and the
// caller's frame, which s0 still holds.

        .text
        .globl  checkIo
        .type   checkIo, @function
        .p2align 2
checkIo:
        lla     t0, pendingIoError
        lhu     t1, 0(t0)
        bnez    t1, 1f
        ret
1:
        sh      zero, 0(t0)
        mv      t2, sp
        addi    sp, sp, -48
        sd      ra, 40(sp)              // a frame record of its own: ra at
        sd      s0, 32(sp)              //   s0 - 8, the caller's s0 at s0 - 16
        sd      ra, 0(sp)               // the caller's level: return address,
        sd      t2, 8(sp)               //   stack pointer,
        sd      s0, 16(sp)              //   frame
        addi    s0, sp, 48
        mv      a0, t1
        mv      a1, sp
        call    stopWithError
        ebreak
        .size   checkIo, .-checkIo

        .section .note.GNU-stack,"",@progbits
