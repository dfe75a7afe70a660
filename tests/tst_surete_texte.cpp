/*
 * Stores markup, entities and a very long text in columns the screens read, then walks the list,
 * the editor and its three pickers to see each text shown literally. A local TCP server started in
 * initTestCase stands for the network: its address is put into the image tags, and its connection
 * count must still be 0 at the end. Each test resets the count first and waits a little before
 * reading it, since a fetch could arrive late.
 */
#include "ApplicationDeTest.h"

#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "gui/ViewNavigator.h"
#include "views/RendezVousAjouterModifierView.h"

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// Hostile texts stored in the file, shown through every screen that shows
// them: nothing crashes, nothing reaches the network, the text shows as it is.
class TstSureteTexte : public QObject
{
    Q_OBJECT

    QTcpServer m_serveur;
    int m_connexions = 0;

    // Known only once initTestCase has called listen, as the system picks the port.
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_serveur.serverPort()); }
    // Makes an SQL literal by doubling quotes: l'eau becomes 'l''eau'.
    static QString sql(const QString &t) { return QStringLiteral("'") + QString(t).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

    // Draws the window: layouts run for every item on screen.
    static void dessiner(ApplicationDeTest &t)
    {
        QCoreApplication::processEvents();
        // grabWindow renders a frame at once, so a text that breaks the layout fails here and not
        // at some later repaint.
        QVERIFY(!t.fenetre()->grabWindow().isNull());
    }
    static void verifierTexteBrut(QQuickItem *texte, const QString &attendu)
    {
        QVERIFY(texte);
        QCOMPARE(texte->property("textFormat").toInt(), 0); // Text.PlainText
        QCOMPARE(texte->property("text").toString(), attendu);
    }
    // Opens a picker, checks its list shows `label` literally, draws it, closes it with the back key.
    static void ouvrirPicker(ApplicationDeTest &t, const QString &id, const QString &label)
    {
        auto *p = qobject_cast<gui::MultiSelectComponent *>(t.controle(id));
        QVERIFY2(p, qPrintable(id));
        QQuickItem *bouton = p->findChild<QQuickItem *>(QStringLiteral("toggleButton"));
        verifierTexteBrut(bouton->property("contentItem").value<QQuickItem *>(), p->text());
        QQuickItem *ligne = t.ouvrirPicker(p);
        QVERIFY(ligne);
        verifierTexteBrut(ligne->findChild<QQuickItem *>(QStringLiteral("libelle")), label);
        dessiner(t);
        // The key must close just the picker, as the next one is opened from the same editor.
        t.toucheRetour();
        QTRY_VERIFY(!p->isOpen());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_serveur.listen(QHostAddress::LocalHost));
        connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so all are taken and counted.
            while (QTcpSocket *s = m_serveur.nextPendingConnection()) {
                ++m_connexions;
                s->close();
                s->deleteLater();
            }
        });
        // The server does count a connection.
        QTcpSocket sonde;
        // Without this probe, a counter that never moved would make the later checks for 0 pass.
        // waitForConnected covers the client side only; the polling line after it runs the event
        // loop that delivers the server's signal.
        sonde.connectToHost(QHostAddress::LocalHost, m_serveur.serverPort());
        QVERIFY(sonde.waitForConnected(2000));
        QTRY_COMPARE(m_connexions, 1);
        m_connexions = 0;
    }

    void ecrans_data();
    void ecrans();
    void moteurHorsReseau();
};

void TstSureteTexte::ecrans_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("texte");
    // Entities in the third text show whether something is decoded on the way; the fourth, over
    // 102400 characters, exceeds what a one-line field holds.
    const QList<std::pair<const char *, QString>> textes{
        {"image distante", QStringLiteral("<img src=\"%1a.png\" width=20 height=20>Dupont")},
        {"balise", QStringLiteral("<b>Gras</b> <i>et</i> <font color=red>rouge</font>")},
        {"esperluettes", QStringLiteral("A & B &amp; C &lt;d&gt; &#60;")},
        {"100 ko", QStringLiteral("<img src=\"%1b.png\">") + QString(100 * 1024, QLatin1Char('x'))},
    };
    for (const auto &[nom, texte] : textes) {
        QTest::addRow("%s, téléphone", nom) << false << texte;
        QTest::addRow("%s, tablette", nom) << true << texte;
    }
}

void TstSureteTexte::ecrans()
{
    QFETCH(bool, tablette);
    QFETCH(QString, texte);
    texte.replace(QStringLiteral("%1"), adresse());
    m_connexions = 0;

    ApplicationDeTest t(tablette ? QSize(1280, 800) : QSize(480, 800), 240, QStringLiteral("TestOS"), false);
    const QString aujourdhui = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The two-argument arg fills both placeholders in a single pass, so a percent sign inside the
    // stored text isn't taken for a placeholder. prenom and nom both get the text, hence the text
    // twice with a space between in the name looked for later.
    t.base().executer(QStringLiteral(
        "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES (1, %1, %1, %1, %1, %1);"
        "INSERT INTO ETABLISSEMENTS (id, nom, idTypeEtablissement) VALUES (1, %1, 1);"
        "UPDATE TYPESPATHOLOGIES SET libelle = %1 WHERE id = (SELECT min(id) FROM TYPESPATHOLOGIES);"
        "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description, idTypePathologie, idEtablissement,"
        " honorairesMontantLibre) VALUES ('%2 00:00:00.000', 1, 0, %1,"
        " (SELECT min(id) FROM TYPESPATHOLOGIES), 1, %1);")
                           .arg(sql(texte), aujourdhui));
    QVERIFY(t.app().demarrer());
    QVERIFY(QTest::qWaitForWindowExposed(t.fenetre()));
    dessiner(t);

    // The list's row: the stored texts escaped in its markup, drawn.
    QQuickItem *corps = t.controle(QStringLiteral("taLabelCorps"));
    QVERIFY(corps);
    const QString markup = corps->property("text").toString();
    // This label is markup, so the text must be in it in escaped form and no raw image tag may
    // remain.
    QVERIFY(markup.contains(texte.toHtmlEscaped()));
    QVERIFY(!markup.contains(QStringLiteral("<img")));

    // The editor on that visit.
    QTest::mouseClick(t.fenetre(), Qt::LeftButton, Qt::NoModifier, corps->mapToScene(QPointF(20, 10)).toPoint());
    QTRY_VERIFY(qobject_cast<views::RendezVousAjouterModifierView *>(t.app().navigator()->activeView()));
    auto *e = qobject_cast<views::RendezVousAjouterModifierView *>(t.app().navigator()->activeView());
    QTRY_VERIFY(e->item() && e->item()->isVisible());
    dessiner(t);
    QQuickItem *titre = t.controle(QStringLiteral("titreActionBar"));
    QCOMPARE(titre->property("textFormat").toInt(), 0);
    QVERIFY(titre->property("text").toString().contains(texte + QLatin1Char(' ') + texte));

    const QString patient = texte + QLatin1Char(' ') + texte;
    QCOMPARE(qobject_cast<gui::MultiSelectComponent *>(t.controle(QStringLiteral("multiselectPatients")))->text(),
             patient);
    ouvrirPicker(t, QStringLiteral("multiselectPatients"), patient);
    ouvrirPicker(t, QStringLiteral("multiselectEtablissements"),
                 e->acEtablissements->at(0)->label());
    // Only the start is compared, so this label may go on after the name, while the pathology's
    // must equal the text.
    QVERIFY(e->acEtablissements->at(0)->label().startsWith(texte));
    ouvrirPicker(t, QStringLiteral("multiselectTypesPathologies"), e->acTypesPathologies->at(0)->label());
    QCOMPARE(e->acTypesPathologies->at(0)->label(), texte);

    QQuickItem *description = t.controle(QStringLiteral("taDescription"));
    QCOMPARE(description->property("text").toString(), texte);
    QCOMPARE(description->property("textDisplay").value<QQuickItem *>()->property("textFormat").toInt(), 0);
    // A one-line field holds at most 32767 characters (Qt's limit).
    QCOMPARE(t.controle(QStringLiteral("tiMontantHonoraires"))->property("text").toString(), texte.left(32767));

    // Whatever the layouts made of it, no address was fetched.
    QTest::qWait(200);
    dessiner(t);
    QCOMPARE(m_connexions, 0);
}

void TstSureteTexte::moteurHorsReseau()
{
    m_connexions = 0;
    ApplicationDeTest t;
    // Even markup that asks for it, and an image given an address, stay off the network.
    QQmlComponent c(t.app().engine());
    c.setData(QStringLiteral("import QtQuick\n"
                             "Item {\n"
                             "  property alias statut: image.status\n"
                             "  Image { id: image; source: '%1c.png' }\n"
                             "  Text { textFormat: Text.RichText; text: \"<img src='%1d.png'>\" }\n"
                             "}\n")
                  .arg(adresse())
                  .toUtf8(),
              QUrl(QStringLiteral("qrc:/essai.qml")));
    std::unique_ptr<QObject> racine(c.create());
    QVERIFY2(racine, qPrintable(c.errorString()));
    // Reaching Error shows that the load was tried and ended; with a status still at Loading, the
    // count of 0 would prove little.
    QTRY_COMPARE(racine->property("statut").toInt(), 3); // Image.Error
    QTest::qWait(200);
    QCOMPARE(m_connexions, 0);

    // The program's own resources still load.
    QQmlComponent c2(t.app().engine());
    // The counterpart: an engine that refused everything would pass the checks above but fail
    // here.
    c2.setData("import QtQuick\nImage { source: 'qrc:/images/icon_accepter.svg' }\n", QUrl());
    std::unique_ptr<QObject> image(c2.create());
    QVERIFY(image);
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
}

QTEST_MAIN(TstSureteTexte)
#include "tst_surete_texte.moc"
