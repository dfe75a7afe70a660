/*
 * Keeps one row of the appointment list in step with its visit record. Assigning a record runs the
 * set-up, which copies the done flag, builds the summary as HTML and puts it in the row's text
 * item. Toggling the row writes the flag to the database first and updates the record in memory
 * only when a row was really changed. Clicking the summary opens the editor on the same shared
 * record. The screen, item and record are held by weak pointers, so each can vanish and is tested
 * before use.
 */
#include "views/irListRendezVous.h"

#include "KorvaneRizirira.h"
#include "bo/DateUtils.h"
#include "bo/RendezVous.h"
#include "dao/RendezVous.h"
#include "gui/EchecDonnees.h"
#include "gui/Garde.h"
#include "gui/ListeObjets.h"
#include "gui/ViewNavigator.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views/RendezVousView.h"

namespace views {

irListRendezVous::irListRendezVous(QObject *parent) : QObject(parent) {}

QObject *irListRendezVous::dataObjet() const
{
    return m_rdv.data();
}

void irListRendezVous::setData(QObject *data)
{
    // An object of another type casts to null, which clears the record; the set-up then returns at
    // once and the row keeps its last display.
    auto *rdv = qobject_cast<dao::RendezVous *>(data);
    if (rdv == m_rdv)
        return;
    m_rdv = rdv;
    emit dataChanged();
    gui::garde([&] { view_creationCompleteHandler(); });
}

const gui::ViewClass &irListRendezVous::classeEditeur() const
{
    return RendezVousAjouterModifierView::classeVue();
}

void irListRendezVous::setFait(bool f)
{
    if (m_fait == f)
        return;
    m_fait = f;
    emit faitChanged();
}

void irListRendezVous::setFontWeight(bool gras)
{
    const QString w = gras ? QStringLiteral("bold") : QStringLiteral("normal");
    if (m_fontWeight == w)
        return;
    m_fontWeight = w;
    emit fontWeightChanged();
}

void irListRendezVous::view_creationCompleteHandler()
{
    // The flag must be copied before the weight is set, because the weight is taken from m_fait.
    if (!m_rdv)
        return;
    // The glow is static: the layout draws it from GlowFait.
    setFait(m_rdv->statutFait());
    peuplerRegrouperParDate();
    setFontWeight(m_fait);
}

QString irListRendezVous::markup(const dao::RendezVous &r)
{
    const QDate jour(r.dateHeureAnnee().toInt(), r.dateHeureMois().toInt(), r.dateHeureJour().toInt());
    const QTime heure(r.dateHeureHeures().toInt(), r.dateHeureMinutes().toInt());
    // Noon and 1 January 2000 only fill the half of each QDateTime that its formatter is not meant
    // to show.
    const QString date = bo::DateUtils::formaterAffichageDeDate(QDateTime(jour, QTime(12, 0)), true);
    const QString hm = bo::DateUtils::formaterAffichageHeuresMinutes(QDateTime(QDate(2000, 1, 1), heure));
    QString m = QStringLiteral("<b><font color='#0000ce'>") + date.toHtmlEscaped() + QStringLiteral(" à ")
        + hm.toHtmlEscaped() + QStringLiteral("</font></b>  - <font color='#ce0000'>")
        + r.prenomPatient().toHtmlEscaped() + QLatin1Char(' ') + r.nomPatient().toHtmlEscaped()
        + QStringLiteral("</font>\n");
    if (!r.adresseCompletePatient().isEmpty())
        m += QStringLiteral("<font color='#008822'>") + r.adresseCompletePatient().toHtmlEscaped()
            + QStringLiteral("</font>");
    m += QStringLiteral("</p>");
    return m;
}

QString irListRendezVous::texteAffiche(const QString &markup)
{
    QString t = markup;
    return t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

void irListRendezVous::peuplerRegrouperParDate()
{
    if (!m_rdv)
        return;
    const QString m = texteAffiche(markup(*m_rdv));
    QQuickItem *affichage = item ? item->findChild<QQuickItem *>(QStringLiteral("taLabelCorps")) : nullptr;
    if (!affichage)
        return;
    // The length is read back from the display, so it counts what the property returns, not the
    // visible characters. The height grows in proportion: 150 characters give 8 * 150 / 15 = 80.
    affichage->setProperty("text", m);
    const qsizetype l = affichage->property("text").toString().size();
    affichage->setHeight(8.0 * double(l) / 15.0);
}

void irListRendezVous::onModifierStatutFaitRdv(bool fait)
{
    gui::garde([&] {
        if (!m_rdv)
            return;
        // Kept before anything changes, so that a failed write has a state to go back to.
        const bool stocke = m_rdv->statutFait();
        // The toggle has switched before the write.
        setFait(fait);
        // Only the done flag is written: what another window saved meanwhile
        // in the other columns of the visit stays.
        const QString echec = QStringLiteral("Le rendez-vous n'a pas été modifié !");
        // Stays false when the write fails before returning, so a failure and a missing row both
        // lead back to the stored state.
        bool modifie = false;
        const QVariant id = m_rdv->id();
        const bool ecrit = gui::gardeEcriture(ecran.data(), echec, [&] {
            modifie = bo::RendezVous().modifierStatutFait(id, fait);
        });
        // The write ran without error but changed no row, a case that gardeEcriture cannot see by
        // itself.
        if (ecrit && !modifie)
            gui::alerterEchecEcriture(ecran.data(), echec,
                                      QStringLiteral("ce rendez-vous n'est plus dans le fichier de données."));
        // A refused write shows the stored state again.
        const bool etat = modifie ? fait : stocke;
        // The record is tested again because its weak pointer may have been cleared during the
        // write or the alert.
        if (modifie && m_rdv)
            m_rdv->setStatutFait(fait);
        // On refusal this differs from the value set at the start, so faitChanged is emitted and
        // the toggle moves back. With a stored false and a click to true, m_fait goes true, then
        // false.
        setFait(etat);
        setFontWeight(etat);
    });
}

void irListRendezVous::taLabelCorps_click()
{
    gui::garde([&] {
        if (!ecran || !m_rdv || !ecran->navigator())
            return;
        // The editor receives shared ownership from the list, so the record outlives this row; a
        // record the list no longer holds opens nothing.
        std::shared_ptr<QObject> donnees = ecran->acRdvMedicaux->partage(m_rdv.data());
        if (!donnees)
            return;
        ecran->app()->afficherCacherSpinnerBitmap(true, ecran);
        ecran->navigator()->pushView(classeEditeur(), donnees);
    });
}

} // namespace views
