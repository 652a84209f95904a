#pragma once
// A value outside the range the program can hold stops the program with
// run-time error 201, reported at the point of the check in its caller.

constexpr unsigned rangeCheckError = 201;

[[noreturn]] void stopOnRangeError();
