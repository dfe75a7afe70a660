#include "views/irListRendezVous.h"

#include "KorvaneRizirira.h"
#include "bo/DateUtils.h"
#include "bo/RendezVous.h"
#include "dao/RendezVous.h"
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
    affichage->setProperty("text", m);
    const qsizetype l = affichage->property("text").toString().size();
    affichage->setHeight(8.0 * double(l) / 15.0);
}

void irListRendezVous::onModifierStatutFaitRdv(bool fait)
{
    gui::garde([&] {
        if (!m_rdv)
            return;
        // The toggle has switched before the write.
        setFait(fait);
        const dao::RendezVous &r = *m_rdv;
        const QDateTime dateHeure(
            QDate(r.dateHeureAnnee().toInt(), r.dateHeureMois().toInt(), r.dateHeureJour().toInt()),
            QTime(r.dateHeureHeures().toInt(), r.dateHeureMinutes().toInt(), 0, 0));
        QVariant encaissement;
        if (!r.honorDateEncaisJour().isEmpty())
            encaissement = QDateTime(QDate(r.honorDateEncaisAnnee().toInt(), r.honorDateEncaisMois().toInt(),
                                           r.honorDateEncaisJour().toInt()),
                                     QTime(0, 0));
        bool nombre = false;
        const qint64 idEtablissement = r.idEtablissement().toLongLong(&nombre);
        const bool modifie = bo::RendezVous().modifier(
            r.id(), dateHeure, r.idPatient().isValid() ? r.idPatient() : QVariant(0), fait, r.description(),
            r.idTypePathologie().isValid() ? r.idTypePathologie() : QVariant(0), nombre ? idEtablissement : 0,
            r.honorairesMontantLibre(), encaissement, r.honorairesStatutPaye(),
            r.honorairesMoyenDePaiement().isValid() ? r.honorairesMoyenDePaiement() : QVariant(0),
            r.statutFeuilleDeSoinsTransmise());
        // The stored state is the record's, so that a row built again shows it.
        if (modifie && m_rdv)
            m_rdv->setStatutFait(fait);
        setFontWeight(fait);
    });
}

void irListRendezVous::taLabelCorps_click()
{
    gui::garde([&] {
        if (!ecran || !m_rdv || !ecran->navigator())
            return;
        std::shared_ptr<QObject> donnees = ecran->acRdvMedicaux->partage(m_rdv.data());
        if (!donnees)
            return;
        ecran->app()->afficherCacherSpinnerBitmap(true, ecran);
        ecran->navigator()->pushView(classeEditeur(), donnees);
    });
}

} // namespace views
