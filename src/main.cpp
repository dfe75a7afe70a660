/*
 * Hands the command line to KorvaneRizirira::lancer and returns its result as the exit code.
 */
#include "KorvaneRizirira.h"

int main(int argc, char *argv[])
{
    return KorvaneRizirira::lancer(argc, argv);
}
