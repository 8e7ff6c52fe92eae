/*
 * Patches the ToUnicode maps of a PDF held in memory, so that text drawn with glyphs shared by a
 * radical and an ideograph maps to the ideograph. The font first yields a radical-to-ideograph
 * table; each referenced map is then found by its object number and edited in the caller's buffer.
 * Every edit swaps four hex digits for four, so offsets and stream lengths stay valid. An error
 * comes back as text, and maps handled before it stay rewritten.
 */
#include "PdfTextMap.h"

#include <QRawFont>
#include <QRegularExpression>
#include <map>
#include <set>

namespace {

// Spans the CJK Radicals Supplement and the Kangxi Radicals.
constexpr char32_t RADICALS_FIRST = 0x2E80;
constexpr char32_t RADICALS_LAST = 0x2FDF;

bool IsRadical(char32_t c) { return c >= RADICALS_FIRST && c <= RADICALS_LAST; }

// Radical -> the unified ideograph drawn with the same glyph of the font. The main block
// is searched before extension A, so the common character wins where both share a glyph.
std::map<char32_t, char32_t> RadicalIdeographs(const QFont& font)
{
    std::map<char32_t, char32_t> result;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return result;
    const auto glyphsOf = [&](char32_t first, char32_t last) {
        QString chars;
        // One QChar per code, as both ends lie below 0x10000, so glyph k belongs to first + k.
        for (char32_t c = first; c <= last; ++c)
            chars += QChar(static_cast<char16_t>(c));
        return raw.glyphIndexesForString(chars);
    };
    std::map<quint32, char32_t> ideographOfGlyph;
    for (const auto& [first, last] : {std::pair<char32_t, char32_t>{0x4E00, 0x9FFF}, {0x3400, 0x4DBF}}) {
        const QList<quint32> glyphs = glyphsOf(first, last);
        for (qsizetype k = 0; k < glyphs.size(); ++k) {
            // Glyph 0 stands for a missing character; kept, it would pair unrelated characters the
            // font lacks. emplace keeps the first ideograph found for a glyph.
            if (glyphs[k] != 0)
                ideographOfGlyph.emplace(glyphs[k], first + static_cast<char32_t>(k));
        }
    }
    const QList<quint32> radicalGlyphs = glyphsOf(RADICALS_FIRST, RADICALS_LAST);
    for (qsizetype k = 0; k < radicalGlyphs.size(); ++k) {
        const auto it = radicalGlyphs[k] != 0 ? ideographOfGlyph.find(radicalGlyphs[k]) : ideographOfGlyph.end();
        if (it != ideographOfGlyph.end())
            result.emplace(RADICALS_FIRST + static_cast<char32_t>(k), it->second);
    }
    return result;
}

// A "<XXXX>" token of a CMap: where its digits start and the code it holds (-1 for
// anything but four hex digits).
struct HexToken {
    // Counted from the start of the whole PDF, not of the CMap.
    qsizetype digits = 0;
    int code = -1;
};

// Rewrites the bfrange and bfchar sections of one CMap, bytes [begin, end) of the PDF.
QString RewriteCMap(QByteArray& pdf, qsizetype begin, qsizetype end, const std::map<char32_t, char32_t>& ideographs)
{
    const auto replace = [&](const HexToken& t) {
        const auto it = t.code >= 0 ? ideographs.find(static_cast<char32_t>(t.code)) : ideographs.end();
        if (it == ideographs.end())
            return;
        // With 2F00 mapped to 4E00, the bytes "2F00" become "4E00". The equal length also keeps
        // the positions of later tokens right, since they come from a copy made before the edits.
        const QByteArray digits = QByteArray::number(static_cast<uint>(it->second), 16).toUpper().rightJustified(4, '0');
        pdf.replace(t.digits, 4, digits);
    };
    const QByteArray text = pdf.mid(begin, end - begin);
    static const QRegularExpression section(QStringLiteral(R"(begin(bfrange|bfchar)(.*?)endbf(?:range|char))"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression token(QStringLiteral(R"(<([0-9A-Fa-f]*)>|\[|\])"));
    // Latin-1 gives one character per byte, so match positions serve as byte offsets.
    const QString latin = QString::fromLatin1(text);
    for (auto s = section.globalMatch(latin); s.hasNext();) {
        const QRegularExpressionMatch m = s.next();
        const bool ranges = m.captured(1) == QLatin1String("bfrange");
        // Entries: source [source] destination, or for ranges source source [d d ...].
        std::vector<HexToken> entry;
        bool inArray = false;
        for (auto t = token.globalMatch(latin, m.capturedStart(2)); t.hasNext();) {
            const QRegularExpressionMatch tm = t.next();
            // The token search runs on to the end of the CMap, so it has to be stopped where this
            // section's body ends.
            if (tm.capturedStart() >= m.capturedEnd(2))
                break;
            const QString tokenText = tm.captured(0);
            if (tokenText == QLatin1String("[")) {
                inArray = true;
                continue;
            }
            if (tokenText == QLatin1String("]")) {
                inArray = false;
                // Drops the two source codes read before the array, so that the next range starts
                // empty.
                entry.clear();
                continue;
            }
            HexToken hex;
            hex.digits = begin + tm.capturedStart(1);
            // Other lengths, such as an eight-digit surrogate pair, keep -1 and are left as they
            // are.
            if (tm.capturedLength(1) == 4)
                hex.code = tm.captured(1).toInt(nullptr, 16);
            if (inArray) {
                replace(hex); // one code's characters
                continue;
            }
            entry.push_back(hex);
            if (ranges && entry.size() == 3) {
                // A run of codes mapped to consecutive characters: only a run of one code
                // can take another character in place.
                const bool one = entry[0].code >= 0 && entry[0].code == entry[1].code;
                // For <0005> <0007> <2F00>, code 6 means 2F01; starting the run at 4E00 instead
                // would turn that into 4E01, an unrelated character.
                if (IsRadical(static_cast<char32_t>(entry[2].code)) && !one)
                    return QStringLiteral("a ToUnicode range maps several codes to radicals");
                replace(entry[2]);
                entry.clear();
            } else if (!ranges && entry.size() == 2) {
                replace(entry[1]);
                entry.clear();
            }
        }
    }
    return QString();
}

} // namespace

QString MapRadicalsToIdeographs(QByteArray& pdf, const QFont& font)
{
    const std::map<char32_t, char32_t> ideographs = RadicalIdeographs(font);
    if (ideographs.empty())
        return QStringLiteral("the font %1 draws no radical as an ideograph").arg(font.family());
    static const QRegularExpression reference(QStringLiteral(R"(/ToUnicode\s+(\d+)\s+0\s+R)"));
    std::set<QByteArray> done;
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = reference.globalMatch(latin); it.hasNext();) {
        const QByteArray number = it.next().captured(1).toLatin1();
        // Fonts may share one map, which needs only one pass.
        if (!done.insert(number).second)
            continue;
        // The leading line break keeps object 12 from matching inside "112 0 obj".
        const qsizetype object = pdf.indexOf("\n" + number + " 0 obj");
        const qsizetype stream = object < 0 ? -1 : pdf.indexOf("stream", object);
        if (stream < 0)
            return QStringLiteral("the ToUnicode map %1 is missing").arg(QString::fromLatin1(number));
        if (pdf.mid(object, stream - object).contains("/Filter"))
            return QStringLiteral("the ToUnicode map %1 is compressed").arg(QString::fromLatin1(number));
        const qsizetype end = pdf.indexOf("endstream", stream);
        if (end < 0)
            return QStringLiteral("the ToUnicode map %1 has no end").arg(QString::fromLatin1(number));
        // The 6 skips the word "stream" itself.
        const QString wrong = RewriteCMap(pdf, stream + 6, end, ideographs);
        if (!wrong.isEmpty())
            return wrong;
    }
    return QString();
}
