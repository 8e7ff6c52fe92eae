/*
 * Sets size, slant, bend, layout and margins of decorated texts to fixed values and writes their
 * pictures to disk. One test, AlreadySet, tells both whether a command is worth an undo snapshot
 * and which selected texts it touches, so the two answers agree. Set then changes the record, and
 * the picture is built again from it except for the actual size, which is itself taken from the
 * picture. The functions for the image file work on one text and leave its stored size as it was.
 */
#include "edit/DecoTextCommands.h"

#include "decotext/3DText.h"
#include "edit/Selection.h"
#include "graphics/MathSub.h"
#include "graphics/PictureLoad.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Sjis.h"
#include "platform/WorkFiles.h"

#include <QSaveFile>

#include <algorithm>

namespace {

// Positions in anParam. LETTER_ANGLE to BEND must stay consecutive, since Set clears them in one
// loop from 23 to 26.
constexpr int SPACING = 5;
constexpr int LETTER_ANGLE = 23;
constexpr int SYMMETRY_ANGLE = 24;
constexpr int SLANT = 25;
constexpr int BEND = 26;
constexpr int NAME_BYTES = 40;

int MarginOf(DecoTextCommand cmd)
{
    switch (cmd) {
    case DECO_HALF_MARGINS: return 100;
    case DECO_FULL_MARGINS: return 200;
    default: return 0;
    }
}

// The half sizes the picture of o gives; FALSE without a picture or for one too small to
// give a box (a zero half size would leave nothing to see or to grab).
bool PictureHalves(const CDocTables& doc, const ObjectRecord& o, int& hw, int& hh)
{
    const Picture* pic = o.pPicture ? doc.GetPicture(o.pPicture) : nullptr;
    if (!pic)
        return false;
    int w = 0, h = 0;
    GetPictureSizePixels(pic, w, h);
    // Halving drops the remainder: 101 pixels give 50, a single pixel gives 0 and so FALSE. hw and
    // hh are written even then.
    hw = w / 2;
    hh = h / 2;
    return hw > 0 && hh > 0;
}

// Whether the command leaves o as it is.
bool AlreadySet(const CDocTables& doc, const ObjectRecord& o, DecoTextCommand cmd)
{
    switch (cmd) {
    case DECO_ACTUAL_SIZE: {
        int hw = 0, hh = 0;
        // Without a usable picture there is no size to set, so the text counts as unchanged and
        // Set is not reached.
        return !PictureHalves(doc, o, hw, hh) || (hw == o.nHalfWidth && hh == o.nHalfHeight);
    }
    case DECO_NO_SLANT: return o.anParam[SLANT] == 0;
    case DECO_NO_BEND: return o.anParam[BEND] == 0;
    case DECO_NO_LAYOUT:
        // The exact comparison with 0.0 is enough because Set stores exactly 0.0.
        return o.dAngle == 0.0 && o.anParam[SPACING] == 0 && o.anParam[LETTER_ANGLE] == 0
            && o.anParam[SYMMETRY_ANGLE] == 0 && o.anParam[SLANT] == 0 && o.anParam[BEND] == 0;
    case DECO_NO_MARGINS:
    case DECO_HALF_MARGINS:
    case DECO_FULL_MARGINS: {
        const int m = MarginOf(cmd);
        return std::all_of(std::begin(o.anMargin), std::end(o.anMargin), [m](int v) { return v == m; });
    }
    }
    return true;
}

void Set(const CDocTables& doc, ObjectRecord& o, DecoTextCommand cmd)
{
    switch (cmd) {
    // Writes straight into the record and ignores the result, so AlreadySet has to be asked first;
    // it holds back pictures that would give a half size of 0.
    case DECO_ACTUAL_SIZE: PictureHalves(doc, o, o.nHalfWidth, o.nHalfHeight); break;
    case DECO_NO_SLANT: o.anParam[SLANT] = 0; break;
    case DECO_NO_BEND: o.anParam[BEND] = 0; break;
    case DECO_NO_LAYOUT:
        o.dAngle = 0.0;
        o.anParam[SPACING] = 0;
        for (int k = LETTER_ANGLE; k <= BEND; ++k)
            o.anParam[k] = 0;
        break;
    case DECO_NO_MARGINS:
    case DECO_HALF_MARGINS:
    case DECO_FULL_MARGINS: std::fill(std::begin(o.anMargin), std::end(o.anMargin), MarginOf(cmd)); break;
    }
}

} // namespace

bool DecoTextCommandChangesMain(const CDocTables& doc, DecoTextCommand cmd)
{
    if (!HasMainSelection(doc))
        return false;
    const ObjectRecord& o = doc.m_pObjects[doc.m_docHeader.nMainSel];
    return o.nKind == OBJ_TEXT && !AlreadySet(doc, o, cmd);
}

int ApplyDecoTextCommand(CDocTables& doc, DecoTextCommand cmd)
{
    int nChanged = 0;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind != OBJ_TEXT || AlreadySet(doc, o, cmd))
            return;
        Set(doc, o, cmd);
        // The actual size only fits the box to the existing picture; the other commands change
        // what the picture shows.
        if (cmd != DECO_ACTUAL_SIZE)
            DecoText().Make3DText(i);
        ++nChanged;
    });
    return nChanged;
}

int ToggleMarginLink()
{
    const QString section = QStringLiteral("Last"), key = QStringLiteral("WakuRendo");
    const int value = Profile::GetInt(section, key, 0) == 0 ? 1 : 0;
    Profile::WriteInt(section, key, value);
    return value;
}

QString DecoTextImageName(const ObjectRecord& o)
{
    const QByteArray text(o.szText, static_cast<int>(qstrnlen(o.szText, sizeof o.szText)));
    // The cut comes before the replacements, so the 40 bytes count the original text. If it falls
    // between "\r" and "\n", the "\r" left over is caught by the loop below.
    QByteArray name = CMathSub::GetLeftBytes(text, NAME_BYTES);
    name.replace("\r\n", "_");
    // A trail byte of a double-byte character is never below 0x40 nor 0x7F, so only
    // single-byte characters are changed here.
    for (char& ch : name) {
        // Where char is signed, the bytes of double-byte characters from 0x80 up would be
        // negative, pass as below 0x20 and be replaced.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '/')
            ch = '_';
    }
    return Sjis::ToUnicode(name);
}

QString WriteDecoTextPicture(CDocTables& doc, int n)
{
    if (n < 0 || n >= doc.ObjectCount() || doc.m_pObjects[n].nKind != OBJ_TEXT)
        return QString();
    // Saving leaves the object as it is: a build sets the size from the picture, and the
    // user may have stretched the text since.
    ObjectRecord& o = doc.m_pObjects[n];
    const int halfW = o.nHalfWidth, halfH = o.nHalfHeight;
    const BOOL built = DecoText().Make3DText(n);
    // Restored before the result is looked at, so a failed build keeps the size too.
    o.nHalfWidth = halfW;
    o.nHalfHeight = halfH;
    if (!built)
        return QString();
    const Picture* pic = doc.GetPicture(o.pPicture);
    const QString folder = GetWorkFolder(QString());
    if (!pic || folder.isEmpty())
        return QString();
    const QString path = folder + QStringLiteral("/tmp.bmp");
    // A picture already held as BMP is written byte for byte, others are converted. bmp has to
    // live until the write is done, as bytes refers into it.
    const std::shared_ptr<Picture> bmp =
        pic->StreamFormat() == Picture::Format::Bmp ? nullptr : Picture::FromImage(pic->Image(), Picture::Format::Bmp);
    const QByteArray& bytes = bmp ? bmp->Stream() : pic->Stream();
    QSaveFile file(path);
    // QSaveFile replaces an existing file only on commit, so a failed write leaves the previous
    // one in place.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ShowMessage(30025, nullptr, path + QLatin1Char('\n'), MB_ICONERROR);
        return QString();
    }
    return path;
}
