#include "edit/DropData.h"

#include "graphics/PictureLoad.h"
#include "platform/Sjis.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

bool IsWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The first line of text/x-moz-url ("address\ntitle", UTF-16 as browsers write it, or
// UTF-8 from others).
QString MozUrlText(const QByteArray& data)
{
    QString text;
    if (data.size() >= 2 && data.size() % 2 == 0 && data[1] == '\0')
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()), data.size() / 2);
    else
        text = QString::fromUtf8(data);
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

DropContent ReadDropContent(const QMimeData* pData)
{
    DropContent content;
    if (!pData)
        return content;
    const QString moz = QStringLiteral("text/x-moz-url");
    if (pData->hasFormat(moz)) {
        const QString text = MozUrlText(pData->data(moz));
        if (IsWebUrl(QUrl(text)))
            content.link = Sjis::FromUnicode(text);
    }
    for (const QUrl& url : pData->urls()) {
        if (url.isLocalFile())
            content.files << url.toLocalFile();
        else if (content.link.isEmpty() && IsWebUrl(url))
            content.link = url.toEncoded();
    }
    content.bImage = pData->hasImage();
    content.bText = pData->hasText();
    content.bInsertTool = pData->hasFormat(QString::fromLatin1(INSERT_TOOL_MARKER));
    return content;
}

Qt::DropAction DropActionFor(const DropContent& content)
{
    if (!content.link.isEmpty())
        return Qt::MoveAction;
    // Files are all the canvas takes of a drag that has them: with no image among them
    // (a document, a text file, a folder) the drop would do nothing, so it is refused.
    if (!content.files.isEmpty())
        return ImageFilesOfDrop(content.files, false).isEmpty() ? Qt::IgnoreAction : Qt::CopyAction;
    if (content.bImage || content.bInsertTool)
        return Qt::CopyAction;
    if (content.bText)
        return Qt::MoveAction;
    return Qt::IgnoreAction;
}

QStringList ImageFilesOfDrop(const QStringList& paths, bool bOnImageNode)
{
    QStringList images;
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir() || GetImageFormat(path).isEmpty())
            continue;
        images << path;
        if (bOnImageNode)
            break;
    }
    return images;
}
