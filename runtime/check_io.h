#pragma once
// The check after every stream operation: returns when nothing is pending,
// otherwise stops the program with the pending number. Its return address is
// the error address, and its caller's frame the first frame of the report.

extern "C" void checkIo();
