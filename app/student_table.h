#pragma once
// The student table: records in memory, ordered by last name, slots numbered
// from 1.

#include <cstdint>

#include "textio/short_text.h"

constexpr int studentTableCapacity = 100;
constexpr int lastNameCapacity = 20;

struct StudentRecord {
    ShortText<lastNameCapacity> lastName;
    std::int16_t age;
    double gpa;
};

struct StudentTable {
    StudentRecord slots[studentTableCapacity];  // slot n is slots[n - 1]
    std::int16_t fillIndex;                     // the slot that receives the current record

    StudentRecord& slot(int number) { return slots[number - 1]; }
    const StudentRecord& slot(int number) const { return slots[number - 1]; }
};

// Plain unsigned byte order; a proper prefix orders first.
int compareShortText(ByteView left, ByteView right);

// The slot numbered fillIndex receives the first 20 bytes of the name, the
// age and the gpa.
void storeRecord(StudentTable& table, ByteView name, std::int16_t age, double gpa);

// Moves the record in slot fillIndex down past every record whose name orders
// strictly after it: equal names keep their order of arrival.
void orderingPass(StudentTable& table);
