#include "platform/TasDuFil.h"

#include <cstdlib>
#include <mutex>
#include <thread>

namespace platform {

namespace {

constexpr std::size_t Bloc = std::size_t(4) << 20;
constexpr int BlocsMax = 16;

// A block that the program writes to, so that the allocation is not dropped.
void *allouer(std::size_t octets)
{
    void *p = std::malloc(octets);
    if (p)
        *static_cast<volatile char *>(p) = 0;
    return p;
}

} // namespace

void reserverTasDuFil(std::size_t octets)
{
    // glibc gives a block of its mapping threshold or more a mapping of its
    // own, and raises that threshold to the size of such a block when it is
    // freed (128 KiB at first). One block a little over Bloc, freed at once,
    // lets the blocks below come from the thread's heap.
    static std::once_flag seuil;
    std::call_once(seuil, [] { std::free(allouer(Bloc + 64 * 1024)); });
    void *blocs[BlocsMax] = {};
    int n = 0;
    for (std::size_t fait = 0; fait < octets && n < BlocsMax; fait += Bloc) {
        blocs[n] = allouer(Bloc);
        if (!blocs[n])
            break;
        ++n;
    }
    for (int i = 0; i < n; ++i)
        std::free(blocs[i]);
}

void reserverTasDuProchainFil(std::size_t octets)
{
    try {
        std::thread([octets] { reserverTasDuFil(octets); }).join();
    } catch (...) {
        // No thread: the next one grows its heap as it goes.
    }
}

} // namespace platform
