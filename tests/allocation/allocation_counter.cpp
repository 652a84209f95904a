// No header that declares malloc is included here: these definitions replace
// the library's symbols for the whole process (the library allows it), and
// pass every call on to its own allocator under its internal names.

#include "allocation/allocation_counter.h"

#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

bool counting = false;
AllocationCount count = {0, 0};

void noteAllocation(std::size_t bytes)
{
    if (!counting) return;
    count.calls++;
    count.bytes += static_cast<long>(bytes);
}

}  // namespace

void beginCountingAllocations()
{
    count = {0, 0};
    counting = true;
}

void endCountingAllocations() { counting = false; }

AllocationCount countedAllocations() { return count; }

extern "C" {

void* malloc(std::size_t size)
{
    noteAllocation(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    noteAllocation(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    noteAllocation(size);
    return __libc_realloc(block, size);
}

void free(void* block) { __libc_free(block); }

void* memalign(std::size_t alignment, std::size_t size)
{
    noteAllocation(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    noteAllocation(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    noteAllocation(size);
    void* allocated = __libc_memalign(alignment, size);
    if (allocated == nullptr) return ENOMEM;
    *block = allocated;
    return 0;
}

void* valloc(std::size_t size)
{
    noteAllocation(size);
    return __libc_memalign(4096, size);
}

void* pvalloc(std::size_t size)
{
    noteAllocation(size);
    return __libc_memalign(4096, (size + 4095) & ~static_cast<std::size_t>(4095));
}

}  // extern "C"
