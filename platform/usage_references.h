#pragma once
// Where a user of this system finds what the usage (--help) only points to:
// the meaning of the error numbers and the lookup of a report's addresses.
// The closing paragraph of the usage, every line ending in CR LF.

extern const char usageReferences[];
