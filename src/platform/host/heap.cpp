/*
 * Steers glibc's malloc through settings that hold for the whole process.
 */
#include "platform/host/heap.h"

#include <malloc.h>

inline namespace Platform {

void Heap::KeepFreedMemory() {
    // On 64-bit systems glibc refuses a larger mmap threshold.
    constexpr int LargestKeptBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, LargestKeptBytes);
    mallopt(M_TRIM_THRESHOLD, LargestKeptBytes);
}

void Heap::ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace Platform
