import QtQuick
import QtWebEngine

// The web view of AfficherSimpleStageWebView, which places it and decides
// on its requests. Nothing of the page is kept on disk.
WebEngineView {
    id: webView
    objectName: "webView"
    required property QtObject holder

    profile: WebEngineProfile {
        objectName: "profilWebView"
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    }
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    // A page that cannot be reached shows our message, not the engine's page.
    settings.errorPageEnabled: false

    onNavigationRequested: (requete) => holder.navigationDemandee(requete)
    onFeaturePermissionRequested: (origine, fonction) =>
        webView.grantFeaturePermission(origine, fonction, holder.permissionAccordee(origine, fonction))
    onCertificateError: (erreur) => holder.erreurCertificat(erreur)
    onNewWindowRequested: (requete) => holder.nouvelleFenetreDemandee(requete)
    onLoadingChanged: (info) => holder.chargementTermine(info.status, info.errorDomain, info.errorCode)
    // Handled, so never printed: the page's messages may hold the address.
    onJavaScriptConsoleMessage: (niveau, message, ligne, source) => {}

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
