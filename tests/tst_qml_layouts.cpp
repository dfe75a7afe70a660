/*
 * Opens the screens of the phone and tablet sets one after another and fails when a warning,
 * critical or fatal message was logged meanwhile. A message handler installed for the whole run
 * copies such messages into a shared list and passes them on. Each data row holds the set and the
 * address of a screen class; the test empties the list, starts an application, pushes the screen,
 * opens and closes its menu and pops it. The list is read after the application is destroyed, so
 * messages from teardown count too.
 */
#include "ApplicationDeTest.h"

#include "gui/ViewNavigator.h"
#include "views/ContactsView.h"
#include "views/Contacts/PatientAjouterModifierView.h"
#include "views/Contacts/PatientDetaillerView.h"
#include "views/Contacts/PatientsView.h"
#include "views/EditerConfigurationAppliView.h"
#include "views/GeolocaliserView.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views/RendezVousView.h"
#include "views_tablettes/ContactsView.h"
#include "views_tablettes/Contacts/PatientAjouterModifierView.h"
#include "views_tablettes/Contacts/PatientDetaillerView.h"
#include "views_tablettes/Contacts/PatientsView.h"
#include "views_tablettes/EditerConfigurationAppliView.h"
#include "views_tablettes/GeolocaliserView.h"
#include "views_tablettes/RendezVousAjouterModifierView.h"
#include "views_tablettes/RendezVousView.h"

#include <QtTest>

#if __has_include("views/RendezVousSelectionDatePrecise.h")
#include "views/RendezVousSelectionDatePrecise.h"
#include "views_tablettes/RendezVousSelectionDatePrecise.h"
#define AVEC_DATE_PRECISE 1
#endif

namespace {
QStringList g_avertissements;
QtMessageHandler g_precedent = nullptr;

void recueillir(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        g_avertissements << msg;
    // Passing the message on keeps the usual test output. The null test covers a message that
    // arrives before initTestCase has stored the returned handler.
    if (g_precedent)
        g_precedent(type, ctx, msg);
}
}

// Every layout of both sets is built in a real window without a QML warning.
class TstQmlLayouts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_precedent = qInstallMessageHandler(recueillir); }
    void cleanupTestCase() { qInstallMessageHandler(g_precedent); }
    void chaqueEcran_data();
    void chaqueEcran();
};

void TstQmlLayouts::chaqueEcran_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<const gui::ViewClass *>("classe");
    auto ajouter = [](bool tablette, const gui::ViewClass &c) {
        // The row stores the address of the class, so classeVue() has to refer to an object that
        // outlives this function.
        QTest::newRow(c.nom) << tablette << &c;
    };
    ajouter(false, views::RendezVousView::classeVue());
    ajouter(false, views::ContactsView::classeVue());
    ajouter(false, views::EditerConfigurationAppliView::classeVue());
    ajouter(false, views::RendezVousAjouterModifierView::classeVue());
    ajouter(false, views::GeolocaliserView::classeVue());
    ajouter(true, views_tablettes::RendezVousView::classeVue());
    ajouter(true, views_tablettes::ContactsView::classeVue());
    ajouter(true, views_tablettes::EditerConfigurationAppliView::classeVue());
    ajouter(true, views_tablettes::RendezVousAjouterModifierView::classeVue());
    ajouter(true, views_tablettes::GeolocaliserView::classeVue());
    ajouter(false, views::Contacts::PatientsView::classeVue());
    ajouter(false, views::Contacts::PatientAjouterModifierView::classeVue());
    ajouter(false, views::Contacts::PatientDetaillerView::classeVue());
    ajouter(true, views_tablettes::Contacts::PatientsView::classeVue());
    ajouter(true, views_tablettes::Contacts::PatientAjouterModifierView::classeVue());
    ajouter(true, views_tablettes::Contacts::PatientDetaillerView::classeVue());
#ifdef AVEC_DATE_PRECISE
    ajouter(false, views::RendezVousSelectionDatePrecise::classeVue());
    ajouter(true, views_tablettes::RendezVousSelectionDatePrecise::classeVue());
#endif
}

void TstQmlLayouts::chaqueEcran()
{
    QFETCH(bool, tablette);
    QFETCH(const gui::ViewClass *, classe);
    g_avertissements.clear();
    {
        // Lives in an inner block so that it is destroyed before the collected warnings are
        // checked below.
        ApplicationDeTest t(tablette ? QSize(1280, 800) : QSize(480, 800), tablette ? 160 : 240);
        gui::ViewNavigator *nav = t.app().navigator();
        nav->pushView(*classe);
        // Compares addresses: the active screen must come from this very class object, not from
        // one with the same name.
        QCOMPARE(&nav->activeView()->classe(), classe);
        QVERIFY2(nav->activeView()->item(), qPrintable(nav->erreurs().join(QLatin1Char('\n'))));
        t.app().onBtnMenuActionBar();
        // Runs the event loop for a moment, so that bindings and delayed work of the open menu get
        // a chance to log something.
        QTest::qWait(50);
        t.app().setViewMenuOuvert(false);
        nav->popView();
        QTest::qWait(10);
        // Checked after the pop, so errors reported while the screen closes are caught as well.
        QVERIFY2(nav->erreurs().isEmpty(), qPrintable(nav->erreurs().join('\n')));
    }
    QVERIFY2(g_avertissements.isEmpty(), qPrintable(g_avertissements.join('\n')));
}

QTEST_MAIN(TstQmlLayouts)
#include "tst_qml_layouts.moc"
