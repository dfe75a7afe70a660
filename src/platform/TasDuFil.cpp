#include "platform/TasDuFil.h"

#include <cstdlib>
#include <vector>

namespace platform {

void reserverTasDuFil(std::size_t octets)
{
    // Below the size that glibc gives its own mapping: the blocks come from
    // the thread's heap.
    constexpr std::size_t Bloc = 120 * 1024;
    std::vector<void *> blocs;
    blocs.reserve(octets / Bloc + 1);
    for (std::size_t n = 0; n < octets; n += Bloc) {
        void *p = std::malloc(Bloc);
        if (!p)
            break;
        blocs.push_back(p);
    }
    for (void *p : blocs)
        std::free(p);
}

} // namespace platform
