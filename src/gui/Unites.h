#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace gui {

// Density-independent sizes: one unit is one pixel at 160 dpi, scaled by the
// density class of the device (120, 160, 240 or 320). Layouts write
// `16 * Unites.dp` (or `app.dp` on screens) for every size that is not
// fixed in pixels.
class Unites : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal dp READ dp CONSTANT)
    Q_PROPERTY(int densite READ densite CONSTANT)
public:
    explicit Unites(QObject *parent = nullptr) : QObject(parent) {}

    static int densiteDe(int dpi);
    // Of the installed device.
    static int densite();
    static qreal dp() { return densite() / 160.0; }
};

} // namespace gui
