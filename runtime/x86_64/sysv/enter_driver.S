# enterWithNullFrame(driver): calls the driver with an empty frame link, so a
# walk up the frames ends at the driver, whose return address is the point
# right after the call below. The driver never returns; if it did, the
# process would end at once.

        .text
        .globl  enterWithNullFrame
        .type   enterWithNullFrame, @function
enterWithNullFrame:
        xorl    %ebp, %ebp
        andq    $-16, %rsp
        call    *%rdi
driverCallReturn:                       # the driver's return point: a report's last caller
        call    driverReturned
        ud2
        .size   enterWithNullFrame, .-enterWithNullFrame

        .section .note.GNU-stack,"",@progbits
