#include "platform/UrlDownload.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace {

// What the reply may hold unread.
constexpr qint64 READ_BUFFER_BYTES = 256 * 1024;

bool IsWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Runs the reply to its end into the file; false when it failed or broke a limit.
bool ReceiveInto(QNetworkReply* pReply, QSaveFile& file, const DownloadLimits& limits)
{
    bool bFailed = false;
    qint64 nReceived = 0;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        bFailed = true;
        pReply->abort();
    });
    QObject::connect(pReply, &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
        if (!IsWebScheme(target)) {
            bFailed = true;
            pReply->abort();
        }
    });
    QObject::connect(pReply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = pReply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.nMaxBytes) {
            bFailed = true;
            pReply->abort();
        }
    });
    // The network layer counts what it has taken from the socket before the reply hands
    // it on: a stream over the limit is stopped there too.
    QObject::connect(pReply, &QNetworkReply::downloadProgress, &loop, [&](qint64 nTaken, qint64) {
        if (nTaken > limits.nMaxBytes) {
            bFailed = true;
            pReply->abort();
        }
    });
    QObject::connect(pReply, &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray chunk = pReply->readAll();
        nReceived += chunk.size();
        if (nReceived > limits.nMaxBytes || file.write(chunk) != chunk.size()) {
            bFailed = true;
            pReply->abort();
        }
    });
    QObject::connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(limits.nTimeoutMs);
    if (!pReply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    if (bFailed || pReply->error() != QNetworkReply::NoError || !IsWebScheme(pReply->url()))
        return false;
    const QByteArray rest = pReply->readAll();
    nReceived += rest.size();
    return nReceived <= limits.nMaxBytes && file.write(rest) == rest.size();
}

} // namespace

bool DownloadUrlToFile(const QUrl& url, const QString& path, const DownloadLimits& limits)
{
    QFile::remove(path);
    if (!url.isValid() || !IsWebScheme(url) || url.host().isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits.nMaxRedirects);
    QNetworkReply* pReply = manager.get(request);
    // Without a cap the network layer reads ahead of the limit check, as fast as the
    // server sends.
    pReply->setReadBufferSize(READ_BUFFER_BYTES);
    const bool bOk = ReceiveInto(pReply, file, limits);
    delete pReply;
    if (!bOk) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
