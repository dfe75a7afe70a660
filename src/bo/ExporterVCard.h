#pragma once

#include "dao/Database.h"

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <functional>

class QIODevice;

namespace bo {

// Writes every contact (patients, establishments, funds) into one vCard 2.1
// file in the documents folder, then hands it to the share sheet.
//
// The contacts are read as the three business objects list them (only the
// columns of the cards, on one connection) and the text is built on the
// calling thread; the file is written on a worker through QSaveFile (mode
// 0600), so a failed write leaves no file. The two state fields report the
// outcome of the latest export only.
//
// Values are written as stored but for two things: each run of control
// characters (line breaks among them, not tabs) is written as one blank, and
// within the structured values N and ADR "\" and ";" are escaped as "\\" and
// "\;", so that no value can end its line or shift a card's fields.
class ExporterVCard : public QObject
{
    Q_OBJECT
public:
    static inline const QString ERREUR_ECRITURE = QStringLiteral("Erreur : le fichier n'a pas été généré !");
    static inline const QString ERREUR_SUPPRESSION =
        QStringLiteral("Erreur : le fichier n'a pas été supprimé ! Description : ");
    static inline const QString TEXTE_PARTAGE = QStringLiteral("Ouvrez le fichier *.VCF pour importer vos contacts.");
    static inline const QString TYPE_MIME = QStringLiteral("text/html");

    explicit ExporterVCard(QObject *parent = nullptr);
    ~ExporterVCard() override;

    // State of the latest export.
    bool flagFileVCFCreated = false;
    QString textIOError;
    // Its file.
    QString nomFichier;
    QString nativePathFichier;
    QFileInfo fileDestination;

    // "tous": every contact. True when there is nothing to export (no file
    // is made); false once the write has started. Database errors pass on.
    bool vCard_ExporterContacts_VCF(const QString &typeContacts);
    // Hands the latest file to the share sheet; never raises.
    void partager_FichierVCF();
    // Deletes the latest file; on failure sets textIOError.
    bool supprimer_FichierVCF();

    // The cards of the contacts, in their order, as the export writes them. A
    // contact holding "prenom" is a person, any other an organisation.
    static QString parse_VCard(const QList<dao::Ligne> &contacts);
    // A record's fields by name.
    static dao::Ligne fiche(const QObject &record);
    // Organisations first, then persons by first name (French order, case
    // and accents ignored); equal names keep their order.
    static void trierParPrenom(QList<dao::Ligne> &contacts);

    // Writes still running, the late ones of earlier exports included.
    int ecrituresEnCours() const { return m_enCours; }

    // Seams. The current Unix time in milliseconds.
    static std::function<qint64()> maintenantMs;
    // Writes the bytes into the open file; runs on the worker.
    static std::function<bool(QIODevice &, const QByteArray &)> ecrireOctets;

    // The folder of the export files.
    static QString dossierDocuments();
    // Makes the folder (0700) when missing, then writes and commits the file.
    static bool ecrireFichier(const QString &chemin, const QByteArray &octets,
                              const std::function<bool(QIODevice &, const QByteArray &)> &ecrire);

private:
    quint64 m_export = 0;
    qint64 m_dernierMs = 0;
    int m_enCours = 0;
};

} // namespace bo
