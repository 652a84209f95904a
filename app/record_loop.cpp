/*
 * Gives the record loop static storage, outside any stack frame.
 */
#include "app/record_loop.h"

StudentTable studentTable;
RecordScratch scratch;
