#pragma once

#include <chrono>
#include <string>
#include <vector>

// Whole processes for the benchmarks: started with posix_spawn, timed from
// just before the spawn to a line on their standard output.
namespace banc {

class Processus
{
public:
    // `env` entries ("NOM=valeur") are added to (or replace) the current environment.
    Processus(const std::vector<std::string> &args, const std::vector<std::string> &env);
    ~Processus();
    Processus(const Processus &) = delete;
    Processus &operator=(const Processus &) = delete;

    bool demarre() const { return m_pid > 0; }
    int pid() const { return m_pid; }
    // Milliseconds from the spawn to the first line that starts with `ligne`;
    // a negative value when the process ended or `delaiMs` went by first.
    double attendreLigne(const std::string &ligne, int delaiMs);
    // The line that the last successful attendreLigne found.
    const std::string &ligneTrouvee() const { return m_ligne; }
    // Ends the process (SIGKILL) and reaps it.
    void terminer();

private:
    int m_pid = -1;
    int m_sortie = -1;
    long long m_debutNs = 0;
    std::string m_tampon;
    std::string m_ligne;
};

struct Memoire
{
    long rssKio = -1;
    long pssKio = -1;
};
// Rss and Pss of a live process, from /proc/PID/smaps_rollup.
Memoire memoire(int pid);

// Processor time (user and system, ms) that a process has used since it
// started, every thread counted: the number after `mot` in a line such as
// "image cpu 123.4"; negative when there is none.
double tempsProcesseur(const std::string &ligne, const std::string &mot = "cpu");

// The load average over 1, 5 and 15 minutes, as /proc/loadavg gives it.
std::string chargeMoyenne();

// Reads the whole file once, so that the system's page cache holds it.
void chaufferFichier(const std::string &chemin);

using Horloge = std::chrono::steady_clock;

// Milliseconds from a to b.
inline double ms(Horloge::time_point a, Horloge::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The median of the values (0 when empty).
double mediane(std::vector<double> v);

// The number after "--tours" on the command line, at least 1; `defaut` without it.
int tours(int argc, char **argv, int defaut);

// Pins the zone for the whole run (Europe/Paris unless TZ is set) and reads it once.
void fixerZone();


} // namespace banc
