#pragma once
// The three-student example: its input file, what the record loop shows on the
// console, and the output file it leaves.

#include <string>

// The last line of every run that ends normally.
inline const std::string endLine = "END OF PROGRAM\r\n";

inline const std::string exampleInput = "smith\r\n20 3.5\r\nJones\r\n19 3.25\r\nadams\r\n22 2.8\r\n";

inline const std::string exampleBlock1 =
    "Current contents of array: \r\n"
    "Smith 20 3.50\r\n"
    "\r\n";
inline const std::string exampleBlock2 =
    "Current contents of array: \r\n"
    "Jones 19 3.25\r\n"
    "Smith 20 3.50\r\n"
    "\r\n";
inline const std::string exampleBlock3 =
    "Current contents of array: \r\n"
    "Adams 22 2.80\r\n"
    "Jones 19 3.25\r\n"
    "Smith 20 3.50\r\n"
    "\r\n";

inline const std::string exampleOutputFile = exampleBlock1 + exampleBlock2 + exampleBlock3;

inline std::string exampleRecordLoopConsole(const std::string& inputName)
{
    return "Reading in from " + inputName + ": Smith 20 3.50\r\n\r\n" + exampleBlock1 + "Reading in from " + inputName +
           ": Jones 19 3.25\r\n\r\n" + exampleBlock2 + "Reading in from " + inputName + ": Adams 22 2.80\r\n\r\n" +
           exampleBlock3;
}
