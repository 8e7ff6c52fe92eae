// The gradation dialog's ten saved slots: the files a save writes, loading them back
// (whole or not at all), deleting, and how the thumbnails are fitted.
#include "GradeDlgSupport.h"

#include "properties/GradeSlotFile.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>

namespace {

// A file that cannot be opened reads as empty bytes, just like an empty one. Comparing with
// non-empty text therefore also catches an absent file, but two absent files would compare equal.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertions end this helper only, and the calling test runs on after a failure. The file is
// closed on return, so the dialog reads complete text.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A slot text file of the pattern line and the colour lines given.
QByteArray SlotLines(const QByteArray& patternLine, int nColours, COLORREF cr)
{
    // Lines end in CR LF, as in the text a save writes. With 17 colours the result is the full 18
    // lines; with 9 it is a ten-line file.
    QByteArray text = patternLine + "\r\n";
    for (int i = 0; i < nColours; ++i)
        text += QByteArray::number(cr) + "\r\n";
    return text;
}

int CountMessages(const MessageRecorder& recorder, int id)
{
    return static_cast<int>(std::count_if(recorder.messages.begin(), recorder.messages.end(),
                                          [id](const RecordedMessage& m) { return m.id == id; }));
}

} // namespace

TEST_F(GradeDlgTest, SavingWritesTheThumbnailAndEighteenLines)
{
    CGradeDlg& dlg = OpenFilled(5, RGB(255, 255, 255));
    // The last digits of a control's id give the slot: 6200 + n loads slot n, 6300 + n saves it
    // and 6500 + n deletes it. 6303 therefore writes Grade03.
    Click(6303);

    // The pattern number has two digits, and a colour is its COLORREF in decimal: white is
    // 0xFFFFFF, which is 16777215.
    QByteArray expected = "[PAT05]\r\n";
    for (int k = 0; k < 17; ++k)
        expected += "16777215\r\n";
    EXPECT_EQ(ReadAll(m_folder + "Grade03.ini"), expected);
    const QImage thumbnail(m_folder + "Grade03.JPEG", "JPEG");
    ASSERT_FALSE(thumbnail.isNull());
    // Slot 3's thumbnail is measured against slot 0's control, so this also relies on the slot
    // controls having one size.
    EXPECT_EQ(thumbnail.size(), dlg.GetDlgItem(6200)->size());
    EXPECT_TRUE(dlg.m_pSlotPicture[3] != nullptr);
    // 30057 reports a finished save and 30062 is the question before overwriting, which a free
    // slot must not raise.
    EXPECT_TRUE(m_messages.Has(30057));
    EXPECT_FALSE(m_messages.Has(30062));
    // Nothing but the pair is left in the folder.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files).size(), 2);
}

TEST_F(GradeDlgTest, AThumbnailShowsTheSavedGradation)
{
    // The stops not set below stay black, so a thumbnail drawn from the wrong stops would lack the
    // red or the blue at its edge.
    COLORREF stops[17];
    std::fill(stops, stops + 17, RGB(0, 0, 0));
    stops[0] = RGB(255, 0, 0);
    stops[2] = RGB(0, 0, 255);
    Open(1, stops);  // top to bottom: red above, blue below
    Click(6300);
    const QImage thumbnail(m_folder + "Grade00.JPEG", "JPEG");
    ASSERT_FALSE(thumbnail.isNull());
    // Row 0 and the last row are sampled in the middle column. JPEG is lossy and the colours blend
    // between stops, hence limits such as 200 and 60 instead of exact values.
    const QColor top = thumbnail.pixelColor(thumbnail.width() / 2, 0);
    const QColor bottom = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() - 1);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.blue(), 60);
    EXPECT_GT(bottom.blue(), 200);
    EXPECT_LT(bottom.red(), 60);
}

TEST_F(GradeDlgTest, OverwritingAsksFirstAndNoKeepsTheSlot)
{
    OpenFilled(5, RGB(255, 255, 255));
    Click(6301);
    const QByteArray text = ReadAll(m_folder + "Grade01.ini");
    const QByteArray picture = ReadAll(m_folder + "Grade01.JPEG");

    // The dialog must differ from the stored slot here. Without this change, a save that ignored
    // the No would write the same text and go unnoticed.
    m_dlg->m_crGrade[0] = RGB(1, 2, 3);
    m_messages.messages.clear();
    m_messages.answer = IDNO;
    Click(6301);
    // One message means the question alone: after No, neither success nor failure is reported.
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30062);
    EXPECT_EQ(m_messages.messages[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(ReadAll(m_folder + "Grade01.ini"), text);
    EXPECT_EQ(ReadAll(m_folder + "Grade01.JPEG"), picture);

    m_messages.answer = IDYES;
    Click(6301);
    // A COLORREF holds red in its lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
    EXPECT_TRUE(ReadAll(m_folder + "Grade01.ini").startsWith("[PAT05]\r\n197121\r\n"));
    EXPECT_TRUE(m_messages.Has(30057));
}

// Text and thumbnail are replaced together or not at all. The inner folder keeps Grade04.JPEG from
// being empty, so it cannot simply be removed to make room for the picture.
TEST_F(GradeDlgTest, ASaveThatCannotFinishKeepsTheOlderPair)
{
    OpenFilled(5, RGB(255, 255, 255));
    // A folder where the thumbnail belongs: the new picture cannot take its name.
    ASSERT_TRUE(QDir(m_folder).mkpath("Grade04.JPEG/inside"));
    // This text differs from what the dialog would save, which is pattern 5 with 17 colours, so
    // finding it unchanged proves that the text file was not replaced.
    WriteAll(m_folder + "Grade04.ini", "[PAT01]\r\n");
    m_messages.answer = IDYES;
    Click(6304);
    EXPECT_TRUE(m_messages.Has(30059));
    EXPECT_FALSE(m_messages.Has(30057));
    EXPECT_EQ(ReadAll(m_folder + "Grade04.ini"), QByteArray("[PAT01]\r\n"));
    EXPECT_TRUE(QFileInfo(m_folder + "Grade04.JPEG").isDir());
    // No temporary file is left behind.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files), QStringList{"Grade04.ini"});
}

TEST_F(GradeDlgTest, ASlotLoadsItsPatternAndColours)
{
    CGradeDlg& dlg = OpenFilled(13, RGB(9, 9, 9));
    // Saving first gives the slot its thumbnail, without which the load button does nothing. The
    // text is then replaced by hand.
    Click(6302);
    WriteAll(m_folder + "Grade02.ini", SlotLines("[PAT04]", 17, RGB(10, 20, 30)));
    Click(1003);  // the dialog's colours move away from the file's
    Click(6202);
    EXPECT_FALSE(m_messages.Has(30060));
    EXPECT_EQ(dlg.m_nPattern, 4);
    // The button of pattern n has the id 6000 + n, so the loaded pattern has to move the check
    // from 6013 to 6004.
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(6004))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(6013))->isChecked());
    // The colour cells on show follow the loaded pattern as well: pattern 4 shows cell 8 but not
    // cell 1.
    EXPECT_FALSE(CellShown(1));
    EXPECT_TRUE(CellShown(8));
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(dlg.m_crGrade[k], RGB(10, 20, 30)) << k;
}

// Pattern 7 is a valid number that no button offers, so the load succeeds and takes the colours.
// Pattern 17, in the next test, makes the whole load fail.
TEST_F(GradeDlgTest, APatternWithoutButtonLoadsTheColoursAndKeepsThePattern)
{
    CGradeDlg& dlg = OpenFilled(12, RGB(9, 9, 9));
    Click(6300);
    WriteAll(m_folder + "Grade00.ini", SlotLines("[PAT07]", 17, RGB(200, 100, 50)));
    Click(6200);
    EXPECT_FALSE(m_messages.Has(30060));
    EXPECT_EQ(dlg.m_nPattern, 12);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(6012))->isChecked());
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(dlg.m_crGrade[k], RGB(200, 100, 50)) << k;
}

TEST_F(GradeDlgTest, ABadSlotFileFailsWholeAndChangesNothing)
{
    // The flag present tells an empty text file from none at all, since both cases carry empty
    // bytes.
    struct Case { const char* what; QByteArray text; bool present; };
    // Where a colour line is bad, it is the last of the 17. A loader that stored colours while
    // reading would already have changed 16 stops by then. 16777216 is 0x1000000, one above the
    // largest 24-bit colour.
    const Case cases[] = {
        {"pattern 17", SlotLines("[PAT17]", 17, 255), true},
        {"letter in the pattern", SlotLines("[PATx5]", 17, 255), true},
        {"short pattern line", SlotLines("[PA", 17, 255), true},
        {"ten lines", SlotLines("[PAT03]", 9, 255), true},
        {"colour above 24 bits", SlotLines("[PAT03]", 16, 255) + "16777216\r\n", true},
        {"negative colour", SlotLines("[PAT03]", 16, 255) + "-1\r\n", true},
        {"colour with a letter", SlotLines("[PAT03]", 16, 255) + "12a\r\n", true},
        {"empty colour line", SlotLines("[PAT03]", 16, 255) + "\r\n", true},
        {"endless line", SlotLines("[PAT03]", 16, 255) + QByteArray(100000, '1'), true},
        {"empty file", QByteArray(), true},
        {"no text file", QByteArray(), false},
    };
    COLORREF stops[17];
    // The stops differ from one another and from the files' 255, so a single overwritten or
    // shifted stop shows. Stop 5, for example, is RGB(5, 10, 15).
    for (int k = 0; k < 17; ++k)
        stops[k] = RGB(k, 2 * k, 3 * k);
    Open(2, stops);
    Click(6306);
    for (const Case& c : cases) {
        // Removing the text of the previous case is what leaves the last case without a file.
        QFile::remove(m_folder + "Grade06.ini");
        if (c.present)
            WriteAll(m_folder + "Grade06.ini", c.text);
        Open(2, stops);  // opened again: the slot is in use
        // With no picture the slot would count as empty, and the click below would raise no
        // message at all.
        ASSERT_TRUE(m_dlg->m_pSlotPicture[6] != nullptr) << c.what;
        m_messages.messages.clear();
        Click(6206);
        ASSERT_EQ(m_messages.Count(), 1) << c.what;
        EXPECT_EQ(m_messages.messages[0].id, 30060) << c.what;
        EXPECT_EQ(m_messages.messages[0].flags, MB_OK | MB_ICONERROR) << c.what;
        EXPECT_EQ(m_dlg->m_nPattern, 2) << c.what;
        for (int k = 0; k < 17; ++k)
            EXPECT_EQ(m_dlg->m_crGrade[k], stops[k]) << c.what << " stop " << k;
    }
}

TEST_F(GradeDlgTest, AnEmptySlotDoesNothingEvenWithATextFile)
{
    WriteAll(m_folder + "Grade05.ini", SlotLines("[PAT03]", 17, 255));
    // The dialog opens after the text file was written, so it had the chance to see it. The
    // thumbnail alone decides whether a slot is in use.
    CGradeDlg& dlg = OpenFilled(0, RGB(1, 1, 1));
    EXPECT_TRUE(dlg.m_pSlotPicture[5] == nullptr);
    Click(6205);
    Click(6505);
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(dlg.m_nPattern, 0);
    EXPECT_EQ(dlg.m_crGrade[0], RGB(1, 1, 1));
    EXPECT_TRUE(QFileInfo::exists(m_folder + "Grade05.ini"));
}

TEST_F(GradeDlgTest, DeletingASlotAsksFirst)
{
    CGradeDlg& dlg = OpenFilled(0, RGB(1, 1, 1));
    Click(6308);
    m_messages.messages.clear();
    m_messages.answer = IDNO;
    Click(6508);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30064);
    // The detail text is empty for a single slot; deleting all slots passes "すべての" instead.
    EXPECT_EQ(m_messages.messages[0].detail, QString());
    EXPECT_TRUE(QFileInfo::exists(m_folder + "Grade08.JPEG"));
    EXPECT_TRUE(dlg.m_pSlotPicture[8] != nullptr);

    m_messages.answer = IDYES;
    Click(6508);
    EXPECT_FALSE(QFileInfo::exists(m_folder + "Grade08.JPEG"));
    EXPECT_FALSE(QFileInfo::exists(m_folder + "Grade08.ini"));
    EXPECT_TRUE(dlg.m_pSlotPicture[8] == nullptr);
}

TEST_F(GradeDlgTest, DeleteAllAsksOnceAndRemovesTheSlotsInUse)
{
    OpenFilled(0, RGB(1, 1, 1));
    for (int n : {1, 4, 9})
        Click(6300 + n);
    WriteAll(m_folder + "Grade07.ini", SlotLines("[PAT03]", 17, 255));  // no thumbnail: not in use
    // The dialog is opened again so that it looks at the folder with the stray text file in it.
    CGradeDlg& dlg = OpenFilled(0, RGB(1, 1, 1));
    m_messages.messages.clear();
    m_messages.answer = IDYES;
    Click(1005);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30064);
    EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("すべての"));
    EXPECT_EQ(m_messages.messages[0].flags, MB_YESNO | MB_ICONQUESTION);
    // Both files of slots 1, 4 and 9 are gone, while the text of the unused slot 7 is left alone.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files), QStringList{"Grade07.ini"});
    for (int n = 0; n < 10; ++n)
        EXPECT_TRUE(dlg.m_pSlotPicture[n] == nullptr) << n;
}

TEST_F(GradeDlgTest, SavedSlotsAreThereWhenTheDialogOpensAgain)
{
    OpenFilled(0, RGB(1, 1, 1));
    Click(6300);
    Click(6309);
    // Closing by cancel must not undo the saves, which wrote their files at the click.
    m_dlg->reject();
    CGradeDlg& dlg = OpenFilled(0, RGB(1, 1, 1));
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(dlg.m_pSlotPicture[n] != nullptr, n == 0 || n == 9) << n;
    EXPECT_EQ(CountMessages(m_messages, 30057), 2);
}

TEST(GradeSlotPicture, PicturesAreCentredOrFittedInTheirControl)
{
    struct Case { int w, h; RECT drawn; };
    const Case cases[] = {
        {10, 10, {105, 206, 115, 216}},  // smaller both ways: own size, centred
        {40, 20, {100, 206, 121, 216}},  // 20 x 21 / 40 = 10.5 -> 10 high, centred vertically
        {21, 23, {100, 200, 121, 223}},  // the control's own size
        {10, 46, {108, 200, 113, 223}},  // 10 x 23 / 46 = 5 wide, centred horizontally
    };
    // The control is 21 by 23. A 10 by 10 picture goes to left 100 + 11 / 2 = 105 and top 200 + 13
    // / 2 = 206, with halves rounded down.
    const RECT control{100, 200, 121, 223};
    for (const Case& c : cases) {
        RECT drawn{};
        ASSERT_TRUE(SlotPictureRect(c.w, c.h, control, drawn)) << c.w << "x" << c.h;
        EXPECT_EQ(drawn, c.drawn) << c.w << "x" << c.h;
    }
    // A picture without width or height, or a control without width, has no rectangle to give.
    RECT drawn{};
    EXPECT_FALSE(SlotPictureRect(0, 10, control, drawn));
    EXPECT_FALSE(SlotPictureRect(10, 0, control, drawn));
    EXPECT_FALSE(SlotPictureRect(10, 10, RECT{5, 5, 5, 9}, drawn));
}

TEST(GradeSlotPicture, APictureIsDrawnInsideAWhiteFrame)
{
    // The control needs a parent because the drawing uses the parent's coordinates: its position
    // (20, 10) is added to the centring offset (5, 6).
    QWidget parent;
    parent.resize(60, 60);
    QWidget control(&parent);
    control.setGeometry(20, 10, 21, 23);
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    const auto picture = Picture::FromImage(red);
    QImage canvas(60, 60, QImage::Format_RGB32);
    canvas.fill(QColor(0, 0, 0));
    QPainter painter(&canvas);
    ASSERT_TRUE(DrawSlotPicture(&control, picture.get(), &painter));
    // Painting has to end before the pixels of the canvas are read.
    painter.end();
    // At (20 + 5, 10 + 6), 10 by 10, with white one pixel round it.
    EXPECT_EQ(canvas.pixel(25, 16) & 0xFFFFFF, 0xFF0000u);
    // The picture's last pixel is at 25 + 10 - 1 and 16 + 10 - 1. The mask drops the alpha byte;
    // in a QRgb red is the high colour byte, unlike in a COLORREF.
    EXPECT_EQ(canvas.pixel(34, 25) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(canvas.pixel(24, 15) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(canvas.pixel(35, 26) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(canvas.pixel(30, 15) & 0xFFFFFF, 0xFFFFFFu);
    // Two pixels outside the picture the canvas is still black, so the frame is just one pixel
    // wide.
    EXPECT_EQ(canvas.pixel(23, 14) & 0xFFFFFF, 0u);
    EXPECT_EQ(canvas.pixel(36, 27) & 0xFFFFFF, 0u);

    // A control without a parent is refused with or without a painter, and so is a null picture.
    QWidget orphan;
    EXPECT_FALSE(DrawSlotPicture(&orphan, picture.get(), nullptr));
    QPainter again(&canvas);
    EXPECT_FALSE(DrawSlotPicture(&orphan, picture.get(), &again));
    EXPECT_FALSE(DrawSlotPicture(&control, nullptr, &again));
}
