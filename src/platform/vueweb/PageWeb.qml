import QtQuick
import QtWebEngine

// The page, in a profile that keeps nothing on disk. Its requests are
// decided by the pilot, which also reports what the page does.
WebEngineView {
    id: webView
    required property QtObject pilote

    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    }
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    // A page that cannot be reached shows the application's message, not the engine's page.
    settings.errorPageEnabled: false

    onNavigationRequested: (requete) => pilote.navigationDemandee(requete)
    onFeaturePermissionRequested: (origine, fonction) => webView.grantFeaturePermission(origine, fonction, false)
    onCertificateError: (erreur) => pilote.erreurCertificat(erreur)
    // New windows are ignored.
    onNewWindowRequested: (requete) => {}
    onLoadingChanged: (info) => {
        pilote.signaler("loading", webView.loading)
        pilote.chargement(info.status, info.errorDomain, info.errorCode)
    }
    onUrlChanged: pilote.signaler("url", webView.url)
    onTitleChanged: pilote.signaler("title", webView.title)
    // Handled, so never printed: the page's messages may hold the address.
    onJavaScriptConsoleMessage: (niveau, message, ligne, source) => {}

    Component.onCompleted: {
        pilote.signaler("offTheRecord", profile.offTheRecord)
        pilote.signaler("errorPageEnabled", settings.errorPageEnabled)
    }
}
