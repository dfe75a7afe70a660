#pragma once

#include "dao/Database.h"
#include "dao/Valeurs.h"
#include "platform/TasDuFil.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QThread>
#include <QVariant>
#include <memory>
#include <mutex>
#include <typeindex>
#include <condition_variable>
#include <thread>
#include <vector>

// Conversions from read column values to record fields, shared by the readers.
namespace bo::lecture {

// Two digits, a leading "0" below 10.
QString deuxChiffres(int n);
// The year in digits, as QString::number writes it.
QString annee(int a);

// Local calendar day of a read date value; an invalid QDate when it has none.
QDate jour(const QVariant &v);

struct TextesDate
{
    QString jour;
    QString mois;
    QString annee;
};
// Day, month (01 to 12) and full year of a date value; three "" when it has none.
TextesDate textesDate(const QVariant &v);
TextesDate textesDate(const QDate &d);

// The column as read: NULL gives a null text.
QString texte(const QVariant &v);
// NULL gives "".
QString texteOuVide(const QVariant &v);
QString texteOuVide(const QString &t);
// The number when the column is not NULL, else an unset value.
QVariant nombreOuRien(const QVariant &v);

// One record per row, in the order returned; empty when no row matched.
template <class T, class F>
QList<std::shared_ptr<T>> records(const dao::ResultatSelection &r, F versRecord)
{
    QList<std::shared_ptr<T>> liste;
    if (!r.data)
        return liste;
    liste.reserve(r.data->size());
    for (const dao::Ligne &l : *r.data)
        liste.append(versRecord(l));
    return liste;
}

// The record of the first row; null when no row matched.
template <class T, class F>
std::shared_ptr<T> premier(const dao::ResultatSelection &r, F versRecord)
{
    return r.data ? versRecord(r.data->first()) : nullptr;
}

// Empty records made ahead, on a thread of their own, for the read ahead:
// while the worker steps the statement, this thread builds the objects and
// hands them to the thread that will use them, a few batches ahead.
template <class T>
class ReserveRecords
{
public:
    explicit ReserveRecords(QThread *cible) : m_fabrique([this, cible] { fabriquer(cible); })
    {
        s_courante = this;
    }
    ~ReserveRecords()
    {
        s_courante = nullptr;
        {
            std::lock_guard verrou(m_mutex);
            m_fin = true;
        }
        m_attente.notify_all();
        m_fabrique.join();
    }
    ReserveRecords(const ReserveRecords &) = delete;
    ReserveRecords &operator=(const ReserveRecords &) = delete;

    // A new record: one made ahead when there is one, else made here.
    static std::shared_ptr<T> nouveau()
    {
        ReserveRecords *r = s_courante;
        if (!r)
            return std::make_shared<T>();
        if (r->m_enMain.empty()) {
            {
                std::lock_guard verrou(r->m_mutex);
                r->m_enMain.swap(r->m_pretes);
            }
            r->m_attente.notify_all();
            if (r->m_enMain.empty())
                return std::make_shared<T>();
        }
        std::shared_ptr<T> record = std::move(r->m_enMain.back());
        r->m_enMain.pop_back();
        return record;
    }

private:
    static constexpr std::size_t Lot = 128;
    static constexpr std::size_t Avance = 512;

    void fabriquer(QThread *cible)
    {
        platform::reserverTasDuFil();
        std::vector<std::shared_ptr<T>> lot;
        for (;;) {
            {
                std::unique_lock verrou(m_mutex);
                m_attente.wait(verrou, [this] { return m_fin || m_pretes.size() < Avance; });
                if (m_fin)
                    return;
            }
            lot.reserve(Lot);
            for (std::size_t i = 0; i < Lot; ++i) {
                auto record = std::make_shared<T>();
                record->moveToThread(cible);
                lot.push_back(std::move(record));
            }
            std::lock_guard verrou(m_mutex);
            m_pretes.insert(m_pretes.end(), std::make_move_iterator(lot.begin()), std::make_move_iterator(lot.end()));
            lot.clear();
        }
    }

    // Made on the reading thread, only while the read ahead runs there.
    static inline thread_local ReserveRecords *s_courante = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_attente;
    bool m_fin = false;
    std::vector<std::shared_ptr<T>> m_pretes;
    // Taken by the reading thread alone.
    std::vector<std::shared_ptr<T>> m_enMain;
    std::thread m_fabrique;
};

template <class T, class B>
QList<std::shared_ptr<T>> lireRecords(const QString &requete, const std::optional<dao::Parametres> &parametres)
{
    QList<std::shared_ptr<T>> liste;
    std::optional<B> constructeur;
    dao::Database::Instance()->selectionDbParLigne(requete, parametres, [&](const dao::valeurs::Lecteur &l) {
        if (!constructeur)
            constructeur.emplace(l);
        liste.append(constructeur->record(l));
    });
    return liste;
}

// What LectureAnticipee holds until it is taken.
struct LectureEnAttente
{
    QString requete;
    std::optional<dao::Parametres> parametres;
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<void> resultat;
};

// One read of records made ahead, on the start's worker, while the window is
// being loaded: the first read asking the same statement with the same
// parameters for the same records takes them instead of running it again.
// Nothing else may use the file while the worker runs.
class LectureAnticipee
{
public:
    // Reads now, on the calling thread; the records are handed to `cible`'s
    // thread. A read that fails leaves nothing: the screen's own read will say why.
    template <class T, class B>
    static void lire(const QString &requete, const std::optional<dao::Parametres> &parametres, QThread *cible)
    {
        try {
            std::shared_ptr<QList<std::shared_ptr<T>>> liste;
            {
                const ReserveRecords<T> reserve(cible);
                liste = std::make_shared<QList<std::shared_ptr<T>>>(lireRecords<T, B>(requete, parametres));
            }
            for (const auto &r : *liste)
                if (r->thread() != cible)
                    r->moveToThread(cible);
            std::lock_guard verrou(s_mutex);
            s_lecture = {requete, parametres, std::type_index(typeid(T)), liste};
        } catch (...) {
            oublier();
        }
    }

    // The records read ahead for exactly this read, once; nothing otherwise.
    template <class T>
    static std::optional<QList<std::shared_ptr<T>>> prendre(const QString &requete,
                                                            const std::optional<dao::Parametres> &parametres)
    {
        std::lock_guard verrou(s_mutex);
        if (!s_lecture.resultat || s_lecture.type != std::type_index(typeid(T)) || s_lecture.requete != requete
            || s_lecture.parametres != parametres)
            return std::nullopt;
        auto liste = std::static_pointer_cast<QList<std::shared_ptr<T>>>(s_lecture.resultat);
        s_lecture = {};
        return std::move(*liste);
    }

    // Drops what was read ahead and not taken.
    static void oublier()
    {
        std::lock_guard verrou(s_mutex);
        s_lecture = {};
    }

private:
    static inline std::mutex s_mutex;
    static inline LectureEnAttente s_lecture;
};

// One record per row of a SELECT, read straight from the statement: the
// builder `B` is made once from the statement's reader (where it finds its
// columns) and `B::record(lecteur)` makes the record of the current row.
template <class T, class B>
QList<std::shared_ptr<T>> records(const QString &requete, const std::optional<dao::Parametres> &parametres)
{
    if (auto lues = LectureAnticipee::prendre<T>(requete, parametres))
        return std::move(*lues);
    return lireRecords<T, B>(requete, parametres);
}

// Runs a delete by "@id" (an integer, 0 when absent); true when a row went.
bool supprimerParId(const QString &requete, const QVariant &id);

} // namespace bo::lecture
