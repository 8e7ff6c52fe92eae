/*
 * Turns one Shift-JIS character of a stored face into unhinted outline records or a pixel advance.
 * Both Advance and NativeOutline take the face lock, then let FindGlyph resolve the font file,
 * open or reuse its face, map the code to a glyph and set the size. NativeOutline goes on to turn,
 * slant or embolden the loaded outline and has FreeType walk it into a RecordWriter. Opened faces
 * are shared for the whole run, so their size, transform and loaded glyph are common state that
 * must be used up before the lock is released.
 */
#include "platform/GlyphSource.h"

#include "platform/FontNames.h"
#include "platform/Sjis.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fontconfig/fontconfig.h>
#include <hb-ft.h>
#include <hb.h>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int kDpi = 96;
constexpr uint32_t kPolygonType = 24;
constexpr uint16_t kLine = 1, kQSpline = 2, kCSpline = 3;

// One opened face with its shaper, kept for the whole run.
struct OpenFace {
    FT_Face face = nullptr;
    // Stays null until a vertical form is first asked of this face.
    hb_font_t* shaper = nullptr;
};

// The library and the faces opened in this run, freed when the program ends.
class FaceCache {
public:
    // The shaper holds a reference to its face, so it goes first. The library goes last, since
    // closing it would already destroy the faces it owns.
    ~FaceCache()
    {
        for (OpenFace* open : std::as_const(m_faces)) {
            if (!open)
                continue;
            if (open->shaper)
                hb_font_destroy(open->shaper);
            FT_Done_Face(open->face);
            delete open;
        }
        if (m_library)
            FT_Done_FreeType(m_library);
    }

    OpenFace* Find(const QString& file, int index)
    {
        // One font collection file holds several faces, so the index is part of the key.
        const QString key = file + QLatin1Char('#') + QString::number(index);
        if (auto it = m_faces.constFind(key); it != m_faces.constEnd())
            return *it;
        if (!m_library && FT_Init_FreeType(&m_library) != 0)
            m_library = nullptr;
        OpenFace* open = nullptr;
        FT_Face face = nullptr;
        if (m_library && FT_New_Face(m_library, file.toLocal8Bit().constData(), index, &face) == 0)
            open = new OpenFace{face, nullptr};
        // A file that fails to open is stored as null too, so later calls return at once without
        // trying it again.
        m_faces.insert(key, open);
        return open;
    }

private:
    FT_Library m_library = nullptr;
    QHash<QString, OpenFace*> m_faces;
};

// Takes no lock itself: callers must hold FaceMutex. Entries are never removed, so the pointer
// stays good until the program ends.
OpenFace* FaceFor(const QString& file, int index)
{
    static FaceCache cache;
    return cache.Find(file, index);
}

// The 16.16 records, written as a contour is walked.
class RecordWriter {
public:
    std::vector<uint8_t> bytes;

    void BeginContour(const FT_Vector* to)
    {
        EndContour();
        m_contour = bytes.size();
        // The header is 16 bytes: size, type and start point.
        Put32(0); // the size, set when the contour ends
        Put32(kPolygonType);
        PutPoint(to);
        // Forgets the last record, so that a first line here cannot be added to a record of the
        // previous contour.
        m_record = SIZE_MAX;
    }
    void Add(uint16_t type, std::initializer_list<const FT_Vector*> pts)
    {
        // Lines in a row share one record, as the platform's outlines have them.
        if (type != kLine || m_record == SIZE_MAX || m_recordType != kLine) {
            m_record = bytes.size();
            m_recordType = type;
            Put16(type);
            Put16(0);
        }
        for (const FT_Vector* p : pts)
            PutPoint(p);
        // Worked out anew from the bytes after the 4-byte record head, at 8 bytes a point: two
        // lines in a row give (20 - 4) / 8 = 2.
        const uint16_t count = static_cast<uint16_t>((bytes.size() - m_record - 4) / 8);
        bytes[m_record + 2] = static_cast<uint8_t>(count & 0xFF);
        bytes[m_record + 3] = static_cast<uint8_t>(count >> 8);
    }
    // Fills in the size left open by BeginContour, header included: a contour of a single line has
    // 16 + 4 + 8 = 28 bytes. Does nothing when no contour is open, as before the first one.
    void EndContour()
    {
        if (m_contour == SIZE_MAX)
            return;
        const uint32_t size = static_cast<uint32_t>(bytes.size() - m_contour);
        for (int k = 0; k < 4; ++k)
            bytes[m_contour + k] = static_cast<uint8_t>(size >> (8 * k));
        m_contour = SIZE_MAX;
    }

private:
    void Put16(uint16_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void Put32(uint32_t v)
    {
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    // 26.6 to 16.16.
    void PutPoint(const FT_Vector* p)
    {
        // 64 units to the pixel become 65536, hence the factor 1024. The signed product is stored
        // as its two's complement bits.
        Put32(static_cast<uint32_t>(static_cast<int32_t>(p->x) * 1024));
        Put32(static_cast<uint32_t>(static_cast<int32_t>(p->y) * 1024));
    }
    size_t m_contour = SIZE_MAX;
    size_t m_record = SIZE_MAX;
    uint16_t m_recordType = 0;
};

// These four are FreeType's callbacks; user is the RecordWriter handed to FT_Outline_Decompose.
// Returning 0 lets the walk go on, any other value would stop it.
int MoveTo(const FT_Vector* to, void* user)
{
    static_cast<RecordWriter*>(user)->BeginContour(to);
    return 0;
}
int LineTo(const FT_Vector* to, void* user)
{
    static_cast<RecordWriter*>(user)->Add(kLine, {to});
    return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    static_cast<RecordWriter*>(user)->Add(kQSpline, {control, to});
    return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    static_cast<RecordWriter*>(user)->Add(kCSpline, {c1, c2, to});
    return 0;
}

// The glyph of a Unicode character, in its vertical form when asked.
unsigned GlyphIndex(OpenFace& open, char32_t ch, bool bVertical)
{
    // The character map alone answers here, with 0 for a character the font lacks.
    if (!bVertical)
        return FT_Get_Char_Index(open.face, ch);
    if (!open.shaper) {
        open.shaper = hb_ft_font_create_referenced(open.face);
        hb_ft_font_set_load_flags(open.shaper, FT_LOAD_NO_HINTING);
    }
    // The character map knows no vertical forms, so the character is shaped as a one-letter text
    // running downwards with the "vert" feature on. Only the glyph index is read, no position, so
    // the face needs no size yet.
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(&ch), 1, 0, 1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
    hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
    hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
    const hb_feature_t vert{HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(open.shaper, buffer, &vert, 1);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const unsigned glyph = count > 0 ? info[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    return glyph;
}

} // namespace

QString GlyphSource::ResolvedFontFile(const QString& strFace, bool bBold, bool bItalic, int* pnIndex)
{
    static QHash<QString, QPair<QString, int>> cache;
    // The style makes a number from 0 to 3, bold italic being 3, so each style of a face is looked
    // up separately.
    const QString key = strFace + QLatin1Char('|') + QString::number(int(bBold) * 2 + int(bItalic));
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        if (pnIndex)
            *pnIndex = it->second;
        return it->first;
    }
    const QByteArray family = FontNames::ResolveFamily(strFace).toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, bItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // fontconfig wants both substitutions, in this order, before a match.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    QString file;
    int index = 0;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &status)) {
        FcChar8* path = nullptr;
        // The path belongs to the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = QString::fromUtf8(reinterpret_cast<const char*>(path));
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // An empty answer is remembered as well.
    cache.insert(key, {file, index});
    if (pnIndex)
        *pnIndex = index;
    return file;
}

namespace {

// Advance and NativeOutline hold this from before FindGlyph until they are done with the glyph. It
// is not recursive, so nothing they call may lock it again.
QMutex& FaceMutex()
{
    static QMutex mutex; // FreeType faces are not to be used from two threads at once
    return mutex;
}

// The face sized for the font and the glyph of the character; null face when there is none.
struct SizedGlyph {
    // Borrowed from the cache, not to be freed. It keeps this size only until the next FindGlyph
    // on the same face.
    FT_Face face = nullptr;
    unsigned glyph = 0;
    bool bUpright = false; // a double-byte character of the vertical face
    int pixels = 0;
};

SizedGlyph FindGlyph(const GlyphSource::GlyphFont& font, int code)
{
    const bool bVerticalFace = font.strFace.startsWith(QLatin1Char('@'));
    const QString face = bVerticalFace ? font.strFace.mid(1) : font.strFace;
    int index = 0;
    const QString file = GlyphSource::ResolvedFontFile(face, font.bBold, font.bItalic, &index);
    OpenFace* open = file.isEmpty() ? nullptr : FaceFor(file, index);
    if (!open || code < 0 || code > 0xFFFF)
        return {};
    const bool bDouble = code > 0xFF;
    // 0x82A0 gives the bytes 0x82 and 0xA0; a code up to 0xFF is passed as one byte.
    char bytes[2] = {static_cast<char>(bDouble ? code >> 8 : code), static_cast<char>(code & 0xFF)};
    const QString text = Sjis::ToUnicode(bytes, bDouble ? 2 : 1);
    if (text.isEmpty())
        return {};
    const char32_t ch = text.toUcs4().value(0);
    // The vertical face stands its double-byte characters upright, in their vertical
    // forms: they turn by the angle less the face's quarter turns.
    const bool bUpright = bVerticalFace && bDouble;
    const unsigned glyph = GlyphIndex(*open, ch, bUpright);
    // Points to pixels, rounded to nearest: 11 points give (1056 + 36) / 72 = 15. The clamp also
    // keeps the product within int.
    const int pixels = std::max(1, (std::clamp(font.nPoints, 2, 100000) * kDpi + 36) / 72);
    // Glyph 0 is the font's mark for a missing character and counts as none, so that its box is
    // not drawn.
    if (glyph == 0 || FT_Set_Pixel_Sizes(open->face, 0, static_cast<FT_UInt>(pixels)) != 0)
        return {};
    return {open->face, glyph, bUpright, pixels};
}

} // namespace

int GlyphSource::Advance(const GlyphFont& font, int code, bool bColumn)
{
    QMutexLocker lock(&FaceMutex());
    const SizedGlyph g = FindGlyph(font, code);
    if (!g.face || FT_Load_Glyph(g.face, g.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return 0;
    const FT_Pos advance = bColumn ? g.face->glyph->metrics.vertAdvance : g.face->glyph->metrics.horiAdvance;
    // Unhinted advances have fractions of 1/64 pixel, rounded here: 864 (13.5 pixels) gives 14.
    return static_cast<int>((advance + 32) / 64);
}

QByteArray GlyphSource::NativeOutline(const GlyphFont& font, int code)
{
    QMutexLocker lock(&FaceMutex());
    const SizedGlyph g = FindGlyph(font, code);
    if (!g.face)
        return {};
    FT_Face f = g.face;
    const bool bUpright = g.bUpright;
    const int pixels = g.pixels;
    // With the angle at 270, a double-byte character of the vertical face gets no turn while a
    // single-byte one is turned by the full 270 degrees.
    const double turn = (bUpright ? font.dAngle - 270.0 : font.dAngle) * M_PI / 180.0;
    const double c = std::cos(turn), s = std::sin(turn);
    // A missing italic is the regular face slanted.
    const double shear = font.bItalic && !(f->style_flags & FT_STYLE_FLAG_ITALIC) ? 0.2126 : 0.0;
    // Slants first, then turns. Without a turn, xy is just the shear, 0.2126 x 65536 = 13933,
    // which moves points right in proportion to their height.
    FT_Matrix matrix;
    matrix.xx = static_cast<FT_Fixed>(std::lround(c * 65536.0));
    matrix.xy = static_cast<FT_Fixed>(std::lround((c * shear - s) * 65536.0));
    matrix.yx = static_cast<FT_Fixed>(std::lround(s * 65536.0));
    matrix.yy = static_cast<FT_Fixed>(std::lround((s * shear + c) * 65536.0));
    FT_Set_Transform(f, &matrix, nullptr);
    const FT_Error error = FT_Load_Glyph(f, g.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    // The face stays in the cache, so the transform is taken off before any return. The loaded
    // outline already has it applied.
    FT_Set_Transform(f, nullptr, nullptr);
    if (error != 0 || f->glyph->format != FT_GLYPH_FORMAT_OUTLINE || f->glyph->outline.n_points == 0)
        return {};
    FT_Outline& outline = f->glyph->outline;
    // A missing bold is the regular face emboldened, as strongly as the usual synthetic bold.
    if (font.bBold && !(f->style_flags & FT_STYLE_FLAG_BOLD)) {
        // A twenty-fourth of the pixel size in 26.6 units: 96 pixels give 6144 / 24 = 256, or 4
        // pixels.
        const FT_Pos strength = static_cast<FT_Pos>(pixels) * 64 / 24;
        FT_Outline_EmboldenXY(&outline, strength, strength);
    }
    RecordWriter writer;
    // Zeroed, so shift and delta leave the coordinates unscaled.
    FT_Outline_Funcs funcs{};
    funcs.move_to = &MoveTo;
    funcs.line_to = &LineTo;
    funcs.conic_to = &ConicTo;
    funcs.cubic_to = &CubicTo;
    if (FT_Outline_Decompose(&outline, &funcs, &writer) != 0)
        return {};
    // A contour is otherwise closed by the start of the next, so the last one would keep the size
    // 0.
    writer.EndContour();
    return QByteArray(reinterpret_cast<const char*>(writer.bytes.data()), static_cast<qsizetype>(writer.bytes.size()));
}
