#pragma once

#include "platform/Installable.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace platform {

// One alert shown over the whole window. It reports its close once, with
// the index of the pressed button (0 = the first) or, when dismissed by a
// tap outside or the back key, the number of its buttons (never 0).
class Alerte : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString titre READ titre CONSTANT)
    Q_PROPERTY(QStringList boutons READ boutons CONSTANT)
    Q_PROPERTY(int theme READ theme CONSTANT)
    Q_PROPERTY(bool sombre READ sombre CONSTANT)
    Q_PROPERTY(bool annulable READ annulable CONSTANT)
public:
    Alerte(const QString &message, const QString &titre, const QStringList &boutons, bool annulable,
           int theme, QObject *parent = nullptr);

    QString message() const { return m_message; }
    QString titre() const { return m_titre; }
    QStringList boutons() const { return m_boutons; }
    int theme() const { return m_theme; }
    bool sombre() const { return m_theme == 2 || m_theme == 4; }
    bool annulable() const { return m_annulable; }
    bool estFermee() const { return m_fermee; }

    Q_INVOKABLE void appuyer(int index);
    Q_INVOKABLE void annuler();

signals:
    void fermee(int index);
    void fermetureDemandee();

private:
    QString m_message, m_titre;
    QStringList m_boutons;
    bool m_annulable;
    int m_theme;
    bool m_fermee = false;
};

// The alert layer: a modal dialog above everything, the advert included.
// The layout shows `alerteCourante`; the back key dismisses it.
class AlerteNative : public QObject, public Installable<AlerteNative>
{
    Q_OBJECT
    Q_PROPERTY(QObject *alerteCourante READ alerteCourante NOTIFY alerteCouranteChanged)
public:
    explicit AlerteNative(QObject *parent = nullptr);
    ~AlerteNative() override;

    virtual Alerte *afficher(const QString &message, const QString &titre, const QStringList &boutons,
                             bool annulable, int theme);

    QObject *alerteCourante() const;
    QList<Alerte *> alertesOuvertes() const;

signals:
    void alerteCouranteChanged();
    void alerteAffichee(platform::Alerte *alerte);

private:
    void retirer(Alerte *alerte);
    QList<QPointer<Alerte>> m_ouvertes;
    int m_retour = 0;
};

} // namespace platform
