import QtQuick
import "../views"

// The contacts hub (tablet): a centred column.
EcranContacts {
    largeurColonne: 480
}
