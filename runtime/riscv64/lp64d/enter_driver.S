// enterWithNullFrame(driver): calls the driver with an empty frame link
// (s0 = 0), so a walk up the frame records ends at the driver, whose return
// address is the point right after the call below. The driver never returns;
// if it did, the process would end at once.

        .text
        .globl  enterWithNullFrame
        .type   enterWithNullFrame, @function
        .p2align 2
enterWithNullFrame:
        li      s0, 0
        andi    sp, sp, -16
        jalr    a0
driverCallReturn:                       // the driver's return point: a report's last caller
        call    driverReturned
        ebreak
        .size   enterWithNullFrame, .-enterWithNullFrame

        .section .note.GNU-stack,"",@progbits
