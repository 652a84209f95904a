// enterWithNullFrame(driver): calls the driver from a frame of its own whose
// back chain is null (and with r11 = 0), so a walk up the back chain ends at
// the driver, whose return address (saved in this frame's r14 slot) is the
// point right after the call below. The driver never returns; if it did, the
// process would end at once.

        .text
        .globl  enterWithNullFrame
        .type   enterWithNullFrame, @function
        .p2align 3
enterWithNullFrame:
        nill    %r15, 0xfff8
        aghi    %r15, -160              // the save area the driver fills
        lghi    %r11, 0
        stg     %r11, 0(%r15)           // a null back chain
        basr    %r14, %r2
driverCallReturn:                       // the driver's return point: a report's last caller
        brasl   %r14, driverReturned
        .short  0                       // an illegal instruction
        .size   enterWithNullFrame, .-enterWithNullFrame

        .section .note.GNU-stack,"",@progbits
