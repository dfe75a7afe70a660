import QtQuick

// The place of the web view, whose window the program of the page lays over
// it; AfficherSimpleStageWebView places it and sets what the program reports.
Item {
    id: webView
    objectName: "webView"
    required property QtObject holder

    property bool loading: false
    property url url
    property string title
    property bool offTheRecord: false
    property bool errorPageEnabled: true

    Rectangle {
        objectName: "messageCarte"
        anchors.fill: parent
        visible: webView.holder.messageErreur !== ""
        color: "#F4F4F4"
        Text {
            objectName: "texteMessageCarte"
            anchors.centerIn: parent
            width: parent.width - 32 * app.dp
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: 18 * app.dp
            color: "#222222"
            text: webView.holder.messageErreur
        }
    }
}
