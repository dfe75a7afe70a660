/*
 * Keeps the real time of each successful benchmark run as ReportRuns passes it to the console,
 * then has Finalize look up each pair by full benchmark name and print the quotient.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace banc {

// Console report followed by a table of ratios between pairs of benchmarks.
class RapportRatios : public benchmark::ConsoleReporter
{
public:
    struct Paire
    {
        std::string ligne, numerateur, denominateur;
    };
    RapportRatios(std::string titre, std::string colonneA, std::string colonneB, std::vector<Paire> paires)
        : m_titre(std::move(titre)), m_a(std::move(colonneA)), m_b(std::move(colonneB)), m_paires(std::move(paires))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates such as means are skipped, and a repeated benchmark keeps its last time.
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                m_temps[r.benchmark_name()] = r.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-12s %18s %18s %8s\n", m_titre.c_str(), m_a.c_str(), m_b.c_str(), "ratio");
        for (const Paire &p : m_paires) {
            const auto a = m_temps.find(p.numerateur);
            const auto b = m_temps.find(p.denominateur);
            // A pair is left out when one side has no recorded time, for instance after a filter
            // or an error, or when the divisor is zero.
            if (a == m_temps.end() || b == m_temps.end() || b->second <= 0)
                continue;
            // The times are in each benchmark's own unit, so both sides of a pair need the same
            // one: 30.0 over 20.0 ms prints 1.50.
            std::printf("%-12s %18.1f %18.1f %8.2f\n", p.ligne.c_str(), a->second, b->second, a->second / b->second);
        }
    }

private:
    std::string m_titre, m_a, m_b;
    std::vector<Paire> m_paires;
    std::map<std::string, double> m_temps;
};

} // namespace banc
