/*
 * Starts a child program with its standard output on a pipe, and measures the time until it prints
 * an expected line. The constructor spawns, attendreLigne consumes the output through a buffer
 * kept between calls, and terminer, also run by the destructor, kills and reaps. The free
 * functions supply the rest of a measurement: memory and load from /proc, a warm page cache,
 * medians, the round count and the time zone.
 */
#include "Processus.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <ctime>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace banc {

namespace {

long long maintenantNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Processus::Processus(const std::vector<std::string> &args, const std::vector<std::string> &env)
{
    // Keyed by variable name, so an entry of `env` replaces the inherited one instead of standing
    // beside it.
    std::map<std::string, std::string> variables;
    for (char **e = environ; *e; ++e) {
        const std::string s(*e);
        variables[s.substr(0, s.find('='))] = s;
    }
    for (const std::string &s : env)
        variables[s.substr(0, s.find('='))] = s;
    std::vector<std::string> envTextes;
    for (const auto &kv : variables)
        envTextes.push_back(kv.second);
    // These arrays point into envTextes and argsCopie, which must stay unchanged until the spawn
    // returns.
    std::vector<char *> envp, argv;
    for (std::string &s : envTextes)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argsCopie = args;
    for (std::string &s : argsCopie)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int tube[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on descriptor
    // 1 doesn't inherit the flag and stays open.
    if (pipe2(tube, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    m_debutNs = maintenantNs();
    pid_t pid = -1;
    // No search through PATH: the first argument must be a path to the executable. On failure
    // m_pid stays -1 and demarre() is false.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the write end, read would never report the end of the output after the
    // child exits.
    close(tube[1]);
    if (rc != 0) {
        close(tube[0]);
        return;
    }
    m_pid = pid;
    m_sortie = tube[0];
}

Processus::~Processus()
{
    terminer();
}

// Lines that don't match are dropped, so successive calls must wait for lines in the order they
// are printed.
double Processus::attendreLigne(const std::string &ligne, int delaiMs)
{
    if (m_sortie < 0)
        return -1;
    const long long limite = maintenantNs() + (long long)delaiMs * 1000000;
    for (;;) {
        size_t fin;
        while ((fin = m_tampon.find('\n')) != std::string::npos) {
            const std::string l = m_tampon.substr(0, fin);
            m_tampon.erase(0, fin + 1);
            if (l.rfind(ligne, 0) == 0) {
                m_ligne = l;
                return double(maintenantNs() - m_debutNs) / 1e6;
            }
        }
        const long long reste = limite - maintenantNs();
        if (reste <= 0)
            return -1;
        pollfd p{m_sortie, POLLIN, 0};
        // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on a zero timeout.
        const int n = poll(&p, 1, int(reste / 1000000) + 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            continue;
        char buf[4096];
        const ssize_t lu = read(m_sortie, buf, sizeof buf);
        if (lu <= 0)
            return -1;
        m_tampon.append(buf, size_t(lu));
    }
}

void Processus::terminer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        int statut;
        // Until it is reaped an ended child keeps its pid, so the kill can't reach another
        // process. Setting m_pid to -1 makes a second call harmless.
        waitpid(m_pid, &statut, 0);
        m_pid = -1;
    }
    if (m_sortie >= 0) {
        close(m_sortie);
        m_sortie = -1;
    }
}

// The fields stay -1 when the file can't be read, for example once the process has ended.
Memoire memoire(int pid)
{
    Memoire m;
    std::ifstream f("/proc/" + std::to_string(pid) + "/smaps_rollup");
    long valeur;
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (std::sscanf(ligne.c_str(), "Rss: %ld", &valeur) == 1)
            m.rssKio = valeur;
        else if (std::sscanf(ligne.c_str(), "Pss: %ld", &valeur) == 1)
            m.pssKio = valeur;
    }
    return m;
}

double tempsProcesseur(const std::string &ligne, const std::string &mot)
{
    const size_t i = ligne.find(" " + mot + " ");
    if (i == std::string::npos)
        return -1;
    // In "image cpu 123.4" the match is at 5; adding the word's 3 letters and its 2 spaces gives
    // 10, where the number starts.
    return std::atof(ligne.c_str() + i + mot.size() + 2);
}

std::string chargeMoyenne()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

void chaufferFichier(const std::string &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    char buf[1 << 16];
    // The last, partial block makes read fail, yet gcount is above zero.
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
    }
}

double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An even count averages the middle two: 1, 2, 3, 4 gives 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int tours(int argc, char **argv, int defaut)
{
    // Stops one short of the end, so a trailing "--tours" without a value is ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--tours") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return defaut;
}

void fixerZone()
{
    if (!std::getenv("TZ"))
        setenv("TZ", "Europe/Paris", 1);
    tzset();
}

} // namespace banc
