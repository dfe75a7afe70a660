// Builds a database file from an SQL script: mkdb <script.sql> <out.db>
#include <sqlite3.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Runs the SQL script into a temporary database beside the target and renames it into place only
// after the commit succeeds, so a failing script leaves an existing output untouched.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkdb <script.sql> <out.db>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mkdb: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string tmp = std::string(argv[2]) + ".tmp";
    // A leftover from an interrupted run would be opened with its old tables still in it.
    std::remove(tmp.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: %s\n", sqlite3_errmsg(db));
        // A failed open usually still yields a handle, which must be closed.
        sqlite3_close(db);
        return 1;
    }
    char *err = nullptr;
    // The newline before COMMIT keeps a trailing "--" comment from swallowing it. Scripts must not
    // contain their own BEGIN, since SQLite transactions don't nest.
    const std::string script = "BEGIN;\n" + ss.str() + "\nCOMMIT;";
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: %s\n", err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(db);
        std::remove(tmp.c_str());
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "mkdb: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
