#pragma once
// The documents a package, an archive or a zip ships link only to files it
// holds: tools/check-docs on the folder where they were unpacked.

#include <gtest/gtest.h>

#include <string>

#include "support/command_run.h"

inline void expectDocumentsLinkOnlyWithin(const std::string& folder)
{
    CommandResult checked = runCommand({"sh", STUDENT_RECORDS_SOURCE_DIR "/tools/check-docs", "links", folder});
    EXPECT_EQ(checked.exitCode, 0) << checked.standardOutput << checked.standardError;
}
