#pragma once
// A value outside the range the program can hold stops the program with
// rangeCheckError, reported at the point of the check in its caller.

[[noreturn]] void stopOnRangeError();
