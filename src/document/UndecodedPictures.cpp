/*
 * Builds one line of text for each picture that cannot be shown and puts the lines into a single
 * warning.
 */
#include "document/UndecodedPictures.h"

#include "platform/MessageBox.h"

QString UndecodedPictureLine(int nPicture, const PictureClaim& claim, const QString& strDecoding)
{
    QString what = claim.format.isEmpty() ? QString::fromUtf8("形式不明") : QString::fromLatin1(claim.format.toUpper());
    if (claim.size.isValid())
        what += QString::fromUtf8("、%1 × %2").arg(claim.size.width()).arg(claim.size.height());
    // The first cause that applies wins, the claim's own before the decoder's.
    QString cause;
    if (!claim.damage.isEmpty())
        cause = claim.damage;
    else if (claim.format.isEmpty())
        cause = UnknownFormatCause();
    else if (!claim.size.isValid())
        cause = UnknownSizeCause();
    else if (!strDecoding.isEmpty())
        cause = strDecoding;
    else
        cause = QString::fromUtf8("画像を展開できません");
    // Filling the last two places in one call keeps a "%1" inside the cause from being taken for a
    // place.
    return QString::fromUtf8("画像 %1（%2）: %3").arg(nPicture).arg(what, cause);
}

void ShowUndecodedPictures(const QString& strSource, const QStringList& lines)
{
    constexpr int kShown = 10;
    QString detail = strSource.isEmpty() ? QString() : strSource + "\n";
    for (const QString& line : lines.mid(0, kShown))
        detail += line + "\n";
    // Twelve lines show ten and a remainder of 2.
    if (lines.size() > kShown)
        detail += QString::fromUtf8("ほか %1 個\n").arg(lines.size() - kShown);
    ShowMessage(30332, nullptr, detail, MB_ICONWARNING);
}
