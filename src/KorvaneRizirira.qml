import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "skins" as Habillage

// The window's layout; the window itself (Fenetre.qml) is made after it.
Item {
    id: fenetre
    width: parent ? parent.width : app.stageWidthDemande
    height: parent ? parent.height : app.stageHeightDemande

    readonly property QtObject vueActive: app.navigator.activeView

    // Action bar of the view navigator.
    Rectangle {
        id: actionBar
        objectName: "actionBar"
        visible: app.contenuVisible
        width: parent.width
        height: app.actionBarHeight
        color: "#1F4E79"
        z: 10

        Image {
            id: imageActionBar_Menu
            objectName: "imageActionBar_Menu"
            source: "qrc:/images/icon_rendezVousView_blanche.svg"
            width: 40; height: 40
            sourceSize: Qt.size(40, 40)
            anchors.left: parent.left; anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: titreActionBar
            objectName: "titreActionBar"
            text: fenetre.vueActive ? fenetre.vueActive.title : ""
            // Titles hold names from the file: shown as they are.
            textFormat: Text.PlainText
            color: "white"
            // Long titles wrap, then shrink down to 12 units; what does not fit
            // then is cut at its end. The bar's height is fixed in pixels: the
            // title never overflows it.
            font.pixelSize: Math.max(Math.min(20 * app.dp, 28), Math.ceil(12 * app.dp))
            minimumPixelSize: Math.ceil(12 * app.dp)
            fontSizeMode: Text.Fit
            font.bold: true
            wrapMode: Text.Wrap
            lineHeight: 0.95
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            anchors.left: imageActionBar_Menu.right; anchors.leftMargin: 12
            anchors.right: emplacementActions.left; anchors.rightMargin: 6
            anchors.top: parent.top; anchors.bottom: parent.bottom
            anchors.topMargin: 2; anchors.bottomMargin: 2
        }
        // The live screen's own action-bar content (its "actionContent" item).
        Item {
            id: emplacementActions
            objectName: "emplacementActions"
            anchors.right: btnActionBar_Menu.visible ? btnActionBar_Menu.left : parent.right
            anchors.rightMargin: 4
            height: parent.height
            width: childrenRect.width
        }
        Button {
            id: btnActionBar_Menu
            objectName: "btnActionBar_Menu"
            visible: fenetre.vueActive ? fenetre.vueActive.actionBarMenu : false
            width: 60; height: parent.height - 10
            anchors.right: parent.right; anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            focusPolicy: Qt.TabFocus
            // A darker shade of the bar on hover and press: the white dots stay visible.
            background: Rectangle {
                radius: 4
                color: btnActionBar_Menu.pressed ? "#163A5C" : btnActionBar_Menu.hovered ? "#2A5F91" : "transparent"
                border.color: "#F08C00"
                border.width: btnActionBar_Menu.activeFocus ? 3 : 0
            }
            icon.source: app.icon_menuActionBar
            icon.color: "white"
            icon.width: 35; icon.height: 35
            onClicked: if (fenetre.vueActive) fenetre.vueActive.btnActionBar_Menu_click()
        }
    }

    // The live screen.
    Item {
        id: conteneurVues
        objectName: "conteneurVues"
        anchors.top: actionBar.bottom
        anchors.left: parent.left; anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    // Under the splash, for one frame while the first screen's rows are read:
    // one of each kind of drawing that screen uses, so that the renderer has
    // them ready when it comes. Made for that frame only. Clipped to one
    // pixel, covered in the splash's colour: the frame stays a clear.
    Loader {
        id: prechauffage
        objectName: "prechauffage"
        z: 49
        active: app.prechauffage
        visible: active
        width: 1
        height: 1
        clip: true
        sourceComponent: Item {
            Text {
                width: 200
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font.pixelSize: 16 * app.dp
                text: "<b><font color='#0000ce'>Lundi 01/01 09:00</font></b> - <font color='#ce0000'>Abc</font><br><font color='#008822'>1 rue</font>"
            }
            Image {
                y: 60
                source: "image://halo/" + Math.round(76 * app.dp) + "x" + Math.round(48 * app.dp) + "/" + (8 * app.dp) + "/5/0.3/cc3333"
            }
            Button {
                y: 120
                width: 76 * app.dp; height: 48 * app.dp
                text: "Fait"
                contentItem: Text { text: "Fait"; font.bold: true; textFormat: Text.PlainText; color: "#8A1F1F" }
                background: Rectangle { radius: 8 * app.dp; color: "#FFFFFF"; border.color: "#CC3333"; border.width: 2 * app.dp }
            }
            BoutonVue { y: 200; width: 150; height: 48; text: "Jour"; styleName: "RDVregroupementSelectionne" }
            BoutonVue { y: 260; width: 150; height: 48; text: "Mois"; styleName: "RDVregroupementDeselectionne"; opacity: 0.5 }
            CurseurH { y: 320; width: 200; from: 0; to: 3; stepSize: 1 }
            Item { y: 400; width: 100; height: 40; clip: true; Rectangle { width: 200; height: 40; color: "#D5DCE3" } }
            Rectangle { width: 1; height: 1; color: splash.couleurSplash }
        }
    }

    // Start-up splash, letterboxed, from the first frame until the first screen is drawn.
    Rectangle {
        id: splash
        objectName: "splash"
        anchors.fill: parent
        z: 50
        // Until the layout shows, the window's own colour is the splash's: the
        // first frames are a clear.
        color: app.contenuVisible ? couleurSplash : "transparent"
        readonly property color couleurSplash: "#1F4E79"
        visible: app.splashVisible && !coucheAlertes.visible
        // The picture, a calendar in a square of 64 units fitted to the window:
        // plain shapes, nothing to read or decode, from the first frame.
        Item {
            id: imageSplash
            objectName: "imageSplash"
            readonly property real u: Math.min(splash.width, splash.height) / 64
            anchors.centerIn: parent
            width: 64 * u
            height: 64 * u
            FormeSplash { gauche: 7; haut: 11; largeur: 50; hauteur: 46; radius: 5 * imageSplash.u; color: "transparent"; border.color: "#FFFFFF"; border.width: 2 * imageSplash.u }
            FormeSplash { gauche: 8.5; haut: 12.5; largeur: 47; hauteur: 11.5 }
            FormeSplash { gauche: 18; haut: 6; largeur: 5; hauteur: 12 }
            FormeSplash { gauche: 41; haut: 6; largeur: 5; hauteur: 12 }
            FormeSplash { gauche: 16; haut: 30; largeur: 8; hauteur: 8 }
            FormeSplash { gauche: 28; haut: 30; largeur: 8; hauteur: 8 }
            FormeSplash { gauche: 40; haut: 30; largeur: 8; hauteur: 8 }
            FormeSplash { gauche: 16; haut: 42; largeur: 8; hauteur: 8 }
            FormeSplash { gauche: 28; haut: 42; largeur: 8; hauteur: 8 }
        }
    }

    // One shape of the splash's picture, in its 64 units.
    component FormeSplash: Rectangle {
        property real gauche
        property real haut
        property real largeur
        property real hauteur
        x: gauche * imageSplash.u
        y: haut * imageSplash.u
        width: largeur * imageSplash.u
        height: hauteur * imageSplash.u
        color: "#FFFFFF"
    }

    // The view menu, hanging from the action bar.
    MouseArea {
        id: fondViewMenu
        objectName: "fondViewMenu"
        anchors.fill: parent
        visible: app.viewMenuOuvert
        z: 20
        onClicked: app.viewMenuOuvert = false
    }
    Item {
        id: viewMenu
        objectName: "viewMenu"
        z: 21
        // What the skin reads of the menu.
        property bool opened: app.viewMenuOuvert
        property bool landscape: fenetre.width > fenetre.height
        property real actionBarHeight: actionBar.height
        readonly property int itemCount: itemsMenu.count
        readonly property QtObject skin: FeuilleDeStyle.skin(viewMenu, "ViewMenu")
        // Below the action bar, which the panel never covers.
        y: actionBar.height
        width: parent.width
        height: parent.height - y
        clip: true
        visible: skin.panelVisible
        opacity: skin.opacity
        // The items' icons are read when the panel first shows.
        property bool iconesVoulues: false
        onVisibleChanged: if (visible) iconesVoulues = true
        Component.onCompleted: skin.initialiser()

        Item {
            id: chromeGroup
            objectName: "chromeGroup"
            y: viewMenu.skin.panelTop - viewMenu.y
            width: parent.width
            height: viewMenu.skin.measuredHeight
            opacity: viewMenu.skin.panelOpacity
            Component.onCompleted: viewMenu.skin.onChromeGroup_CreationComplete()

            // While the panel shows (its closing fade too), a tap on it never
            // reaches the screen below, even where no item is.
            MouseArea {
                anchors.fill: parent
            }
            Rectangle {
                id: background
                objectName: "background"
                y: viewMenu.skin.backgroundTop
                width: parent.width
                height: parent.height - y
                color: viewMenu.skin.styles.couleurFond
            }
            Rectangle {
                id: dividerStroke
                objectName: "dividerStroke"
                width: parent.width
                height: viewMenu.skin.dividerWeight
                color: viewMenu.skin.styles.couleurDivider
            }
            Item {
                id: contentGroup
                objectName: "contentGroup"
                y: viewMenu.skin.contentTop
                width: parent.width
                height: parent.height - viewMenu.skin.contentTop - viewMenu.skin.contentBottom
                Grid {
                    id: contentGroupLayout
                    objectName: "contentGroupLayout"
                    columns: viewMenu.skin.columns
                    columnSpacing: viewMenu.skin.horizontalGap
                    rowSpacing: viewMenu.skin.verticalGap
                    Repeater {
                        id: itemsMenu
                        model: fenetre.vueActive ? fenetre.vueActive.viewMenuItems : []
                        delegate: AbstractButton {
                            id: itemMenu
                            objectName: "bouton_" + modelData.objectName
                            width: index % viewMenu.skin.columns === viewMenu.skin.columns - 1
                                   ? viewMenu.skin.lastColumnWidth : viewMenu.skin.itemWidth
                            height: viewMenu.skin.itemHeight
                            text: modelData.label
                            onClicked: app.choisirDansViewMenu(modelData)
                            background: Rectangle {
                                color: itemMenu.pressed ? viewMenu.skin.styles.couleurItemEnfonce
                                                        : viewMenu.skin.styles.couleurItem
                            }
                            // The item's size is the skin's: the icon on top, the
                            // label whole under it on one or two lines, the pair centred.
                            contentItem: Item {
                                readonly property real cote: Math.min(40 * app.dp, itemMenu.height * 0.45)
                                readonly property real ecart: 4 * app.dp
                                Image {
                                    id: iconeItem
                                    x: (parent.width - width) / 2
                                    y: Math.max(0, (parent.height - parent.cote - parent.ecart - libelleItem.contentHeight) / 2)
                                    source: viewMenu.iconesVoulues ? modelData.icon : ""
                                    width: parent.cote; height: parent.cote
                                    sourceSize: Qt.size(parent.cote, parent.cote)
                                }
                                Habillage.TexteAjuste {
                                    id: libelleItem
                                    objectName: "libelle_" + modelData.objectName
                                    x: 3 * app.dp
                                    y: iconeItem.y + parent.cote + parent.ecart
                                    width: parent.width - 6 * app.dp
                                    height: parent.height - parent.cote - parent.ecart
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignTop
                                    libelle: itemMenu.text
                                    taille: 14 * app.dp
                                    color: viewMenu.skin.styles.color
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The advert banner, drawn by our own advertising layer.
    Rectangle {
        id: banniere
        objectName: "banniere"
        z: 30
        visible: app.publicite.visible
        x: app.publicite.rectangle.x
        y: app.publicite.rectangle.y
        width: app.publicite.rectangle.width
        height: app.publicite.rectangle.height
        color: "#FFF4D6"
        border.color: "#D9A400"
        Label {
            anchors.centerIn: parent
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            height: parent.height - 6
            verticalAlignment: Text.AlignVCenter
            text: "KorvaneRizirira Pro : toutes les fonctions, sans publicité."
            font.pixelSize: 14 * app.dp
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.ceil(12 * app.dp)
            elide: Text.ElideRight
            color: "#5A4500"
        }
    }

    // Native alerts: modal, above everything, the banner included. While one
    // shows, no tap, wheel turn or key reaches what lies under it: its last
    // button (the one that does nothing: "Non", "Annuler") takes the focus,
    // Tab moves it among the buttons, and the focus goes back where it was
    // once the last alert closes.
    FocusScope {
        id: coucheAlertes
        objectName: "coucheAlertes"
        anchors.fill: parent
        z: 100
        visible: alerte !== null
        readonly property QtObject alerte: app.alertes.alerteCourante
        FocusAlertes {
            id: focusAlertes
            couche: coucheAlertes
            boutons: chargeurAlertes.item ? chargeurAlertes.item.boutons : null
            repli: fenetre
        }
        // Made the first time an alert shows.
        onAlerteChanged: {
            if (alerte)
                chargeurAlertes.active = true
            focusAlertes.alerteChangee(alerte !== null)
        }
        Component.onCompleted: if (alerte) { chargeurAlertes.active = true; focusAlertes.alerteChangee(true) }
        // Every key stops here while an alert shows; the focused button takes
        // the space bar first.
        Keys.enabled: alerte !== null
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Tab)
                focusAlertes.deplacerFocus(1)
            else if (event.key === Qt.Key_Backtab)
                focusAlertes.deplacerFocus(-1)
            event.accepted = true
        }
        Keys.onReleased: event => { event.accepted = true }
        Loader {
            id: chargeurAlertes
            anchors.fill: parent
            active: false
            onLoaded: focusAlertes.focaliser()
            sourceComponent: Item {
                property alias boutons: repeteurBoutons
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (coucheAlertes.alerte) coucheAlertes.alerte.annuler()
                    onWheel: wheel => { wheel.accepted = true }
                }
                Rectangle {
                    anchors.fill: parent
                    color: "black"
                    opacity: 0.45
                }
                Rectangle {
                    id: boiteAlerte
                    objectName: "boiteAlerte"
                    readonly property bool sombre: coucheAlertes.alerte ? coucheAlertes.alerte.sombre : false
                    width: Math.min(parent.width - 40, 400 * app.dp)
                    height: Math.min(colonneAlerte.implicitHeight + 40, parent.height - 40)
                    anchors.centerIn: parent
                    radius: 4
                    color: sombre ? "#282828" : "#FFFFFF"
                    MouseArea { anchors.fill: parent; onWheel: wheel => { wheel.accepted = true } }
                    Column {
                        id: colonneAlerte
                        x: 20; y: 20
                        width: parent.width - 40
                        spacing: 16 * app.dp
                        Label {
                            objectName: "titreAlerte"
                            width: parent.width
                            visible: text.length > 0
                            text: coucheAlertes.alerte ? coucheAlertes.alerte.titre : ""
                            font.pixelSize: 20 * app.dp
                            font.bold: true
                            textFormat: Text.PlainText
                            color: boiteAlerte.sombre ? "#33B5E5" : "#0F5C8A"
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            objectName: "messageAlerte"
                            width: parent.width
                            text: coucheAlertes.alerte ? coucheAlertes.alerte.message : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 16 * app.dp
                            color: boiteAlerte.sombre ? "#EEEEEE" : "#222222"
                        }
                        Row {
                            objectName: "boutonsAlerte"
                            anchors.right: parent.right
                            spacing: 8 * app.dp
                            Repeater {
                                id: repeteurBoutons
                                model: coucheAlertes.alerte ? coucheAlertes.alerte.boutons : []
                                onItemAdded: focusAlertes.focaliserPlusTard()
                                delegate: Button {
                                    id: boutonAlerte
                                    objectName: "boutonAlerte" + index
                                    text: modelData
                                    font.pixelSize: 16 * app.dp
                                    implicitWidth: Math.max(64 * app.dp, implicitContentWidth + leftPadding + rightPadding)
                                    implicitHeight: Math.max(48 * app.dp, implicitContentHeight + topPadding + bottomPadding)
                                    onClicked: coucheAlertes.alerte.appuyer(index)
                                    Keys.onReturnPressed: clicked()
                                    Keys.onEnterPressed: clicked()
                                    // Tab stays among the alert's buttons.
                                    Keys.onTabPressed: event => { focusAlertes.deplacerFocus(1); event.accepted = true }
                                    Keys.onBacktabPressed: event => { focusAlertes.deplacerFocus(-1); event.accepted = true }
                                    // The keyboard's focus, visible.
                                    Rectangle {
                                        objectName: "anneauFocus"
                                        anchors.fill: parent
                                        anchors.margins: -3 * app.dp
                                        visible: boutonAlerte.activeFocus
                                        color: "transparent"
                                        radius: 4 * app.dp
                                        border.color: "#F08C00"
                                        border.width: 3 * app.dp
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
