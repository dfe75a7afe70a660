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

    onNavigationRequested: (requete) => holder.navigationDemandee(requete)
    onFeaturePermissionRequested: (origine, fonction) =>
        webView.grantFeaturePermission(origine, fonction, holder.permissionAccordee(origine, fonction))
    onCertificateError: (erreur) => holder.erreurCertificat(erreur)
    onNewWindowRequested: (requete) => holder.nouvelleFenetreDemandee(requete)
}
