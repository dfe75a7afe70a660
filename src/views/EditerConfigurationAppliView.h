#pragma once

#include "gui/View.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace bo {
class AfficherNativeDialogs;
class ConfigurationAppli;
class ExporterVCard;
class ReponsesDialogue;
}
namespace gui {
class Minuterie;
}

namespace views {

// The settings screen: first day of the week, reset of all data, vCard
// export of the contacts, credits and the paid edition's store page.
class EditerConfigurationAppliView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EditerConfigurationAppliView, "views::EditerConfigurationAppliView",
                       "qrc:/views/EditerConfigurationAppliView.qml")
public:
    static constexpr int DELAI_EXPORT_MS = 50;
    static constexpr int INTERVALLE_SUIVI_MS = 500;

    EditerConfigurationAppliView();
    ~EditerConfigurationAppliView() override;

    std::unique_ptr<bo::ConfigurationAppli> myConfig;
    bo::AfficherNativeDialogs *myAfficherNativeDialog = nullptr;
    QPointer<bo::ReponsesDialogue> resultatNativeDialogEventIndex;
    // The screen's one exporter; with a running poll it outlives the screen.
    bo::ExporterVCard *myExportVCard = nullptr;
    // The running export poll, if any.
    QPointer<gui::Minuterie> interval1;

    void view_preinitializeHandler() override;
    void view_creationCompleteHandler() override;

    // The credits, one line break after each line.
    virtual QString texteCredits() const;
    // Fills the section titles and the credits.
    virtual void remplirTextes();

    void onRetablirConfigOrigine();
    // acConfigurationAppli read again (after a reset), the radios with it.
    void rechargerConfiguration();
    void onresultatDialogue_Reinitialiser_ChoisirReponse();
    void onresultatDialogue_PartagerVCF_ChoisirReponse();
    void testerFinExportVCard();
    void reset_ResultatNativeDialogEventIndex();

    // Handlers of the layout.
    Q_INVOKABLE void onModifierConfiguration(const QString &idControle);
    Q_INVOKABLE void onExporterVCard_VCF();
    Q_INVOKABLE void btnAcheterKorvane_click();
    // A tap on the credits' link.
    Q_INVOKABLE void lienCredits_click(const QString &lien);

    static const QString ADRESSE_AUTEUR;
    // Credits lines 3 and 4: the author with the address, the rights up to this year.
    static QString lignesCreditsAuteur();
    // The export notice, which names the file's folder.
    static QString texteNotice();
    static QString dossierExport();

protected:
    void alerte(const QString &message, const QString &titre);
    // Sets a text area's HTML; with `hauteurDuTexte`, its height follows the text's length.
    void remplir(const char *id, const QString &html, bool hauteurDuTexte = false);

private:
    void poser(const QString &message, const QString &titre, const QString &boutons, const QString &autre,
               int theme, void (EditerConfigurationAppliView::*gestionnaire)());
    void detacher();
    void exporter(int reponse);
    void demarrerSuivi();
    // One look at the export's state; true once it is over (shared or reported).
    static bool aboutissementExport(bo::ExporterVCard &exporteur, bo::AfficherNativeDialogs &dialogues);
};

} // namespace views
