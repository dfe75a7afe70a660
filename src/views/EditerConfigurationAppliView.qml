import QtQuick

// The settings screen (phone): the screen fills its section titles.
EcranConfiguration {
}
