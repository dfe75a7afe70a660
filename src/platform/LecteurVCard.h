#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// A reader of vCard files (2.1, 3.0 and 4.0): the fields the address book
// offers of each card. Depends on Qt Core only.
namespace platform::vcard {

// One postal address; a part left empty in the card is absent.
struct Adresse
{
    std::optional<QString> rue;
    std::optional<QString> codePostal;
    std::optional<QString> ville;
};

struct Carte
{
    // Position of the card in its file, counted from 0 over every card that
    // begins there, read or not.
    int position = 0;
    QString uid;
    // FN, else the parts of N joined by blanks; empty when the card has neither.
    QString nomAffiche;
    // The components of N (family, given, additional, prefix, suffix).
    QStringList nom;
    // BDAY as yyyy-MM-dd when it names a whole date, else as written; a date
    // without year gives none.
    QString dateNaissance;
    bool aDateNaissance = false;
    QList<Adresse> adresses;
    QStringList telephones;
    QStringList emails;
};

struct Lecture
{
    QList<Carte> cartes;
    // Cards that could not be read (a card without its end, a card begun
    // inside another): not in `cartes`.
    int ignorees = 0;
};

// Reads the cards of a file as its bytes come, in pieces of any size, and
// hands each card to `surCarte` once its end is read. Lines may end in CRLF,
// LF or CR. Text is UTF-8 unless a CHARSET parameter says otherwise; a value
// that is not valid UTF-8 is read as Latin-1. A line of a card that is not a
// property is passed over; control characters other than tab and line feed
// are dropped from values.
class Analyseur
{
public:
    explicit Analyseur(std::function<void(Carte &&)> surCarte);
    ~Analyseur();
    Analyseur(const Analyseur &) = delete;
    Analyseur &operator=(const Analyseur &) = delete;

    void ajouter(const char *octets, qsizetype taille);
    // The end of the file.
    void terminer();
    int ignorees() const;

private:
    struct Etat;
    std::unique_ptr<Etat> d;
};

// Reads every card of a file's content.
Lecture lire(const QByteArray &contenu);

// The birth date text of a BDAY value: yyyy-MM-dd for 19770101, 1977-01-01
// or 1977-01-01T00:00:00Z; empty for a date without year ("--0415", "---15",
// or the year 1604 that phones write for one); any other value trimmed as it
// stands.
QString dateNaissance(const QString &valeur);

} // namespace platform::vcard
