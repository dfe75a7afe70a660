/*
 * Drives a text area's skin: its state, its prompt item, the text styles and the border geometry.
 * lireHote derives the state from the host, and a change into or out of a prompt state makes,
 * attaches or detaches the prompt. Style changes only raise flags; a single delayed
 * commitProperties then hands the flagged styles to the text display and the prompt together.
 * Geometry takes a separate, immediate path through relayout, which runs on host changes, on
 * border styles and whenever a prompt is shown.
 */
#include "skins/CustomTextAreaSkin.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>

#include <tuple>

namespace skins {

namespace {

const QString PROMPT_STATES[] = {QStringLiteral("normalWithPrompt"), QStringLiteral("disabledWithPrompt")};

bool estEtatPrompt(const QString &etat)
{
    return etat.endsWith(QLatin1String("WithPrompt"));
}

// The value a text item takes for a style.
QVariant valeurPourTexte(const QString &style, const QVariant &v)
{
    if (style == QLatin1String("lineBreak"))
        return v.toString() == QLatin1String("explicit") ? 0 /* NoWrap */ : 4 /* Wrap */;
    if (style == QLatin1String("verticalAlign")) {
        const QString a = v.toString();
        if (a == QLatin1String("middle"))
            return int(Qt::AlignVCenter);
        if (a == QLatin1String("bottom"))
            return int(Qt::AlignBottom);
        return int(Qt::AlignTop);
    }
    return v.toReal();
}

const char *proprieteDeTexte(const QString &style)
{
    if (style == QLatin1String("lineBreak"))
        return "wrapMode";
    if (style == QLatin1String("verticalAlign"))
        return "verticalAlignment";
    if (style == QLatin1String("paddingLeft"))
        return "leftPadding";
    if (style == QLatin1String("paddingTop"))
        return "topPadding";
    if (style == QLatin1String("paddingRight"))
        return "rightPadding";
    // Whatever is not named above ends here, so the caller must pass only the six styles that
    // commitProperties hands on.
    return "bottomPadding";
}

} // namespace

CustomTextAreaSkin::CustomTextAreaSkin(int densite, QObject *parent) : SkinBase(densite, parent)
{
    poserEtatInitial(QStringLiteral("normal"));
}

QString CustomTextAreaSkin::etatPour(bool enabled, bool prompt)
{
    // Disabled with a prompt gives "disabledWithPrompt". The pieces matter: groupesDe tests the
    // "disabled" prefix, estEtatPrompt the "WithPrompt" suffix, and etats() lists the four
    // results.
    return QString::fromLatin1(enabled ? "normal" : "disabled") + QString::fromLatin1(prompt ? "WithPrompt" : "");
}

QStringList CustomTextAreaSkin::etats() const
{
    return {QStringLiteral("normal"), QStringLiteral("disabled"), PROMPT_STATES[0], PROMPT_STATES[1]};
}

QStringList CustomTextAreaSkin::groupesDe(const QString &etat) const
{
    if (etat.startsWith(QLatin1String("disabled")))
        return {QStringLiteral("disabledStates")};
    return {};
}

QStringList CustomTextAreaSkin::partiesNonTeintees() const
{
    return {QStringLiteral("background"), QStringLiteral("scroller"), QStringLiteral("promptDisplay"),
            QStringLiteral("border")};
}

QByteArrayList CustomTextAreaSkin::proprietesObservees() const
{
    return {"enabled", "text", "prompt", "width", "height"};
}

void CustomTextAreaSkin::lireHote()
{
    const QVariant enabled = valeurHote("enabled");
    // The prompt shows only while the text is empty and there is a prompt to show.
    const bool prompt = valeurHote("text").toString().isEmpty() && !valeurHote("prompt").toString().isEmpty();
    setCurrentState(etatPour(!enabled.isValid() || enabled.toBool(), prompt));
    // Needed even when the state stays the same, since width and height are observed too.
    relayout();
}

void CustomTextAreaSkin::finInitialisation()
{
    setColorizeChrome(true);
    // Everything is handed on once the parts exist.
    styleChanged(QString());
    relayout();
}

void CustomTextAreaSkin::etatChange(const QString &ancien, const QString &nouveau)
{
    // Going from "normal" to "disabled" leaves the prompt alone; only crossing between prompt and
    // non-prompt states attaches or detaches it.
    if (estEtatPrompt(nouveau) != estEtatPrompt(ancien))
        montrerPrompt(estEtatPrompt(nouveau));
}

void CustomTextAreaSkin::montrerPrompt(bool montrer)
{
    auto *contenu = qobject_cast<QQuickItem *>(host());
    if (!montrer) {
        // Out of the content, kept for the next prompt state.
        if (m_prompt)
            m_prompt->setParentItem(nullptr);
        return;
    }
    if (!m_prompt) {
        // The skin's own component comes first, then the host's "promptComponent"; with neither,
        // the state changes but no prompt is made.
        QQmlComponent *c = m_composantPrompt;
        if (!c && host())
            c = qvariant_cast<QQmlComponent *>(host()->property("promptComponent"));
        if (!c)
            return;
        // The context where the component was declared lets the prompt's bindings find the names
        // they use there.
        QQmlContext *ctx = c->creationContext() ? c->creationContext() : qmlContext(c);
        QObject *o = c->create(ctx);
        m_prompt = qobject_cast<QQuickItem *>(o);
        if (!m_prompt) {
            delete o;
            return;
        }
        // The QObject parent and C++ ownership keep the prompt alive while it has no parent item,
        // between two prompt states.
        m_prompt->setParent(this);
        QQmlEngine::setObjectOwnership(m_prompt, QQmlEngine::CppOwnership);
        if (m_prompt->objectName().isEmpty())
            m_prompt->setObjectName(QStringLiteral("promptDisplay"));
        emit promptDisplayChanged();
    }
    if (contenu) {
        m_prompt->setParentItem(contenu);
        // stackAfter works between siblings only, hence the test; it puts the prompt just above
        // the scroller.
        if (QQuickItem *s = scroller(); s && s->parentItem() == contenu)
            m_prompt->stackAfter(s);
    }
    // A new or returning prompt takes the styles and the geometry again.
    if (!m_prompt.isNull()) {
        m_lineBreakChanged = m_paddingChanged = m_verticalAlignChanged = true;
        emit drapeauxChanged();
        invaliderProprietes();
        relayout();
    }
}

void CustomTextAreaSkin::styleChanged(const QString &nom)
{
    bool change = false;
    auto poser = [&](bool &drapeau) {
        if (!drapeau) {
            drapeau = true;
            change = true;
        }
    };
    // An empty name or "styleName" means any style may have changed, so all three flags go up.
    // Otherwise the prefix decides: "paddingLeft" raises the padding flag, which resends all four
    // sides.
    if (nom.isEmpty() || nom == QLatin1String("styleName")) {
        poser(m_lineBreakChanged);
        poser(m_paddingChanged);
        poser(m_verticalAlignChanged);
    } else if (nom.startsWith(QLatin1String("lineBreak"))) {
        poser(m_lineBreakChanged);
    } else if (nom.startsWith(QLatin1String("padding"))) {
        poser(m_paddingChanged);
    } else if (nom.startsWith(QLatin1String("verticalAlign"))) {
        poser(m_verticalAlignChanged);
    }
    if (change)
        emit drapeauxChanged();
    // Tests the flags rather than `change`: flags still waiting from an earlier call, for want of
    // a text display, get a new commit here.
    if (m_lineBreakChanged || m_paddingChanged || m_verticalAlignChanged)
        invaliderProprietes();
    if (nom.isEmpty() || nom == QLatin1String("styleName") || nom.startsWith(QLatin1String("border")))
        relayout();
}

void CustomTextAreaSkin::invaliderProprietes()
{
    // Several style changes in one pass of the event loop share one commit.
    if (m_commitPrevu)
        return;
    m_commitPrevu = true;
    QTimer::singleShot(0, this, [this] {
        // A direct call to commitProperties in the meantime has already lowered the flag, and the
        // timer then does nothing.
        if (m_commitPrevu)
            commitProperties();
    });
}

void CustomTextAreaSkin::commitProperties()
{
    m_commitPrevu = false;
    m_transmis.clear();
    if (!textDisplay())
        return; // the flags wait for the text display
    // Each flag is lowered before its styles are sent, so a change arriving during the sending
    // raises it again and is not lost.
    if (m_lineBreakChanged) {
        m_lineBreakChanged = false;
        transmettre(QStringLiteral("lineBreak"));
    }
    if (m_paddingChanged) {
        m_paddingChanged = false;
        for (const char *p : {"paddingLeft", "paddingTop", "paddingRight", "paddingBottom"})
            transmettre(QString::fromLatin1(p));
    }
    if (m_verticalAlignChanged) {
        m_verticalAlignChanged = false;
        transmettre(QStringLiteral("verticalAlign"));
    }
    emit drapeauxChanged();
}

void CustomTextAreaSkin::transmettre(const QString &style)
{
    // Noted before the lookup, so m_transmis also lists the styles that turn out to have no value.
    m_transmis << style;
    const QVariant v = getStyle(style);
    // A style without a value leaves the items as they are.
    if (!v.isValid())
        return;
    const QVariant valeur = valeurPourTexte(style, v);
    const char *prop = proprieteDeTexte(style);
    // The text display was checked by commitProperties; the prompt may not exist yet, and gets its
    // styles when montrerPrompt raises the flags.
    for (QQuickItem *cible : {textDisplay(), m_prompt.data()}) {
        if (cible && cible->property(prop) != valeur)
            cible->setProperty(prop, valeur);
    }
}

void CustomTextAreaSkin::relayout()
{
    auto *h = qobject_cast<QQuickItem *>(host());
    if (h)
        layoutContents(h->width(), h->height());
}

void CustomTextAreaSkin::layoutContents(qreal w, qreal h)
{
    // Taken before anything is written, to tell at the end whether layoutChanged is due.
    const auto avant = std::tuple(m_borderVisible, m_backgroundInset, m_textDisplayInset, m_borderStroke);
    const QVariant bv = getStyle(QStringLiteral("borderVisible"));
    // The border shows unless the style says otherwise.
    m_borderVisible = !bv.isValid() || bv.toBool();
    if (m_borderVisible) {
        m_backgroundInset = 1;
        m_textDisplayInset = 1;
        // For a host of 200 by 100 the prompt gets 198 by 98 at (1, 1), clear of a 1-pixel border
        // on every side.
        m_promptRect = QRectF(1, 1, w - 2, h - 2);
    } else {
        m_backgroundInset = 0;
        m_promptRect = QRectF(1, 1, w - 1, h - 1);
    }
    if (m_prompt) {
        m_prompt->setPosition(m_promptRect.topLeft());
        m_prompt->setSize(m_promptRect.size());
    }
    QColor c(getStyle(QStringLiteral("borderColor")).toString());
    const QVariant alpha = getStyle(QStringLiteral("borderAlpha"));
    // Without a borderAlpha style the stroke is opaque.
    c.setAlphaF(float(alpha.isValid() ? alpha.toReal() : 1.0));
    m_borderStroke = c;
    // Only a change is told: the host's implicit height reads these.
    if (std::tuple(m_borderVisible, m_backgroundInset, m_textDisplayInset, m_borderStroke) != avant)
        emit layoutChanged();
}

} // namespace skins
