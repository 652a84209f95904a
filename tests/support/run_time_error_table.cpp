#include "support/run_time_error_table.h"

#include <cstdlib>
#include <fstream>

namespace {

// The number of the first column; -1 when it is not a whole decimal number,
// which no exit status can match.
int numberOfCell(const std::string& cell)
{
    if (cell.empty() || cell.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::atoi(cell.c_str());
}

}  // namespace

std::vector<RunTimeErrorRow> runTimeErrorTable()
{
    std::ifstream table(STUDENT_RECORDS_SOURCE_DIR "/doc/data/run-time-errors.tsv");
    std::vector<RunTimeErrorRow> rows;
    std::string line;
    if (!std::getline(table, line)) return rows;  // the column names
    while (std::getline(table, line)) {
        size_t meaningAt = line.find('\t');
        size_t causeAt = meaningAt == std::string::npos ? std::string::npos : line.find('\t', meaningAt + 1);
        RunTimeErrorRow row{numberOfCell(line.substr(0, meaningAt)), "", ""};
        if (meaningAt != std::string::npos) row.meaning = line.substr(meaningAt + 1, causeAt - meaningAt - 1);
        if (causeAt != std::string::npos) row.cause = line.substr(causeAt + 1);
        rows.push_back(row);
    }
    return rows;
}

int exitCodeOfErrorNumber(int number)
{
    int code = number % 256;
    return code == 0 ? 255 : code;
}
