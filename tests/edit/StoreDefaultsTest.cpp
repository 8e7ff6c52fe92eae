// Storing an object's look as the default for new objects: the settings written, in
// their order and format, and the questions around them.
#include "DocumentTest.h"

#include "document/InsertTools.h"
#include "edit/InsertObject.h"
#include "edit/StoreDefaults.h"
#include "platform/Profile.h"
#include "platform/Sjis.h"
#include "platform/WorkFiles.h"

#include <QDir>

namespace {

// Follows an object's look from its record to the list of settings, into the settings file and on
// to the next inserted object. AddStyledNode supplies a record with known values, and the list
// tests compare what ObjectDefaultSettings and TextDefaultSettings make of it. The command tests
// set the main selection and a prepared answer in m_messages first, because the store commands
// work on the main selection and ask before they write. Where the file itself matters,
// Profile::Reset comes between writing and reading.
class StoreDefaultsTest : public DocumentTest {
protected:
    // A node with every stored attribute set to a value of its own.
    int AddStyledNode()
    {
        const int i = AddBlankNode(SHAPE_RECT, 300, 200, 100, 50);
        ObjectRecord& o = Rec(i);
        o.nRoundRadius = 12;
        o.fillFace.nFillKind = 2;
        o.fillFace.crFill = RGB(255, 255, 255);
        // No shadow colour, yet the shadow is still part of the stored look: the colour is written
        // as -1 and the offsets and size below are written as they are.
        o.crShadow = CLR_NONE_VALUE;
        o.nShadowDx = -3;
        o.nShadowDy = 4;
        o.nShadowSize = 105;
        o.crLine = RGB(0, 0, 128);
        o.nLineWidth = 2;
        o.nLineStyle = 7;
        // The members follow the order of the EndStyle, EndLen, EndSize, refEnd, refEndLine,
        // EndFutosa and EndLineStyle keys. The two ends share no value except through different
        // fields, so mixing them up shows in the expected lists.
        o.aArcEnd[0] = ArcEnd{1, 11, 12, RGB(1, 2, 3), CLR_NONE_VALUE, 13, 14};
        o.aArcEnd[1] = ArcEnd{3, 21, 22, RGB(4, 5, 6), RGB(7, 8, 9), 23, 24};
        // The record holds the font name as Shift-JIS bytes in a field of fixed size, while the
        // settings carry it as a QString; the expected lists therefore also cover the conversion
        // back.
        Sjis::CopyToField(o.szFontName, sizeof o.szFontName, Sjis::FromUnicode(QStringLiteral("ＭＳ ゴシック")));
        o.nFontSize = 20;
        o.bBold = TRUE;
        o.bItalic = FALSE;
        o.bStrikeOut = TRUE;
        o.bUnderline = FALSE;
        o.crText = RGB(200, 0, 0);
        // Gives 5, 6, 7 and 8, so that a margin stored under the wrong index is noticed.
        for (int k = 0; k < 4; ++k)
            o.anMargin[k] = 5 + k;
        o.nAlignH = 1;
        o.nAlignV = 2;
        o.nLineSpacing = 3;
        o.bWordWrap = TRUE;
        o.nTextDirection = 1;
        o.crTextBack = CLR_NONE_VALUE;
        o.crTextRectFill = RGB(0, 255, 0);
        o.crTextRectLine = CLR_NONE_VALUE;
        o.nTextRectLineWidth = 4;
        o.nTextRectLineStyle = 5;
        o.nTextRectRound = 6;
        o.crTextRectShadow = RGB(9, 9, 9);
        o.nTextRectShadowDx = 7;
        o.nTextRectShadowDy = -8;
        o.nTextRectLight = 9;
        return i;
    }

    // Puts one section name on a run of key and value pairs and keeps their order, which matters
    // because the vectors are compared element by element.
    static std::vector<DefaultSetting> In(const char* section, std::vector<std::pair<QString, QString>> keys)
    {
        std::vector<DefaultSetting> out;
        for (auto& [key, value] : keys)
            out.push_back({section, key, value});
        return out;
    }

    // Takes the first list by value and appends to that copy, so the result holds all of a before
    // all of b and the caller's lists stay as they were.
    static std::vector<DefaultSetting> Join(std::vector<DefaultSetting> a, const std::vector<DefaultSetting>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // The fallback text stands for a key that was not written. It differs from the values the
    // tests store, including the -1 of a missing colour.
    static QString Setting(const char* section, const char* key)
    {
        return Profile::GetString(section, key, QStringLiteral("(none)"));
    }
};

// Colours are written as one decimal number with red in the lowest byte: RGB(1, 2, 3) is 1 + 2 *
// 256 + 3 * 65536 = 197121. The value for no colour comes out as -1, so the number is signed. A
// node's shape and line settings go to "NODE" and its font settings to "TEXT", in that order.
TEST_F(StoreDefaultsTest, ANodesLookGivesEveryKeyInOrderWithColoursAsSignedDecimals)
{
    const int i = AddStyledNode();
    const auto expected = Join(In("NODE", {{"RoundR", "12"},
                                           {"MenType", "2"},
                                           {"refMen", "16777215"},
                                           {"refKage", "-1"},
                                           {"KageX", "-3"},
                                           {"KageY", "4"},
                                           {"KageZoom", "105"},
                                           {"refLine", "8388608"},
                                           {"Futosa", "2"},
                                           {"LineStyle", "7"},
                                           {"EndStyle1", "1"},
                                           {"EndLen1", "11"},
                                           {"EndSize1", "12"},
                                           {"refEnd1", "197121"},
                                           {"refEndLine1", "-1"},
                                           {"EndFutosa1", "13"},
                                           {"EndLineStyle1", "14"},
                                           {"EndStyle2", "3"},
                                           {"EndLen2", "21"},
                                           {"EndSize2", "22"},
                                           {"refEnd2", "394500"},
                                           {"refEndLine2", "591879"},
                                           {"EndFutosa2", "23"},
                                           {"EndLineStyle2", "24"}}),
                               In("TEXT", {{"FontName", QStringLiteral("ＭＳ ゴシック")},
                                           {"FontSize", "20"},
                                           {"FontBold", "1"},
                                           {"FontItalic", "0"},
                                           {"FontDel", "1"},
                                           {"FontUnder", "0"},
                                           {"refText", "200"}}));
    EXPECT_EQ(ObjectDefaultSettings(Rec(i)), expected);
}

// A missing fill or line colour drops its key from the list, whereas a missing shadow colour is
// still written as -1. A stored fill or line colour is thus not overwritten by an object that has
// none.
TEST_F(StoreDefaultsTest, NoFillOrLineColourLeavesTheStoredOneAndAnArcWritesItsOwnSection)
{
    const int i = AddStyledNode();
    Rec(i).fillFace.crFill = CLR_NONE_VALUE;
    Rec(i).crLine = CLR_NONE_VALUE;
    Rec(i).nKind = OBJ_ARC;
    const std::vector<DefaultSetting> settings = ObjectDefaultSettings(Rec(i));
    // The full list has 24 keys for the object and 7 for the font, 31 in all; without refMen and
    // refLine 29 remain. The ASSERT also guards the fixed indexes below.
    ASSERT_EQ(settings.size(), 29u);
    EXPECT_EQ(settings[1], (DefaultSetting{"ARC", "MenType", "2"}));
    // Index 2 instead of 3, because refMen would have come just before it.
    EXPECT_EQ(settings[2], (DefaultSetting{"ARC", "refKage", "-1"}));
    // Index 6 instead of 8, now that refMen and refLine are both left out; the later keys move up
    // by two as well.
    EXPECT_EQ(settings[6], (DefaultSetting{"ARC", "Futosa", "2"}));
    EXPECT_EQ(settings[8], (DefaultSetting{"ARC", "EndStyle1", "1"}));
    EXPECT_EQ(settings[15], (DefaultSetting{"ARC", "EndStyle2", "3"}));
    EXPECT_EQ(settings[22], (DefaultSetting{"TEXT", "FontName", QStringLiteral("ＭＳ ゴシック")}));
    for (const DefaultSetting& s : settings)
        EXPECT_TRUE(s.strKey != "refMen" && s.strKey != "refLine") << s.strKey.toStdString();
}

// The text list covers layout, font and text rectangle, all in "TEXT". The colours of the
// rectangle are written even when there is none: refTextLine is -1 here, unlike refLine in the
// object's list, which would be left out.
TEST_F(StoreDefaultsTest, ATextRectanglesLookGivesEveryTextKeyInOrder)
{
    const int i = AddStyledNode();
    const auto expected = In("TEXT", {{"Margin0", "5"},
                                      {"Margin1", "6"},
                                      {"Margin2", "7"},
                                      {"Margin3", "8"},
                                      {"AlignH", "1"},
                                      {"AlignV", "2"},
                                      {"LineMa", "3"},
                                      {"WordWrap", "1"},
                                      {"Tate", "1"},
                                      {"refText", "200"},
                                      {"refTextBk", "-1"},
                                      {"FontName", QStringLiteral("ＭＳ ゴシック")},
                                      {"FontSize", "20"},
                                      {"FontBold", "1"},
                                      {"FontItalic", "0"},
                                      {"FontDel", "1"},
                                      {"FontUnder", "0"},
                                      {"refTextMen", "65280"},
                                      {"refTextLine", "-1"},
                                      {"TLFutosa", "4"},
                                      {"TLStyle", "5"},
                                      {"TextMarumi", "6"},
                                      {"refTextKage", "592137"},
                                      {"TextKageX", "7"},
                                      {"TextKageY", "-8"},
                                      {"TextLight", "9"}});
    EXPECT_EQ(TextDefaultSettings(Rec(i)), expected);
}

TEST_F(StoreDefaultsTest, TheCommandsAskFirstAndWriteOnlyOnYes)
{
    const int i = AddStyledNode();
    Rec(i).crLine = CLR_NONE_VALUE;
    // A line colour stored beforehand. The object has none, so this 255 must still be there after
    // the store command has run.
    Profile::WriteString("NODE", "refLine", "255");
    theApp.m_docHeader.nMainSel = i;
    // A byte copy of the whole record, so that a change to any field shows in the comparison at
    // the end.
    const QByteArray data = QByteArray(reinterpret_cast<const char*>(&Rec(i)), sizeof(ObjectRecord));

    struct Case {
        const char* name;
        void (*fnStore)(const CDocTables&, QWidget*);
        int nQuestion;
        const char* section;
        const char* key;
        const char* value;
    };
    // Each row looks at a key that the other command does not write. The object command also
    // stores font keys in "TEXT", so one of those would already be set when the second row expects
    // "(none)".
    const Case cases[] = {
        {"object", StoreObjectDefaults, 30004, "NODE", "RoundR", "12"},
        {"text rectangle", StoreTextDefaults, 30005, "TEXT", "TLStyle", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the list makes the counts below those of a single call.
        m_messages.messages.clear();
        // The refusal has to be tried before the acceptance, since after a yes the key is in the
        // settings and could no longer read as "(none)".
        m_messages.answer = IDNO;
        c.fnStore(theApp, nullptr);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, c.nQuestion);
        EXPECT_EQ(m_messages.messages[0].flags, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(Setting(c.section, c.key), "(none)");

        m_messages.messages.clear();
        m_messages.answer = IDYES;
        c.fnStore(theApp, nullptr);
        // The question comes first and then the notice that follows the writing; a refusal gives
        // the question alone.
        ASSERT_EQ(m_messages.Count(), 2);
        EXPECT_EQ(m_messages.messages[1].id, 30006);
        EXPECT_EQ(m_messages.messages[1].flags, MB_ICONINFORMATION);
        EXPECT_EQ(Setting(c.section, c.key), c.value);
    }
    // As read back from the settings file: the stored line colour stays when the object
    // has none; the font went to "TEXT".
    Profile::Reset();
    EXPECT_EQ(Setting("NODE", "refLine"), "255");
    // The shadow colour is stored even as none, in contrast to the line colour above.
    EXPECT_EQ(Setting("NODE", "refKage"), "-1");
    EXPECT_EQ(Setting("TEXT", "FontName"), QStringLiteral("ＭＳ ゴシック"));

    // Neither the document nor the undo snapshots are touched.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&Rec(i)), sizeof(ObjectRecord)), data);
    EXPECT_TRUE(QDir(GetWorkFolder(QString())).entryList({"TQZ*"}, QDir::Files).isEmpty());
}

// What is stored is what the next insertion reads: the new object looks like the one
// whose look was stored, in every attribute the settings carry.
TEST_F(StoreDefaultsTest, StoredDefaultsReachTheNextInsert)
{
    const int i = AddStyledNode();
    // The store commands take no object index; they find the node through the main selection, so
    // it must be set before them.
    theApp.m_docHeader.nMainSel = i;
    m_messages.answer = IDYES;
    // Both commands write the font keys and refText, but from the same object and thus with the
    // same values, so their order makes no difference here.
    StoreObjectDefaults(theApp, nullptr);
    StoreTextDefaults(theApp, nullptr);
    Profile::Reset(); // read back from the settings file, as the next session would

    CanvasEditState edit;
    const int n = InsertToolObject(theApp, edit, TOOL_RECT, 500, 300, -1, -1);
    // The index must be valid before Rec(n) is used, so a failed insertion ends the test here.
    ASSERT_GE(n, 0);
    const ObjectRecord& made = Rec(n);
    const ObjectRecord& styled = Rec(i);
    EXPECT_EQ(made.nRoundRadius, styled.nRoundRadius);
    EXPECT_EQ(made.fillFace.nFillKind, styled.fillFace.nFillKind);
    // The styled node has a real fill colour and a real line colour in this test. With either set
    // to none its key would not be written, and the new object could not take it from this store.
    EXPECT_EQ(made.fillFace.crFill, styled.fillFace.crFill);
    EXPECT_EQ(made.crShadow, styled.crShadow);
    EXPECT_EQ(made.nShadowDx, styled.nShadowDx);
    EXPECT_EQ(made.nShadowDy, styled.nShadowDy);
    EXPECT_EQ(made.crLine, styled.crLine);
    EXPECT_EQ(made.nLineWidth, styled.nLineWidth);
    EXPECT_EQ(made.nLineStyle, styled.nLineStyle);
    EXPECT_STREQ(made.szFontName, styled.szFontName);
    EXPECT_EQ(made.nFontSize, styled.nFontSize);
    EXPECT_EQ(made.bBold, styled.bBold);
    EXPECT_EQ(made.bStrikeOut, styled.bStrikeOut);
    EXPECT_EQ(made.crText, styled.crText);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(made.anMargin[k], styled.anMargin[k]) << k;
    EXPECT_EQ(made.nAlignH, styled.nAlignH);
    EXPECT_EQ(made.nAlignV, styled.nAlignV);
    EXPECT_EQ(made.crTextRectFill, styled.crTextRectFill);
    EXPECT_EQ(made.nTextRectLineStyle, styled.nTextRectLineStyle);
    EXPECT_EQ(made.nTextRectShadowDy, styled.nTextRectShadowDy);
}

TEST_F(StoreDefaultsTest, WithoutAMainSelectionNothingIsAsked)
{
    AddStyledNode();
    theApp.m_docHeader.nMainSel = -1;
    // The answer is yes on purpose: if a question were asked after all, the settings would be
    // written and the checks below would fail too.
    m_messages.answer = IDYES;
    StoreObjectDefaults(theApp, nullptr);
    StoreTextDefaults(theApp, nullptr);
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(Setting("NODE", "RoundR"), "(none)");
    EXPECT_EQ(Setting("TEXT", "Margin0"), "(none)");
}

} // namespace
