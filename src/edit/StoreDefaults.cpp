/*
 * Turns the look of the main object into a list of section, key and value strings and, after a
 * question, writes it to the profile. The two commands pick the object, the two list builders read
 * its record without touching the document, and AskAndStore handles the dialogue and the writing.
 * Keeping the list apart from the writing means it can be built and compared without any dialogue
 * or profile access.
 */
#include "edit/StoreDefaults.h"

#include "edit/Selection.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Sjis.h"

#include <cstring>

namespace {

// Collects the settings of one section in the order they are added.
class SettingList {
public:
    // Keeps a reference to the caller's vector, which must outlive the list. Several lists may
    // append to one vector, each under its own section.
    SettingList(std::vector<DefaultSetting>& out, const char* section) : m_out(out), m_section(section) {}

    void Number(const QString& key, int32_t value)
    {
        m_out.push_back({m_section, key, QString::number(value)});
    }
    // Colours as earlier versions stored them: "%ld" of the signed value, -1 for none.
    void Color(const QString& key, COLORREF cr)
    {
        // The cast to int32_t has to come first: 0xFFFFFFFF becomes -1, whereas a direct cast to a
        // 64-bit long would print 4294967295.
        m_out.push_back({m_section, key, QString::asprintf("%ld", static_cast<long>(static_cast<int32_t>(cr)))});
    }
    // A colour of -1 is not stored: the default stays what it was.
    void ColorUnlessNone(const QString& key, COLORREF cr)
    {
        if (cr != CLR_NONE_VALUE)
            Color(key, cr);
    }
    void Text(const QString& key, const QString& value) { m_out.push_back({m_section, key, value}); }

private:
    std::vector<DefaultSetting>& m_out;
    QString m_section;
};

// Name and style of the font; the name is stored in Unicode.
void AddFont(SettingList& s, const ObjectRecord& o)
{
    // The length is bounded by the field, so a name that fills it without a terminating zero is
    // not read past its end.
    s.Text("FontName", Sjis::ToUnicode(o.szFontName, static_cast<int>(strnlen(o.szFontName, sizeof o.szFontName))));
    s.Number("FontSize", o.nFontSize);
    s.Number("FontBold", o.bBold);
    s.Number("FontItalic", o.bItalic);
    s.Number("FontDel", o.bStrikeOut);
    s.Number("FontUnder", o.bUnderline);
}

// Asks the question; on Yes writes the settings and confirms (or names the settings file
// that could not be written).
void AskAndStore(int nQuestion, const std::vector<DefaultSetting>& settings, QWidget* pOwner)
{
    // Any answer other than Yes, closing the box included, ends here with nothing written.
    if (ShowMessage(nQuestion, pOwner, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A failure is reported for the batch as a whole; settings that did succeed are not taken
    // back.
    if (!WriteDefaultSettings(settings)) {
        ShowMessage(30018, pOwner, Profile::FilePath() + "\n", MB_ICONERROR);
        return;
    }
    ShowMessage(30006, pOwner, QString(), MB_ICONINFORMATION);
}

} // namespace

std::vector<DefaultSetting> ObjectDefaultSettings(const ObjectRecord& o)
{
    std::vector<DefaultSetting> out;
    SettingList s(out, o.nKind == OBJ_NODE ? "NODE" : "ARC");
    s.Number("RoundR", o.nRoundRadius);
    s.Number("MenType", o.fillFace.nFillKind);
    s.ColorUnlessNone("refMen", o.fillFace.crFill);
    // Unlike the fill and line colours, a shadow colour of -1 is written, so "no shadow colour"
    // can itself become the default.
    s.Color("refKage", o.crShadow);
    s.Number("KageX", o.nShadowDx);
    s.Number("KageY", o.nShadowDy);
    s.Number("KageZoom", o.nShadowSize);
    s.ColorUnlessNone("refLine", o.crLine);
    s.Number("Futosa", o.nLineWidth);
    s.Number("LineStyle", o.nLineStyle);
    for (int n = 1; n <= 2; ++n) {
        // Keys count the ends from 1, the array from 0: "EndStyle1" comes from aArcEnd[0].
        const ArcEnd& e = o.aArcEnd[n - 1];
        const QString suffix = QString::asprintf("%d", n);
        s.Number("EndStyle" + suffix, e.nKind);
        s.Number("EndLen" + suffix, e.nLength);
        s.Number("EndSize" + suffix, e.nWidth);
        s.Color("refEnd" + suffix, e.crFill);
        s.Color("refEndLine" + suffix, e.crLine);
        s.Number("EndFutosa" + suffix, e.nLineWidth);
        s.Number("EndLineStyle" + suffix, e.nLineStyle);
    }

    // The font and text colour use the same section and keys as TextDefaultSettings, so whichever
    // command was stored last decides them.
    SettingList text(out, "TEXT");
    AddFont(text, o);
    text.Color("refText", o.crText);
    return out;
}

std::vector<DefaultSetting> TextDefaultSettings(const ObjectRecord& o)
{
    std::vector<DefaultSetting> out;
    SettingList s(out, "TEXT");
    // The margin keys count from 0, Margin0 to Margin3, matching the array.
    for (int k = 0; k < 4; ++k)
        s.Number(QString::asprintf("Margin%d", k), o.anMargin[k]);
    s.Number("AlignH", o.nAlignH);
    s.Number("AlignV", o.nAlignV);
    s.Number("LineMa", o.nLineSpacing);
    s.Number("WordWrap", o.bWordWrap);
    s.Number("Tate", o.nTextDirection);
    s.Color("refText", o.crText);
    s.Color("refTextBk", o.crTextBack);
    AddFont(s, o);
    s.Color("refTextMen", o.crTextRectFill);
    s.Color("refTextLine", o.crTextRectLine);
    s.Number("TLFutosa", o.nTextRectLineWidth);
    s.Number("TLStyle", o.nTextRectLineStyle);
    s.Number("TextMarumi", o.nTextRectRound);
    s.Color("refTextKage", o.crTextRectShadow);
    s.Number("TextKageX", o.nTextRectShadowDx);
    s.Number("TextKageY", o.nTextRectShadowDy);
    s.Number("TextLight", o.nTextRectLight);
    return out;
}

bool WriteDefaultSettings(const std::vector<DefaultSetting>& settings)
{
    bool written = true;
    // WriteString stands left of the && so that it still runs after an earlier failure; the other
    // way round, the first failure would skip the remaining settings.
    for (const DefaultSetting& s : settings)
        written = Profile::WriteString(s.strSection, s.strKey, s.strValue) && written;
    // One sync after the loop covers the whole batch.
    Profile::Sync();
    return written;
}

void StoreObjectDefaults(const CDocTables& doc, QWidget* pOwner)
{
    // The check also proves nMainSel a valid index for the lookup below.
    if (!HasMainSelection(doc))
        return;
    AskAndStore(30004, ObjectDefaultSettings(doc.m_pObjects[doc.m_docHeader.nMainSel]), pOwner);
}

void StoreTextDefaults(const CDocTables& doc, QWidget* pOwner)
{
    if (!HasMainSelection(doc))
        return;
    AskAndStore(30005, TextDefaultSettings(doc.m_pObjects[doc.m_docHeader.nMainSel]), pOwner);
}
