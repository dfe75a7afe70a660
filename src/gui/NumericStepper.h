#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace gui {

// A numeric stepper: a text the user types freely and two step buttons
// (layout: qrc:/gui/NumericStepper.qml). Its value is the whole number of the
// text: the fraction cut, 0 when the text is not a number.
class NumericStepper : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NumericStepperBase)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double value READ valeurAffichee NOTIFY textChanged)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY bornesChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY bornesChanged)
    Q_PROPERTY(int stepSize READ stepSize WRITE setStepSize NOTIFY bornesChanged)
public:
    explicit NumericStepper(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QString text() const { return m_text; }
    void setText(const QString &t);
    qint64 value() const { return entier(m_text); }
    double valeurAffichee() const { return double(value()); }
    int minimum() const { return m_minimum; }
    void setMinimum(int v);
    int maximum() const { return m_maximum; }
    void setMaximum(int v);
    int stepSize() const { return m_pas; }
    void setStepSize(int v);

    // Whether the text reads as a number ("3", "3.7", "3,7", "-2").
    static bool estUnNombre(const QString &texte);
    // The whole part of the number the text holds; 0 when it holds none.
    static qint64 entier(const QString &texte);

    // The step buttons: one step from the current value, kept within the bounds.
    Q_INVOKABLE void incrementer();
    Q_INVOKABLE void decrementer();

signals:
    void textChanged();
    void bornesChanged();
    // After a step button changed the value.
    void change();

private:
    void pas(qint64 sens);

    QString m_text = QStringLiteral("0");
    int m_minimum = 0;
    int m_maximum = 10;
    int m_pas = 1;
};

} // namespace gui
