#pragma once

inline namespace Platform {

/// What the allocator does with freed memory. Fresh pages are dear, and every picture that is decoded needs megabytes
/// for a moment: so they are kept for the next one while the app is busy, and given back when it rests.
namespace Heap {

void KeepFreedMemory();
void ReturnFreedMemory();

}  // namespace Heap
}  // namespace Platform
