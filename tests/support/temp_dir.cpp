/*
 * Gives each test its own randomly named folder under the system's temporary directory, and reads,
 * writes and looks for files by path.
 */
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

// A name nobody else holds: create_directory fails on one that exists.
TempDir::TempDir()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; attempt++) {
        std::ostringstream name;
        name << "student-records-test-" << std::hex << random();
        std::filesystem::path candidate = std::filesystem::temp_directory_path() / name.str();
        std::error_code error;
        // An existing folder yields false rather than an exception, so the loop draws another
        // name, up to 100 times.
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("no fresh test folder");
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // A test may have taken away its folder's permissions, which would keep remove_all from
    // emptying it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed open also shows here, since writing to a failed stream does nothing.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}
