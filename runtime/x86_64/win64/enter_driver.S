# enterWithNullFrame(driver): calls the driver with an empty frame pointer.
# The driver saves it in its prologue, so a walk up the callers finds a null
# frame link at the driver's level and ends there; the driver's return address
# is the point right after the call below. The driver never returns; if it
# did, the process would end at once.

        .text
        .globl  enterWithNullFrame
        .def    enterWithNullFrame; .scl 2; .type 32; .endef
        .seh_proc enterWithNullFrame
enterWithNullFrame:
        pushq   %rbp
        .seh_pushreg %rbp
        subq    $32, %rsp
        .seh_stackalloc 32
        .seh_endprologue
        xorl    %ebp, %ebp
        call    *%rcx
driverCallReturn:                       # the driver's return point: a report's last caller
        call    driverReturned
        ud2
        .seh_endproc
