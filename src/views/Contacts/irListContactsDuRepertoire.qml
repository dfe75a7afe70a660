import QtQuick

// One row of the phone selection screen.
LigneContactDuRepertoire {
}
