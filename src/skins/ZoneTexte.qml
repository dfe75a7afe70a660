import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// A multi-line text area wearing the text-area skin: border, shadow and
// background, the scrolling text display, and the prompt while the text is
// empty. Padding, line break and vertical alignment come from the style name.
FocusScope {
    id: zone
    property string styleName: ""
    property string prompt: ""
    // The caption kept above the box while the area holds a value or the focus.
    property string legende: ""
    readonly property real hauteurLegende: legende.length > 0 ? Math.ceil(18 * Unites.dp) : 0
    property alias text: textDisplay.text
    property alias font: textDisplay.font
    property alias wrapMode: textDisplay.wrapMode
    property alias readOnly: textDisplay.readOnly
    property alias cursorPosition: textDisplay.cursorPosition
    property alias length: textDisplay.length
    property alias textDisplay: textDisplay
    property color color: skin.styles.color
    property Component promptComponent: Component {
        Text {
            objectName: "promptDisplay"
            text: zone.prompt
            font: textDisplay.font
            color: zone.skin.styles.promptColor
            elide: Text.ElideRight
        }
    }
    readonly property QtObject skin: FeuilleDeStyle.skin(zone, "ZoneTexte", styleName)

    implicitWidth: 200
    implicitHeight: hauteurLegende + Math.max(44, textDisplay.implicitHeight + 2 * skin.textDisplayInset)
    activeFocusOnTab: true
    opacity: skin.opacity
    Component.onCompleted: skin.initialiser()

    Text {
        id: legendeZone
        objectName: "legende"
        x: zone.skin.textDisplayInset
        width: parent.width - 2 * zone.skin.textDisplayInset
        visible: zone.legende.length > 0 && (zone.styleName !== "textInputTexteGrisDeLabel" || zone.activeFocus)
        text: zone.legende
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 13 * Unites.dp
        color: "#1F4E79"
    }
    // A tap on the caption's strip is a tap on the area.
    MouseArea {
        width: parent.width
        height: zone.hauteurLegende
        onClicked: textDisplay.forceActiveFocus(Qt.MouseFocusReason)
    }
    Rectangle {
        id: shadow
        objectName: "shadow"
        visible: zone.skin.borderVisible
        x: 1; y: 1 + zone.hauteurLegende
        width: parent.width; height: parent.height - zone.hauteurLegende
        color: "#22000000"
    }
    Rectangle {
        id: border
        objectName: "border"
        visible: zone.skin.borderVisible
        anchors.fill: parent
        anchors.topMargin: zone.hauteurLegende
        color: "transparent"
        border.color: zone.skin.borderStrokeColor
        border.width: 1
    }
    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        anchors.margins: zone.skin.backgroundInset
        anchors.topMargin: zone.hauteurLegende + zone.skin.backgroundInset
        color: zone.skin.styles.contentBackgroundColor
    }
    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        anchors.margins: zone.skin.textDisplayInset
        anchors.topMargin: zone.hauteurLegende + zone.skin.textDisplayInset
        contentWidth: width
        contentHeight: textDisplay.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        TextEdit {
            id: textDisplay
            objectName: "textDisplay"
            width: scroller.width
            height: Math.max(scroller.height, implicitHeight)
            focus: true
            textFormat: TextEdit.PlainText
            selectByMouse: true
            color: zone.color
            font.italic: zone.skin.styles.fontStyle === "italic"
            font.pixelSize: 16 * Unites.dp
            onCursorRectangleChanged: {
                if (cursorRectangle.y < scroller.contentY)
                    scroller.contentY = cursorRectangle.y
                else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height
            }
        }
    }
}
