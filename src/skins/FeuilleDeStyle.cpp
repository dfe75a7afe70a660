/*
 * Chooses a skin class from selector, style name and density, builds it through a table of
 * factories, and resolves style values from three layers of static tables. skin() is the path that
 * controls take: it computes the class name, reuses a matching child of the host or creates a new
 * skin, then binds it to the host. The skins come back to style() and styles() for their looks, so
 * selector and style name drive both the class and the colours. The tables are built on first use
 * and not changed afterwards.
 */
#include "skins/FeuilleDeStyle.h"

#include "KorvaneRizirira.h"
#include "skins/CustomHSliderSkin120.h"
#include "skins/CustomHSliderSkin160.h"
#include "skins/CustomHSliderSkin240.h"
#include "skins/CustomHSliderSkin320.h"
#include "skins/CustomTextAreaSkin.h"
#include "skins/CustomViewMenuTop.h"
#include "skins/buttons/ButtonsViewsChoix120.h"
#include "skins/buttons/ButtonsViewsChoix160.h"
#include "skins/buttons/ButtonsViewsChoix240.h"
#include "skins/buttons/ButtonsViewsChoix320.h"
#include "skins/buttons/ComboBoxToggleButtonSkinAS120.h"
#include "skins/buttons/ComboBoxToggleButtonSkinAS160.h"
#include "skins/buttons/ComboBoxToggleButtonSkinAS240.h"
#include "skins/buttons/ComboBoxToggleButtonSkinAS320.h"

#include <QHash>
#include <QQmlEngine>
#include <functional>

namespace skins {

namespace {

using Fabrique = std::function<SkinBase *(int, QObject *)>;

// A class of one density class.
template <class T>
Fabrique fabrique()
{
    // The density argument is ignored, since the class itself stands for one density; it is there
    // so that both kinds of factory share one signature.
    return [](int, QObject *parent) { return new T(parent); };
}

// A class that serves every density class.
template <class T>
Fabrique fabriqueToutesDensites()
{
    return [](int densite, QObject *parent) { return new T(densite, parent); };
}

// Each key must equal both the name composed by classeSkin() and the class's own name without its
// namespaces. skin() compares the two, so a key that differs from the class name would make it
// replace the skin on each call.
const QHash<QString, Fabrique> &fabriques()
{
    static const QHash<QString, Fabrique> f{
        {QStringLiteral("ButtonsViewsChoix120"), fabrique<buttons::ButtonsViewsChoix120>()},
        {QStringLiteral("ButtonsViewsChoix160"), fabrique<buttons::ButtonsViewsChoix160>()},
        {QStringLiteral("ButtonsViewsChoix240"), fabrique<buttons::ButtonsViewsChoix240>()},
        {QStringLiteral("ButtonsViewsChoix320"), fabrique<buttons::ButtonsViewsChoix320>()},
        {QStringLiteral("ComboBoxToggleButtonSkin120"), fabrique<buttons::ComboBoxToggleButtonSkin120>()},
        {QStringLiteral("ComboBoxToggleButtonSkin160"), fabrique<buttons::ComboBoxToggleButtonSkin160>()},
        {QStringLiteral("ComboBoxToggleButtonSkin240"), fabrique<buttons::ComboBoxToggleButtonSkin240>()},
        {QStringLiteral("ComboBoxToggleButtonSkin320"), fabrique<buttons::ComboBoxToggleButtonSkin320>()},
        {QStringLiteral("ComboBoxToggleButtonSkinAS120"), fabrique<buttons::ComboBoxToggleButtonSkinAS120>()},
        {QStringLiteral("ComboBoxToggleButtonSkinAS160"), fabrique<buttons::ComboBoxToggleButtonSkinAS160>()},
        {QStringLiteral("ComboBoxToggleButtonSkinAS240"), fabrique<buttons::ComboBoxToggleButtonSkinAS240>()},
        {QStringLiteral("ComboBoxToggleButtonSkinAS320"), fabrique<buttons::ComboBoxToggleButtonSkinAS320>()},
        {QStringLiteral("CustomHSliderSkin120"), fabrique<CustomHSliderSkin120>()},
        {QStringLiteral("CustomHSliderSkin160"), fabrique<CustomHSliderSkin160>()},
        {QStringLiteral("CustomHSliderSkin240"), fabrique<CustomHSliderSkin240>()},
        {QStringLiteral("CustomHSliderSkin320"), fabrique<CustomHSliderSkin320>()},
        {QStringLiteral("CustomTextAreaSkin"), fabriqueToutesDensites<CustomTextAreaSkin>()},
        {QStringLiteral("CustomViewMenuTop"), fabriqueToutesDensites<CustomViewMenuTop>()},
    };
    return f;
}

// The densities that have classes of their own; the number becomes the suffix of the class name.
bool estClasseDeDensite(int d)
{
    return d == 120 || d == 160 || d == 240 || d == 320;
}

// Looks of the style names, for every selector.
const QHash<QString, QVariantMap> &stylesParNom()
{
    static const QHash<QString, QVariantMap> s{
        // The placeholder look: grey, slanted.
        {QStringLiteral("textInputTexteGrisDeLabel"),
         {{"color", "#8C8C8C"}, {"fontStyle", "italic"}}},
        {QStringLiteral("textInputTexteNormal"), {{"color", "#202020"}, {"fontStyle", "normal"}}},
        // The current grouping stands out: dark fill, white bold label.
        {QStringLiteral("RDVregroupementSelectionne"),
         {{"couleurHaut", "#3D7DBA"},
          {"couleurBas", "#1F4E79"},
          {"couleurBordure", "#143552"},
          {"color", "#FFFFFF"},
          {"fontWeight", "bold"}}},
        {QStringLiteral("RDVregroupementDeselectionne"),
         {{"couleurHaut", "#FFFFFF"},
          {"couleurBas", "#DCE3EA"},
          {"couleurBordure", "#A9B8C7"},
          {"color", "#1F4E79"},
          {"fontWeight", "normal"}}},
        // A screen's main action (add, show): filled, white bold label.
        {QStringLiteral("boutonAction"),
         {{"couleurHaut", "#3A78B0"},
          {"couleurBas", "#2C6AA0"},
          {"couleurBordure", "#1F4E79"},
          {"color", "#FFFFFF"},
          {"fontWeight", "bold"}}},
    };
    return s;
}

// The base look of each kind of control, used where the style name says nothing. ChampTexte has an
// entry here although classeSkin() gives it no skin.
const QHash<QString, QVariantMap> &stylesParSelecteur()
{
    static const QHash<QString, QVariantMap> s{
        {FeuilleDeStyle::BOUTON_VUE,
         {{"couleurHaut", "#FFFFFF"},
          {"couleurBas", "#DCE3EA"},
          {"couleurBordure", "#A9B8C7"},
          {"color", "#1F4E79"},
          {"fontWeight", "normal"},
          {"fontSize", 16},
          {"rayon", 6}}},
        {FeuilleDeStyle::BOUTON_LISTE_DEROULANTE,
         {{"couleurHaut", "#FFFFFF"},
          {"couleurBas", "#E6EBF0"},
          {"couleurBordure", "#A9B8C7"},
          {"couleurFleche", "#1F4E79"},
          {"color", "#202020"},
          {"fontWeight", "normal"},
          {"fontSize", 16},
          {"rayon", 4}}},
        {FeuilleDeStyle::CURSEUR_H,
         {{"couleurPiste", "#C5D0DB"},
          {"couleurPisteBordure", "#8FA3B8"},
          {"couleurPouce", "#FFFFFF"},
          {"couleurPouceBordure", "#1F4E79"},
          {"couleurTipHaut", "#505050"},
          {"couleurTipBas", "#262626"},
          {"couleurTipTexte", "#FFFFFF"},
          {"fontSize", 14}}},
        {FeuilleDeStyle::ZONE_TEXTE,
         {{"borderVisible", true},
          {"borderColor", "#8FA3B8"},
          {"borderAlpha", 1.0},
          {"contentBackgroundColor", "#FFFFFF"},
          {"color", "#202020"},
          {"fontStyle", "normal"},
          {"promptColor", "#8C8C8C"},
          {"lineBreak", "toFit"},
          {"paddingLeft", 6},
          {"paddingTop", 4},
          {"paddingRight", 6},
          {"paddingBottom", 4},
          {"verticalAlign", "top"}}},
        {FeuilleDeStyle::CHAMP_TEXTE, {{"color", "#202020"}, {"fontStyle", "normal"}}},
        {FeuilleDeStyle::VIEW_MENU,
         {{"couleurDivider", "#1F4E79"},
          {"couleurFond", "#9FB3C8"},
          {"couleurItem", "#FAFAFA"},
          {"couleurItemEnfonce", "#CFE0F0"},
          {"color", "#1F4E79"}}},
    };
    return s;
}

// Last resort for a property that neither table holds: a CurseurH without a style name has no
// `color` of its own and gets #202020.
const QVariantMap &stylesGlobaux()
{
    static const QVariantMap s{{"chromeColor", "#1F4E79"}, {"color", "#202020"}};
    return s;
}

} // namespace

int FeuilleDeStyle::densiteApplication()
{
    KorvaneRizirira *app = KorvaneRizirira::instance();
    // Worked out afresh on each call, so densite() follows the application as long as no density
    // has been set.
    return app ? app->densite() : 160;
}

// Zero or a negative value hands the choice back to the application, as densite() uses only a
// positive one. Existing skins are not touched: a control gets the class of the new density at its
// next call to skin().
void FeuilleDeStyle::setDensite(int d)
{
    if (d == m_densite)
        return;
    m_densite = d;
    emit densiteChanged();
}

QString FeuilleDeStyle::classeSkin(const QString &selecteur, const QString &styleName, int densite)
{
    // These two come before the density check because their classes serve every density: at 200,
    // ViewMenu still gets its skin while BoutonVue gets an empty name.
    if (selecteur == ZONE_TEXTE)
        return QStringLiteral("CustomTextAreaSkin");
    if (selecteur == VIEW_MENU)
        return QStringLiteral("CustomViewMenuTop");
    if (!estClasseDeDensite(densite))
        return QString();
    QString famille;
    // Only the combo-box toggle button looks at the style name: at 240, "listeDeroulanteAuContenu"
    // gives ComboBoxToggleButtonSkin240 and any other name ComboBoxToggleButtonSkinAS240.
    if (selecteur == BOUTON_VUE)
        famille = QStringLiteral("ButtonsViewsChoix");
    else if (selecteur == BOUTON_LISTE_DEROULANTE)
        famille = styleName == STYLE_LISTE_AU_CONTENU ? QStringLiteral("ComboBoxToggleButtonSkin")
                                                      : QStringLiteral("ComboBoxToggleButtonSkinAS");
    else if (selecteur == CURSEUR_H)
        famille = QStringLiteral("CustomHSliderSkin");
    else
        return QString();
    return famille + QString::number(densite);
}

SkinBase *FeuilleDeStyle::creerSkin(const QString &classe, int densite, QObject *parent)
{
    // A single lookup serves both the test and the call; an empty class name is not in the table
    // and gives null too.
    const auto i = fabriques().constFind(classe);
    return i == fabriques().constEnd() ? nullptr : i.value()(densite, parent);
}

// For BoutonVue with "boutonAction", `color` is #FFFFFF from the style name, `fontSize` is 16 from
// the selector and `chromeColor` comes from the global table. A property found nowhere gives an
// invalid QVariant.
QVariant FeuilleDeStyle::style(const QString &selecteur, const QString &styleName, const QString &propriete)
{
    const auto n = stylesParNom().constFind(styleName);
    if (n != stylesParNom().constEnd() && n->contains(propriete))
        return n->value(propriete);
    const auto s = stylesParSelecteur().constFind(selecteur);
    if (s != stylesParSelecteur().constEnd() && s->contains(propriete))
        return s->value(propriete);
    return stylesGlobaux().value(propriete);
}

// Must keep the same precedence as style(). The maps are laid over each other from weakest to
// strongest, so the style name's values are written last and win; an unknown selector or style
// name adds an empty map.
QVariantMap FeuilleDeStyle::styles(const QString &selecteur, const QString &styleName)
{
    QVariantMap r = stylesGlobaux();
    for (const QVariantMap &m : {stylesParSelecteur().value(selecteur), stylesParNom().value(styleName)})
        for (auto i = m.constBegin(); i != m.constEnd(); ++i)
            r.insert(i.key(), i.value());
    return r;
}

// A host may carry several skins, one for each selector.
QObject *FeuilleDeStyle::skin(QObject *host, const QString &selecteur, const QString &styleName)
{
    if (!host)
        return nullptr;
    const QString classe = classeSkin(selecteur, styleName, densite());
    SkinBase *ancien = nullptr;
    // Direct children only, so that a skin belonging to a control nested inside the host is not
    // mistaken for the host's own.
    for (SkinBase *s : host->findChildren<SkinBase *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (s->selecteur() != selecteur)
            continue;
        // A new style name that leads to the same class keeps the skin; the skin picks the name up
        // itself from the host's `styleName` property.
        if (s->classeSkin() == classe)
            return s;
        // Right selector but another class: kept aside until its replacement exists.
        ancien = s;
    }
    SkinBase *s = classe.isEmpty() ? nullptr : creerSkin(classe, densite(), host);
    if (!s)
        return nullptr;
    // An object returned by an invokable method can otherwise pass to the QML engine and be
    // garbage collected; here the host, as parent, deletes it.
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    // The selector goes first: setHost() reads the host at once, and styles looked up during that
    // reading need the selector.
    s->setSelecteur(selecteur);
    s->setHost(host);
    if (ancien) {
        // Cuts the old skin off from the host's signals, so that two skins do not react to the
        // same change.
        ancien->setHost(nullptr);
        // Deletion waits for the event loop. Without a parent the old skin is no longer found by
        // the search above in the meantime, and callers still using it on the stack keep a live
        // object.
        ancien->setParent(nullptr);
        ancien->deleteLater();
    }
    return s;
}

} // namespace skins
