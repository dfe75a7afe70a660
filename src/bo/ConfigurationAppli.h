#pragma once

#include "dao/ConfigurationAppli.h"

#include <QList>
#include <memory>

namespace bo {

// The configuration row: start-up load, first day of the week, reset of all data.
class ConfigurationAppli
{
public:
    // Every row of CONFIGURATIONAPPLI, the five dates set to the moment of the load.
    QList<std::shared_ptr<dao::ConfigurationAppli>> getDataDemarrage();
    // true for weeks from Monday; true when row 1 changed.
    bool setConfig_ChoixPremierJourSemaine(bool lundi);
    // Deletes all user data and writes the default row, in one transaction;
    // returns the summed count of rows changed.
    qint64 setConfig_ReinitialiserDonneesDeDemarrage();
};

} // namespace bo
