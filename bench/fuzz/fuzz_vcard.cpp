// libFuzzer target: any bytes as the content of a vCard file.
#include "platform/LecteurVCard.h"

#include <QDate>
#include <cstdint>
#include <cstdlib>

namespace {

// Calls abort rather than assert, so a broken rule stops the run even where NDEBUG removes
// assertions.
void verifier(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const platform::vcard::Lecture lecture = platform::vcard::lire(contenu);
    verifier(lecture.ignorees >= 0);
    // Starts below zero so a first card at position 0 passes. Positions must then strictly
    // increase: 0, 2, 5 passes, while 0, 2, 2 aborts at the third card.
    int precedente = -1;
    for (const platform::vcard::Carte &c : lecture.cartes) {
        verifier(c.position > precedente);
        precedente = c.position;
        // An absent part of an address is accepted, but a part that is present must hold text.
        for (const auto &a : c.adresses)
            for (const auto &p : {a.rue, a.codePostal, a.ville})
                verifier(!p || !p->isEmpty());
        for (const QString &t : c.telephones)
            verifier(!t.isEmpty());
        for (const QString &e : c.emails)
            verifier(!e.isEmpty());
        verifier(!c.aDateNaissance || !c.dateNaissance.isEmpty());
        // A whole date comes out as a valid yyyy-MM-dd.
        if (c.dateNaissance.size() == 10 && c.dateNaissance[4] == QLatin1Char('-')
            && QDate::fromString(c.dateNaissance, QStringLiteral("yyyy-MM-dd")).isValid())
            verifier(platform::vcard::dateNaissance(c.dateNaissance) == c.dateNaissance);
    }
    // Reached only when every check held, since a failed one aborts the process.
    return 0;
}
