#pragma once

#include <QString>
#include <sqlite3.h>

// Cells read into plain typed values: what the typed limits of the benchmarks do.
namespace banc {

inline QString texte(sqlite3_stmt *st, int c)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st, c)) : QString();
}

// The number written by `n` ASCII digits.
inline int chiffres(const unsigned char *p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

} // namespace banc
