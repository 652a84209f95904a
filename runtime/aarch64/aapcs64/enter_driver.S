// enterWithNullFrame(driver): calls the driver with an empty frame link
// (x29 = 0), so a walk up the frame records ends at the driver, whose return
// address is the point right after the call below. The driver never returns;
// if it did, the process would end at once.

        .text
        .globl  enterWithNullFrame
        .type   enterWithNullFrame, %function
        .p2align 2
enterWithNullFrame:
        mov     x29, #0
        blr     x0
driverCallReturn:                       // the driver's return point: a report's last caller
        bl      driverReturned
        brk     #1
        .size   enterWithNullFrame, .-enterWithNullFrame

        .section .note.GNU-stack,"",%progbits
