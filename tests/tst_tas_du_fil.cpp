// The start threads' heap reserve: the space stays mapped for the thread's
// heap, without being made resident; a reserve made for the next thread.
#include "platform/TasDuFil.h"

#include <QFile>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

struct Zone
{
    std::uintptr_t debut = 0, fin = 0;
    QByteArray droits;
    qint64 residentKo = -1;
};

// The mapping of /proc/self/smaps that holds the address.
Zone zoneDe(const void *adresse)
{
    const auto a = reinterpret_cast<std::uintptr_t>(adresse);
    QFile f(QStringLiteral("/proc/self/smaps"));
    Zone z;
    if (!f.open(QIODevice::ReadOnly))
        return z;
    bool dedans = false;
    for (const QByteArray &ligne : f.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        if (champs.size() >= 5 && champs[0].contains('-') && !champs[0].endsWith(':')) {
            if (dedans)
                break;
            const QList<QByteArray> bornes = champs[0].split('-');
            const std::uintptr_t d = bornes[0].toULongLong(nullptr, 16), e = bornes[1].toULongLong(nullptr, 16);
            dedans = d <= a && a < e;
            if (dedans)
                z = Zone{d, e, champs[1], -1};
        } else if (dedans && champs.size() >= 2 && champs[0] == "Rss:") {
            z.residentKo = champs[1].toLongLong();
        }
    }
    return z;
}

// The size of the heap that a new thread's first block comes from, once the
// thread has run `ensuite`.
std::uintptr_t tasDUnNouveauFil(void (*ensuite)() = [] {})
{
    Zone z;
    std::thread fil([&] {
        void *p = std::malloc(64);
        ensuite();
        z = zoneDe(p);
        std::free(p);
    });
    fil.join();
    return z.fin - z.debut;
}

} // namespace

class TstTasDuFil : public QObject
{
    Q_OBJECT

private slots:
    // First: no thread of this process has ended yet with a grown heap.
    void prochainFil()
    {
        const std::uintptr_t sans = tasDUnNouveauFil();
        QVERIFY2(sans < platform::TailleTasDemarrage, QByteArray::number(qulonglong(sans)).constData());
        platform::reserverTasDuProchainFil();
        const std::uintptr_t avec = tasDUnNouveauFil();
        QVERIFY2(avec >= platform::TailleTasDemarrage, QByteArray::number(qulonglong(avec)).constData());
    }

    void reserveDuFil()
    {
        Zone avant, apres;
        std::thread fil([&] {
            // The thread's first block makes its heap.
            void *p = std::malloc(64);
            avant = zoneDe(p);
            platform::reserverTasDuFil();
            apres = zoneDe(p);
            std::free(p);
        });
        fil.join();
        QVERIFY(avant.fin > avant.debut);
        QCOMPARE(apres.droits, QByteArray("rw-p"));
        QCOMPARE(apres.debut, avant.debut);
        // The whole reserve is mapped for the heap, in the same mapping...
        QVERIFY2(apres.fin - apres.debut >= platform::TailleTasDemarrage,
                 QByteArray::number(qulonglong(apres.fin - apres.debut)).constData());
        // ...and only a few of its pages are resident.
        QVERIFY(apres.residentKo >= 0);
        QVERIFY2(apres.residentKo < 1024, QByteArray::number(apres.residentKo).constData());
    }

    void secondFil()
    {
        // The threshold is raised once; a later thread's blocks still come
        // from its own heap.
        for (int i = 0; i < 2; ++i) {
            const std::uintptr_t tas = tasDUnNouveauFil([] { platform::reserverTasDuFil(); });
            QVERIFY2(tas >= platform::TailleTasDemarrage, QByteArray::number(qulonglong(tas)).constData());
        }
    }
};

QTEST_APPLESS_MAIN(TstTasDuFil)
#include "tst_tas_du_fil.moc"
