#pragma once
// A fixture for runs of the program on one input file: the file is in.txt in
// a fresh folder, and the names typed are in.txt and out.txt.

#include <gtest/gtest.h>
#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"

class InputFileTest : public ::testing::Test {
protected:
    TempDir dir;

    RunResult runWith(const std::string& inputBytes)
    {
        writeFile(dir.file("in.txt"), inputBytes);
        RunOptions options;
        options.workingDirectory = dir.path();
        options.standardInput = "in.txt\nout.txt\n";
        return runProgram(options);
    }

    std::string outputFile() { return readFile(dir.file("out.txt")); }
};
