#pragma once

#include <functional>

#include "bo/RendezVous.h"
#include "gui/View.h"

#include <QDateTime>
#include <memory>
#include <optional>

namespace dao {
class ConfigurationAppli;
}
namespace gui {
class ListeObjets;
}

namespace views {

class irListRendezVous;

// Bevel of the screen's six buttons: drawn once, without animation.
struct BiseauBoutons
{
    static constexpr int blurX = 10;
    static constexpr int blurY = 10;
    static constexpr int strength = 1;
    static constexpr int distance = 10;
    static constexpr int angle = 45;
};

// Sizes of the period navigator's buttons (pixels, shares of the row's width).
struct TaillesNavigateur
{
    static constexpr int largeurMin = 40;
    static constexpr double partLaterale = 0.25;
    static constexpr double partCentre = 0.40;
    static constexpr int hauteur = 40;
};

// The appointment list: grouping buttons, period navigator, sort slider, the
// rows of the period and the add button.
class RendezVousView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousView, "views::RendezVousView", "qrc:/views/RendezVousView.qml")

    Q_PROPERTY(QObject *acRdvMedicaux READ acRdvMedicauxObjet CONSTANT)
    Q_PROPERTY(QString libelleDateMoins READ libelleDateMoins NOTIFY navigateurChanged)
    Q_PROPERTY(QString libelleDatePrecise READ libelleDatePrecise NOTIFY navigateurChanged)
    Q_PROPERTY(QString libelleDatePlus READ libelleDatePlus NOTIFY navigateurChanged)
    Q_PROPERTY(bool datePreciseActive READ datePreciseActive NOTIFY navigateurChanged)
    Q_PROPERTY(QString styleRegrouperParJour READ styleRegrouperParJour NOTIFY stylesChanged)
    Q_PROPERTY(QString styleRegrouperParSemaine READ styleRegrouperParSemaine NOTIFY stylesChanged)
    Q_PROPERTY(QString styleRegrouperParMois READ styleRegrouperParMois NOTIFY stylesChanged)
    Q_PROPERTY(int biseauBlurX READ biseauBlurX CONSTANT)
    Q_PROPERTY(int biseauBlurY READ biseauBlurY CONSTANT)
    Q_PROPERTY(int biseauStrength READ biseauStrength CONSTANT)
    Q_PROPERTY(int biseauDistance READ biseauDistance CONSTANT)
    Q_PROPERTY(int biseauAngle READ biseauAngle CONSTANT)
    Q_PROPERTY(int largeurMinBouton READ largeurMinBouton CONSTANT)
    Q_PROPERTY(double partBoutonLateral READ partBoutonLateral CONSTANT)
    Q_PROPERTY(double partBoutonCentre READ partBoutonCentre CONSTANT)
    Q_PROPERTY(int hauteurBouton READ hauteurBouton CONSTANT)

public:
    static inline const QString JOUR = QStringLiteral("jour");
    static inline const QString SEMAINE = QStringLiteral("semaine");
    static inline const QString MOIS = QStringLiteral("mois");
    static inline const QString STYLE_SELECTIONNE = QStringLiteral("RDVregroupementSelectionne");
    static inline const QString STYLE_DESELECTIONNE = QStringLiteral("RDVregroupementDeselectionne");

    RendezVousView();
    ~RendezVousView() override;

    void view_preinitializeHandler() override;
    void view_creationCompleteHandler() override;

    // The screens of this screen's set.
    virtual const gui::ViewClass &classeEditeur() const;
    virtual const gui::ViewClass &classeSelectionDatePrecise() const;
    // A row controller of this set.
    virtual irListRendezVous *nouvelleLigne();

    // Fields of the Parts.
    std::unique_ptr<bo::RendezVous> myRdvMedicaux;
    gui::ListeObjets *acRdvMedicaux = nullptr;
    uint CONFIG_FirstDayOfWeek = 1;
    QDateTime vDatePrecedente;
    QDateTime vDateSuivante;
    QDateTime vDatePrecise;

    // One build of the period navigator for the current grouping. A database
    // error is told to the user and ends the build (gui::EchecSignale),
    // leaving the labels and targets as they were.
    void peupler_BoutonsChangementDeDates(const std::optional<QDateTime> &cible = std::nullopt);
    void refreshListRendezVous();
    void onChangeListRendezVous(const QString &cle = QStringLiteral("dateHeure"),
                                const QString &suite = QStringLiteral(",nomPatient, prenomPatient"));

    // Navigator handlers, one per grouping and button.
    void onBtnSelectionDateMoinsAdd();
    void onBtnSelectionDatePreciseAdd();
    void onBtnSelectionDatePlusAdd();
    void onBtnSelectionSemaineMoinsAdd();
    void onBtnSelectionSemainePlusAdd();
    void onBtnSelectionMoisPrecedente();
    void onBtnSelectionMoisSuivant();

    // Entry points of the layout.
    Q_INVOKABLE void btnSelectionDateMoins_click();
    Q_INVOKABLE void btnSelectionDatePrecise_click();
    Q_INVOKABLE void btnSelectionDatePlus_click();
    Q_INVOKABLE void onClickBtnRegrouperParJour();
    Q_INVOKABLE void onClickBtnRegrouperParSemaine();
    Q_INVOKABLE void onClickBtnRegrouperParMois();
    Q_INVOKABLE void onChangeEndSldTrierRDV(double position = -1);
    Q_INVOKABLE QString onClickSldTrierRDV(double position) const;
    Q_INVOKABLE void onCreationCompleteSldRdv();
    Q_INVOKABLE void btnAjouterRendezVous_click();
    // The controller of a row of the list, owned by the row's item.
    Q_INVOKABLE QObject *creerLigne(QQuickItem *item);

    // Key and tail of a sort position.
    static std::pair<QString, QString> ordreTri(int position);

    // Reads, on the calling thread, the rows that this screen shows first when
    // it is built on `c`, for the records to serve that read on `cible`'s thread.
    // `configurationLue` runs once `c` is no longer used, before the read.
    static void anticiperLecture(const dao::ConfigurationAppli &c, QThread *cible,
                                 const std::function<void()> &configurationLue);

    QObject *acRdvMedicauxObjet() const;
    QString libelleDateMoins() const { return m_libelleMoins; }
    QString libelleDatePrecise() const { return m_libellePrecise; }
    QString libelleDatePlus() const { return m_libellePlus; }
    bool datePreciseActive() const { return m_datePreciseActive; }
    QString styleRegrouperParJour() const { return m_styleJour; }
    QString styleRegrouperParSemaine() const { return m_styleSemaine; }
    QString styleRegrouperParMois() const { return m_styleMois; }
    int biseauBlurX() const { return BiseauBoutons::blurX; }
    int biseauBlurY() const { return BiseauBoutons::blurY; }
    int biseauStrength() const { return BiseauBoutons::strength; }
    int biseauDistance() const { return BiseauBoutons::distance; }
    int biseauAngle() const { return BiseauBoutons::angle; }
    int largeurMinBouton() const { return TaillesNavigateur::largeurMin; }
    double partBoutonLateral() const { return TaillesNavigateur::partLaterale; }
    double partBoutonCentre() const { return TaillesNavigateur::partCentre; }
    int hauteurBouton() const { return TaillesNavigateur::hauteur; }

signals:
    void navigateurChanged();
    void stylesChanged();

private:
    // One of the three groupings the list reads by; any other reads nothing.
    static bool regroupementConnu(const QString &regroupement);
    // The date the navigator is built on: `cible`, else the precise date
    // chosen, else the grouping's stored selection.
    static QDateTime reference(const dao::ConfigurationAppli &c, const std::optional<QDateTime> &cible);
    // Places the period of `r` for the grouping in `rdv`'s selection.
    static void placerPeriode(bo::RendezVous &rdv, const QString &regroupement, const QDateTime &r, int premierJour);
    // The rows of the placed period, in the order of `cle` and `suite`.
    static QList<std::shared_ptr<dao::RendezVous>> lirePeriode(bo::RendezVous &rdv, const QString &regroupement,
                                                              int premierJour, const QString &cle,
                                                              const QString &suite);
    dao::ConfigurationAppli *config() const;
    void regrouperPar(const QString &regroupement);
    void styler(const QString &selectionne);
    void trierEtInterroger(double position);
    int positionSlider() const;
    void libeller(const QString &moins, const QString &precise, const QString &plus, bool preciseActive);

    QString m_libelleMoins, m_libellePrecise, m_libellePlus;
    bool m_datePreciseActive = true;
    QString m_styleJour, m_styleSemaine, m_styleMois;
};

} // namespace views
