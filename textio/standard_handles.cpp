/*
 * Asks the platform for the three standard handles once and answers later lookups from that table,
 * indexed by the StandardHandle value.
 */
#include "textio/standard_handles.h"

#include "platform/handle_info.h"

namespace {

constexpr StandardHandle standardHandleKinds[] = {StandardHandle::input, StandardHandle::output, StandardHandle::error};
PlatformHandle standardHandles[3] = {noHandle, noHandle, noHandle};

}  // namespace

void fetchStandardHandles()
{
    for (StandardHandle which : standardHandleKinds) standardHandles[static_cast<int>(which)] = standardHandle(which);
}

PlatformHandle fetchedStandardHandle(StandardHandle which) { return standardHandles[static_cast<int>(which)]; }

bool isStandardHandle(PlatformHandle handle)
{
    // A slot may still hold noHandle; without this test a stream with no handle would pass as
    // standard.
    for (PlatformHandle standard : standardHandles)
        if (standard != noHandle && handle == standard) return true;
    return false;
}
