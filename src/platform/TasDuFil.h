#pragma once

#include <cstddef>

namespace platform {

// The start's threads allocate a great deal at once (the month's rows, their
// records, the OpenGL driver). glibc grows a thread's own heap one page at a
// time, each step an mprotect that takes the process's memory-map lock from
// every other thread's page faults. Growing it in a few large blocks and
// handing them back leaves that space mapped: the thread's later
// allocations, and a thread that takes the heap over after it, grow without
// those steps. Touches about one page per block. The first call leaves
// glibc's threshold for a mapping of a block's own at the size of a block,
// where glibc itself would leave it once such a block is freed.
inline constexpr std::size_t TailleTasDemarrage = std::size_t(16) << 20;
void reserverTasDuFil(std::size_t octets = TailleTasDemarrage);

// glibc hands the heap of a thread that has ended to the next thread that
// allocates for the first time. Grows a heap on a thread of its own that then
// ends, for a thread that another library makes next (the QML engine's loader).
void reserverTasDuProchainFil(std::size_t octets = TailleTasDemarrage);

} // namespace platform
