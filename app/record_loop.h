#pragma once
// The record loop: read a record, echo it, order the table, list the table to
// the output file and to the console; once for every record of the input.
// The steps are in record_loop.cpp, which the program driver compiles as part
// of itself (see there); this header holds what they share.

#include <cstdint>

#include "app/driver_step.h"
#include "app/student_table.h"
#include "textio/line_io.h"
#include "textio/text_stream.h"

constexpr int gpaDecimals = 2;
constexpr int gpaWidth = 3;

// The record just read, as the echo line shows it.
struct RecordJustRead {
    LineText name;  // the whole name line as read, capitalized
    std::int16_t age;
    double gpa;
};
