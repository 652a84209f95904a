#pragma once
// The unmasked exceptions of the software arithmetic become processor
// exceptions: the filter sees each as the processor's own, for the level of
// the routine that used the operator.

// Installs the arithmetic's hook; the process entry does it at start-up.
void deliverExtendedExceptionsAsProcessorExceptions();
