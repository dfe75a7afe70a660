#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A temporary copy of the shipped database file, pointed at by dao::Database
// for as long as the object lives.
class BaseDeTest
{
public:
    BaseDeTest();
    ~BaseDeTest();
    QString chemin() const { return m_chemin; }
    // Runs raw SQL on the copy, outside the access object (fixtures, triggers).
    void executer(const QString &sql) const;
    // Reads one value with raw SQL (the stored text of a column, a count).
    QString valeur(const QString &sql) const;

private:
    std::unique_ptr<QTemporaryDir> m_dossier;
    QString m_chemin;
};

// The path of the shipped file built from the schema script.
QString fichierLivre();
