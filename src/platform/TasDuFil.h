#pragma once

#include <cstddef>

namespace platform {

// The start's threads allocate a great deal at once (the month's rows, their
// records, the OpenGL driver). glibc grows a thread's own heap one page at a
// time, each step an mprotect that takes the process's memory-map lock from
// every other thread's page faults. Growing it in large blocks and handing
// them back leaves that space mapped: the thread's later allocations, and a
// thread that takes the heap over after it, grow without those steps. Touches
// about one page per block; elsewhere it only costs the blocks' allocation.
inline constexpr std::size_t TailleTasDemarrage = std::size_t(16) << 20;
void reserverTasDuFil(std::size_t octets = TailleTasDemarrage);

} // namespace platform
