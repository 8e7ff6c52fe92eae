// What a paste takes from the clipboard, and the text objects a pasted text becomes.
#include "DocumentTest.h"
#include "document/CanvasEditState.h"
#include "edit/ClipboardPaste.h"
#include "platform/Sjis.h"

#include <QImage>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// Text decides before the image does. Exactly "[OBJ]" means objects, with the case of the letters
// counting; other text is pasted as text even with an image beside it. Empty text or a single line
// break counts as no text, so the image is used if there is one. Two line breaks are text again.
TEST(ClipboardKind, ByTextAndImage)
{
    struct Case {
        const char* text; // null: no text
        bool bImage;
        int nKind;
    };
    const Case cases[] = {
        {"[OBJ]", true, CLIP_OBJECTS},  {"[OBJ]", false, CLIP_OBJECTS}, {"ロゴ", true, CLIP_TEXT},
        {"[obj]", false, CLIP_TEXT},    {"\r\n", true, CLIP_BITMAP},     {"\n", false, CLIP_NONE},
        {"", true, CLIP_BITMAP},        {nullptr, true, CLIP_BITMAP},    {nullptr, false, CLIP_NONE},
        {"\n\n", false, CLIP_TEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no text)");
        QMimeData data;
        // A null entry sets no text at all, which is a different state of the data from the empty
        // string in the row before it.
        if (c.text)
            data.setText(QString::fromUtf8(c.text));
        if (c.bImage) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            data.setImageData(image);
        }
        EXPECT_EQ(GetClipboardKind(&data), c.nKind);
    }
    EXPECT_EQ(GetClipboardKind(nullptr), CLIP_NONE);
    // Another program's picture: encoded bytes under an image type, which the data of
    // this process does not also name as an image.
    QMimeData png;
    png.setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1A\n", 8));
    // Guards the check below: if the data did report an image, the lookup by image type would not
    // be what is tested.
    ASSERT_FALSE(png.hasImage());
    EXPECT_EQ(GetClipboardKind(&png), CLIP_BITMAP);
}

// A break ends a line and does not open a new one, so "one\r\n" is one line, while "a\n\n" keeps
// an empty second line. Tabs stay in the line here and become line breaks when the text of an
// object is made.
TEST(PastedText, LinesAndCells)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"a\tb\r\nc\r\n", {"a\tb", "c"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PastedTextLines(QString::fromUtf8(c.text)), c.lines);
    }
    EXPECT_EQ(PastedObjectText(QStringLiteral("左\t右")), Sjis::FromUnicode(QStringLiteral("左\r\n右")));
}

class TextPaste : public DocumentTest {
protected:
    CanvasEditState m_edit;
};

TEST_F(TextPaste, OneTextObjectPerLineEachFifteenFurther)
{
    const TextPasteResult r =
        PasteTextObjects(theApp, m_edit, {QStringLiteral("a\tb"), QString(), QStringLiteral("c")}, {300, 200});
    EXPECT_FALSE(r.bRefused);
    ASSERT_EQ(theApp.ObjectCount(), 2);
    EXPECT_EQ(r.nLast, 1);
    EXPECT_STREQ(Rec(0).szText, "a\r\nb");
    EXPECT_STREQ(Rec(1).szText, "c");
    // The empty line made nothing but kept its place.
    EXPECT_EQ(Rec(0).xCenter, 300);
    EXPECT_EQ(Rec(0).yCenter, 200);
    EXPECT_EQ(Rec(1).xCenter, 330);
    EXPECT_EQ(Rec(1).yCenter, 230);
    // The text tool's box: 200 x 160, no fill, no frame line.
    EXPECT_EQ(Rec(0).nHalfWidth, 100);
    EXPECT_EQ(Rec(0).nHalfHeight, 80);
    EXPECT_EQ(Rec(0).crLine, CLR_NONE_VALUE);
    // Just the last object made stays selected, and it becomes the main selection.
    EXPECT_EQ(SelectedObjects(), std::vector<int>{1});
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 1);
}

TEST_F(TextPaste, AFullTableEndsThePasteAndKeepsWhatWasMade)
{
    // Leaves one free place: "a" takes it at index MAX_OBJECTS - 1, "b" is refused with the
    // message, and the paste stops with "a" kept.
    theApp.m_docHeader.nObjectCount = MAX_OBJECTS - 1;
    const TextPasteResult r =
        PasteTextObjects(theApp, m_edit, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {300, 200});
    EXPECT_TRUE(r.bRefused);
    EXPECT_EQ(r.nLast, MAX_OBJECTS - 1);
    EXPECT_EQ(theApp.ObjectCount(), MAX_OBJECTS);
    EXPECT_TRUE(m_messages.Has(30163));
}

} // namespace
