#include "edit/UrlImage.h"

#include "graphics/FileBytes.h"
#include "platform/Picture.h"
#include "platform/PictureBudget.h"
#include "platform/Sjis.h"
#include "platform/UrlDownload.h"
#include "platform/WorkFiles.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The byte of the two hexadecimal digits at pos; -1 for a non-digit or a zero byte.
int EscapedByte(const QByteArray& text, qsizetype pos)
{
    const QByteArray pair = text.mid(pos, 2);
    if (pair.size() != 2 || !std::isxdigit(static_cast<unsigned char>(pair[0]))
        || !std::isxdigit(static_cast<unsigned char>(pair[1])))
        return -1;
    const int v = static_cast<unsigned char>(QByteArray::fromHex(pair)[0]);
    return v == 0 ? -1 : v;
}

// One UTF-8 character of three bytes in Shift-JIS; a space when it is no valid character
// or has no Shift-JIS form.
QByteArray Utf8CharToSjis(int b0, int b1, int b2)
{
    const char bytes[3] = {static_cast<char>(b0), static_cast<char>(b1), static_cast<char>(b2)};
    const QString text = QString::fromUtf8(bytes, 3);
    if (text.size() != 1 || text[0] == QChar::ReplacementCharacter)
        return QByteArray(" ");
    const QByteArray sjis = Sjis::FromUnicode(text);
    // The converter marks a character it cannot convert with "?".
    if (sjis.isEmpty() || (sjis == "?" && text[0] != QLatin1Char('?')))
        return QByteArray(" ");
    return sjis;
}

// The decoded form of the escape at text[pos] == '%' appended to out; the number of
// characters it took, or 0 when it is malformed.
qsizetype DecodeEscape(const QByteArray& text, qsizetype pos, QByteArray& out)
{
    const qsizetype left = text.size() - pos;
    if (left < 3)
        return 0;
    if (text.mid(pos, 3) == "%e3") {
        if (left < 9)
            return 0;
        const int b1 = EscapedByte(text, pos + 4), b2 = EscapedByte(text, pos + 7);
        if (b1 < 0 || b2 < 0)
            return 0;
        out += Utf8CharToSjis(0xE3, b1, b2);
        return 9;
    }
    const int v = EscapedByte(text, pos + 1);
    if (v < 0)
        return 0;
    if (!Sjis::IsLeadByte(static_cast<unsigned char>(v))) {
        out += static_cast<char>(v);
        return 3;
    }
    if (left < 6 || text[pos + 3] != '%')
        return 0;
    const int trail = EscapedByte(text, pos + 4);
    if (trail < 0)
        return 0;
    out += static_cast<char>(v);
    out += static_cast<char>(trail);
    return 6;
}

// Where the last "http://" or "https://" of lower begins, found by at most 100 steps
// from the start; -1 when there is none.
qsizetype LastSchemeStart(const QByteArray& lower)
{
    qsizetype last = -1, from = 0;
    for (int step = 0; step < 100; ++step) {
        const qsizetype a = lower.indexOf("http://", from);
        const qsizetype b = lower.indexOf("https://", from);
        const qsizetype next = (a < 0) ? b : (b < 0 ? a : std::min(a, b));
        if (next < 0)
            break;
        last = next;
        from = next + 1;
    }
    return last;
}

struct TypeBySuffix {
    const char* suffix;
    const char* type;
};

} // namespace

QByteArray DecodePercentText(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        const qsizetype used = DecodeEscape(text, i, out);
        if (used == 0)
            return {};
        i += used;
    }
    return out;
}

QByteArray FindEmbeddedImageUrl(const QByteArray& url, const QString& ext)
{
    const QByteArray dotExt = "." + ext.toLatin1().toLower();
    QByteArray text = url;
    // Every pass shortens the text (a cut, or a decoding that takes at least three
    // characters for each byte pair), so the loop ends.
    for (;;) {
        QByteArray lower = text.toLower();
        const qsizetype found = lower.indexOf(dotExt);
        if (found < 0)
            return {};
        const qsizetype cut = found + dotExt.size();
        text.truncate(cut);
        lower.truncate(cut);
        const qsizetype start = LastSchemeStart(lower);
        if (start < 0)
            return {};
        text = text.mid(start);
        if (!text.contains('%'))
            return text;
        text = DecodePercentText(text);
    }
}

QString GetUrlImageType(QByteArray& url)
{
    if (url.size() > MAX_LINK_BYTES)
        return {};
    static constexpr std::array<TypeBySuffix, 7> SUFFIXES{{{".jpeg", "jpeg"}, {".tiff", "tiff"},
        {".jpg", "jpeg"}, {".gif", "gif"}, {".bmp", "bmp"}, {".png", "png"}, {".tif", "tiff"}}};
    const QByteArray lower = url.toLower();
    for (const TypeBySuffix& s : SUFFIXES)
        if (lower.endsWith(s.suffix))
            return QString::fromLatin1(s.type);
    for (const TypeBySuffix& s : {TypeBySuffix{"jpeg", "jpeg"}, {"jpg", "jpeg"}, {"gif", "gif"},
                                  {"bmp", "bmp"}, {"png", "png"}, {"tiff", "tiff"}, {"tif", "tiff"}}) {
        QByteArray inner = FindEmbeddedImageUrl(url, QString::fromLatin1(s.suffix));
        if (!inner.isEmpty()) {
            url = inner;
            return QString::fromLatin1(s.type);
        }
    }
    return {};
}

bool IsHtmlFile(const QString& path)
{
    QFile file(path);
    char c = 0;
    return file.open(QIODevice::ReadOnly) && file.getChar(&c) && c == '<';
}

QString ImageTypeOfContent(const QString& path)
{
    QByteArray bytes;
    if (ReadFileBytes(path, bytes) != FileReadResult::Ok)
        return {};
    // A damaged stream claims no size but keeps its type, so that it is told by its cause.
    const PictureClaim claim = ClaimPicture(bytes);
    if (claim.damage.isEmpty() && !claim.size.isValid())
        return {};
    const QByteArray& format = claim.format;
    if (format == "jpeg" || format == "jpg")
        return QStringLiteral("jpeg");
    if (format == "tiff" || format == "tif")
        return QStringLiteral("tiff");
    if (format == "gif" || format == "bmp" || format == "png")
        return QString::fromLatin1(format);
    return {};
}

QString SizeOverDecoderLimits(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecoderLimitsCause(ClaimedPictureSize(file));
}

int ImageRefusal(const QString& path, QString& strCause)
{
    strCause = SizeOverDecoderLimits(path);
    if (!strCause.isEmpty())
        return 30013;
    // A damaged claim is told without decoding: the decoder would set aside what it claims.
    QByteArray bytes;
    const FileReadResult read = ReadFileBytes(path, bytes);
    if (read != FileReadResult::Ok)
        strCause = FileReadErrorText(read).trimmed();
    else
        DecodeLimitedImage(bytes, nullptr, &strCause);
    return 30029;
}

QString DownloadImageToWorkFolder(const QByteArray& url, QString& type, const DownloadLimits& limits)
{
    if (url.isEmpty() || url.size() > MAX_LINK_BYTES || type.isEmpty())
        return {};
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return {};
    // A name carrying this process's id: an editor that ends before the file is removed
    // leaves it to the next one's start-up.
    const QString path = MakeTempName(folder, true, type);
    if (path.isEmpty())
        return {};
    if (!DownloadUrlToFile(QUrl(Sjis::ToUnicode(url), QUrl::TolerantMode), path, limits)) {
        QFile::remove(path);
        return {};
    }
    const QString content = IsHtmlFile(path) ? QString() : ImageTypeOfContent(path);
    if (content.isEmpty()) {
        QFile::remove(path);
        return {};
    }
    if (content == type)
        return path;
    // Named after what it holds, so that a later reader decides as this one did.
    const QString renamed = MakeTempName(folder, false, content);
    if (renamed.isEmpty() || !QFile::rename(path, renamed)) {
        QFile::remove(path);
        return {};
    }
    type = content;
    return renamed;
}
