import QtQuick

// The contacts hub (phone).
EcranContacts {
}
