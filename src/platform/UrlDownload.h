// Downloading a web address into a local file, waited for on the user-interface thread
// without taking user input meanwhile (the window does not respond until it ends).
#pragma once

#include <QString>
#include <QUrl>

// The bounds of one download.
struct DownloadLimits {
    int nTimeoutMs = 30000;                   // for the whole download, redirects included
    qint64 nMaxBytes = 50LL * 1024 * 1024;    // the body
    int nMaxRedirects = 5;
};

// Downloads url (http or https only; redirects followed only to http or https and never
// from https down to http) into path, written through a QSaveFile so that the file is
// either whole or not there. TRUE when the whole body arrived within the limits and was
// written; on any failure no file is left at path.
bool DownloadUrlToFile(const QUrl& url, const QString& path, const DownloadLimits& limits = {});
