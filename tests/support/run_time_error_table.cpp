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

// The items of a list cell ("EMFILE, ENFILE"); none for "-".
std::vector<std::string> itemsOfCell(const std::string& cell)
{
    std::vector<std::string> items;
    if (cell == "-") return items;
    size_t start = 0;
    while (start <= cell.size()) {
        size_t end = cell.find(", ", start);
        if (end == std::string::npos) end = cell.size();
        items.push_back(cell.substr(start, end - start));
        start = end + 2;
    }
    return items;
}

// The tab-separated cells of a line.
std::vector<std::string> cellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t end = line.find('\t', start);
        cells.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return cells;
        start = end + 1;
    }
}

}  // namespace

std::vector<RunTimeErrorRow> runTimeErrorTable()
{
    std::ifstream table(STUDENT_RECORDS_SOURCE_DIR "/doc/data/run-time-errors.tsv");
    std::vector<RunTimeErrorRow> rows;
    std::string line;
    if (!std::getline(table, line)) return rows;  // the column names
    while (std::getline(table, line)) {
        std::vector<std::string> cells = cellsOf(line);
        cells.resize(6);
        rows.push_back(
            {numberOfCell(cells[0]), cells[1], cells[2], cells[3], itemsOfCell(cells[4]), itemsOfCell(cells[5])});
    }
    return rows;
}

int exitCodeOfErrorNumber(int number)
{
    int code = number % 256;
    return code == 0 ? 255 : code;
}
