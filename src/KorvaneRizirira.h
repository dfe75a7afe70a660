#pragma once
class KorvaneRizirira
{
public:
    static int lancer(int argc, char *argv[]);
};
