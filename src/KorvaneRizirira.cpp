#include "KorvaneRizirira.h"
#include <cstdio>
int KorvaneRizirira::lancer(int, char *[])
{
    std::puts("KorvaneRizirira: the application shell is not built yet.");
    return 0;
}
