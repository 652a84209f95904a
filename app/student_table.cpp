/*
 * Keeps the table sorted one record at a time: storeRecord fills slot fillIndex, then orderingPass
 * sinks that record by swapping neighbours, which is enough only while the slots below are already
 * in order.
 */
#include "app/student_table.h"

int compareShortText(ByteView left, ByteView right)
{
    int n = left.length < right.length ? left.length : right.length;
    for (int i = 0; i < n; i++)
        if (left.bytes[i] != right.bytes[i]) return left.bytes[i] - right.bytes[i];
    // For Lee against Leeds the three shared bytes agree, so 3 - 5 = -2 puts Lee first.
    return left.length - right.length;
}

void storeRecord(StudentTable& table, ByteView name, std::int16_t age, double gpa)
{
    StudentRecord& record = table.slot(table.fillIndex);
    assignShortText(lastNameCapacity, name, record.lastName);
    record.age = age;
    record.gpa = gpa;
}

// No early exit: every pass compares down to slots 2 and 1.
void orderingPass(StudentTable& table)
{
    for (int i = table.fillIndex; i >= 2; i--) {
        StudentRecord& upper = table.slot(i);
        StudentRecord& lower = table.slot(i - 1);
        if (compareShortText(upper.lastName.view(), lower.lastName.view()) < 0) {
            StudentRecord held = upper;
            upper = lower;
            lower = held;
        }
    }
}
