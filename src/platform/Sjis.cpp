#include "platform/Sjis.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace {

// The converters of a thread, one for each direction: opening one costs more than most
// conversions (the pane names every plus object of the library on each page it shows).
class Converters {
public:
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters()
    {
        for (const Entry& e : m_entries)
            iconv_close(e.cd);
    }
    // The converter from `from` to `to` in its initial state; (iconv_t)-1 when there is
    // none.
    iconv_t Get(const char* to, const char* from)
    {
        for (const Entry& e : m_entries) {
            if (std::strcmp(e.to, to) == 0 && std::strcmp(e.from, from) == 0) {
                iconv(e.cd, nullptr, nullptr, nullptr, nullptr);
                return e.cd;
            }
        }
        const iconv_t cd = iconv_open(to, from);
        if (cd != reinterpret_cast<iconv_t>(-1))
            m_entries.push_back({to, from, cd});
        return cd;
    }

private:
    struct Entry {
        const char* to;
        const char* from;
        iconv_t cd;
    };
    std::vector<Entry> m_entries;
};

// Runs iconv over the whole input, replacing what it cannot convert by `replacement`
// in the target encoding and skipping `skip` input bytes per failure. `to` and `from`
// are names that live as long as the program.
QByteArray Convert(const char* to, const char* from, const char* in, size_t inLen,
                   const QByteArray& replacement, size_t skip, int* pFailures = nullptr)
{
    QByteArray out;
    if (inLen == 0)
        return out;
    thread_local Converters converters;
    iconv_t cd = converters.Get(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    std::vector<char> buffer(inLen * 4 + 16);
    char* src = const_cast<char*>(in);
    size_t srcLeft = inLen;
    while (srcLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - dstLeft));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (truncated sequence at the end)
            out.append(replacement);
            if (pFailures)
                ++*pFailures;
            size_t n = std::min(skip, srcLeft);
            src += n;
            srcLeft -= n;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

// The text in CP932 and whether any of it had no CP932 form (each such code unit then
// stands as a "?").
QByteArray ToCp932(const QString& text, bool& bLost)
{
    int nFailures = 0;
    const char* data = reinterpret_cast<const char*>(text.utf16());
    QByteArray out = Convert("CP932", "UTF-16LE", data, static_cast<size_t>(text.size()) * 2, QByteArray("?"), 2,
                             &nFailures);
    bLost = nFailures > 0;
    return out;
}

// Calls fn(character) for each character of the text as the user sees it (an emoji with
// its modifiers, a letter with its combining accents), in order.
template <typename Fn>
void ForEachCharacter(const QString& text, Fn fn)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        fn(text.mid(start, end - start));
        start = end;
    }
}

} // namespace

namespace Sjis {

bool IsLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFE);
}

QString ToUnicode(const char* bytes, int length)
{
    if (!bytes)
        return {};
    if (length < 0)
        length = static_cast<int>(std::strlen(bytes));
    QByteArray utf16 = Convert("UTF-16LE", "CP932", bytes, static_cast<size_t>(length),
                               QByteArray("\xFD\xFF", 2), 1);
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

QString ToUnicode(const QByteArray& bytes)
{
    int n = static_cast<int>(qstrnlen(bytes.constData(), static_cast<uint>(bytes.size())));
    return ToUnicode(bytes.constData(), n);
}

QByteArray FromUnicode(const QString& text)
{
    bool bLost = false;
    QByteArray whole = ToCp932(text, bLost);
    if (!bLost)
        return whole;
    // The question before storing names whole characters: each of them that CP932 cannot
    // hold becomes one "?", whatever number of code points it is made of.
    QByteArray out;
    out.reserve(whole.size());
    ForEachCharacter(text, [&out](const QString& character) {
        bool bCharacterLost = false;
        const QByteArray bytes = ToCp932(character, bCharacterLost);
        out += bCharacterLost ? QByteArray("?") : bytes;
    });
    return out;
}

QStringList UnkeptCharacters(const QString& text)
{
    // Look-alikes that CP932 holds in another form (the wave dash as the full-width tilde)
    // are kept.
    const auto lost = [](const QString& part) {
        bool bLost = false;
        ToCp932(part, bLost);
        return bLost;
    };
    QStringList unkept;
    if (!lost(text))
        return unkept;
    // Each character is tried once: a text repeats most of its characters.
    QSet<QString> tried;
    ForEachCharacter(text, [&](const QString& character) {
        if (tried.contains(character))
            return;
        tried.insert(character);
        if (lost(character))
            unkept << character;
    });
    return unkept;
}

int CharLength(const char* bytes, int length, int pos)
{
    if (pos + 1 < length && IsLeadByte(static_cast<unsigned char>(bytes[pos])))
        return 2;
    return 1;
}

int CharCount(const char* bytes, int length)
{
    int count = 0;
    for (int i = 0; i < length; i += CharLength(bytes, length, i))
        ++count;
    return count;
}

int CutLength(const char* bytes, int length, int maxBytes)
{
    if (maxBytes >= length)
        return length;
    int pos = 0;
    while (pos < maxBytes) {
        int step = CharLength(bytes, length, pos);
        if (pos + step > maxBytes)
            break;
        pos += step;
    }
    return pos;
}

QByteArray Cut(const QByteArray& bytes, int maxBytes)
{
    return bytes.left(CutLength(bytes.constData(), static_cast<int>(bytes.size()), maxBytes));
}

void CopyToField(char* field, int fieldSize, const QByteArray& text)
{
    if (fieldSize <= 0)
        return;
    int n = CutLength(text.constData(), static_cast<int>(text.size()), fieldSize - 1);
    std::memset(field, 0, static_cast<size_t>(fieldSize));
    std::memcpy(field, text.constData(), static_cast<size_t>(n));
}

} // namespace Sjis
