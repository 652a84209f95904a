// enterWithNullFrame(driver): calls the driver with an empty frame link
// (fp = 0), so a walk up the frames ends at the driver, whose return address
// is the point right after the call below. The driver never returns; if it
// did, the process would end at once.

        .syntax unified
        .arm
        .text
        .globl  enterWithNullFrame
        .type   enterWithNullFrame, %function
        .p2align 2
enterWithNullFrame:
        mov     fp, #0
        mov     r12, sp
        bic     r12, r12, #7
        mov     sp, r12
        blx     r0
driverCallReturn:                       // the driver's return point: a report's last caller
        bl      driverReturned
        udf     #0
        .size   enterWithNullFrame, .-enterWithNullFrame

        .section .note.GNU-stack,"",%progbits
