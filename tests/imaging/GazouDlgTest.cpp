#include "DocumentTest.h"
#include "GazouTestSupport.h"
#include "WindowFitCheck.h"

#include "document/CanvasHost.h"
#include "imaging/GazouDlg.h"
#include "imaging/GazouImages.h"
#include "platform/ColorPickButton.h"
#include "platform/DialogChooser.h"
#include "platform/Picture.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// The dialog on a 200 x 100 image node, shown (not modal) at a size where the picture
// is drawn at its own size.
class GazouDlgTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CGazouDlg::Hooks() = GazouHooks{};
        m_n = AddBlankNode(SHAPE_IMAGE, 300, 200, 100, 50);
        Rec(m_n).pPicture = theApp.m_pictures.Add(Picture::FromImage(Photo(), Picture::Format::Png));
        Rec(m_n).crTransparent = CLR_NONE_VALUE;
    }
    void TearDown() override
    {
        m_dlg.reset();
        CGazouDlg::Hooks() = GazouHooks{};
        DocumentTest::TearDown();
    }
    static QImage Photo()
    {
        return DibToImage(GradedDib(200, 100));
    }
    CGazouDlg& Open(COLORREF crKey = CLR_NONE_VALUE)
    {
        m_dlg = std::make_unique<CGazouDlg>();
        m_dlg->m_nObject = m_n;
        m_dlg->m_crKey = crKey;
        EXPECT_TRUE(m_dlg->OnInitDialog());
        m_dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
        m_dlg->repaint();
        return *m_dlg;
    }
    // A drag over the displayed image from its point a to its point b.
    void Drag(QPoint a, QPoint b)
    {
        const QPoint origin = m_dlg->DisplayRect().topLeft();
        QTest::mousePress(m_dlg.get(), Qt::LeftButton, {}, origin + a);
        SendMouseMove(m_dlg.get(), origin + b);
        QTest::mouseRelease(m_dlg.get(), Qt::LeftButton, {}, origin + b);
    }
    QString CountText() const { return static_cast<QLineEdit*>(m_dlg->GetDlgItem(1000))->text(); }
    void Click(int nID) { static_cast<QAbstractButton*>(m_dlg->GetDlgItem(nID))->click(); }
    const Picture* StoredPicture() const { return theApp.GetPicture(Rec(m_n).pPicture); }

    int m_n = -1;
    std::unique_ptr<CGazouDlg> m_dlg;
};

TEST_F(GazouDlgTest, OpensWithThePictureAtItsOwnSizeAndTheStoredSettings)
{
    CGazouDlg& dlg = Open();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("画像処理"));
    EXPECT_EQ(dlg.DisplayRect().size(), QSize(200, 100));
    EXPECT_TRUE(dlg.ImageArea().contains(dlg.DisplayRect()));
    EXPECT_EQ(CountText(), QStringLiteral("(0/100)"));
    EXPECT_FALSE(dlg.GetDlgItem(1017)->isEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(1019)->isEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(1002)->isVisible()); // rectangle: no vertex count
    EXPECT_TRUE(static_cast<QAbstractButton*>(dlg.GetDlgItem(10501))->isChecked());
    // It may be made smaller than it opens.
    EXPECT_LT(dlg.minimumWidth(), dlg.width());
    EXPECT_LT(dlg.minimumHeight(), dlg.height());
    EXPECT_TRUE(dlg.GetDlgItem(1034)->toolTip().startsWith(QStringLiteral("【処理実行】")));
    EXPECT_TRUE(SamePixels(dlg.WorkImage(), GradedDib(200, 100)));
}

TEST_F(GazouDlgTest, ADragOfThreePixelsAddsNothingAndFourAddOne)
{
    CGazouDlg& dlg = Open();
    Drag(QPoint(50, 50), QPoint(53, 50));
    EXPECT_EQ(dlg.Selections().nCount, 0);
    Drag(QPoint(50, 50), QPoint(54, 50));
    EXPECT_EQ(dlg.Selections().nCount, 1);
    EXPECT_EQ(CountText(), QStringLiteral("(1/100)"));
    Drag(QPoint(10, 10), QPoint(60, 40));
    ASSERT_EQ(dlg.Selections().nCount, 2);
    EXPECT_EQ(dlg.Selections().rects[1], (RECT{10, 10, 60, 40})); // shown at its own size: pixels as dragged
}

TEST_F(GazouDlgTest, TheRubberBandShowsFromTenPixelsAndADiagonalCountsItsLength)
{
    CGazouDlg& dlg = Open();
    const QPoint origin = dlg.DisplayRect().topLeft();
    const auto shown = [&] { return dlg.grab().toImage(); };
    struct Case {
        QPoint to;
        bool band;
    };
    const Case cases[] = {{{59, 50}, false}, {{50, 59}, false}, {{59, 59}, false}, {{60, 50}, true}, {{50, 40}, true}};
    for (const Case& c : cases) {
        QTest::mousePress(&dlg, Qt::LeftButton, {}, origin + QPoint(50, 50));
        const QImage before = shown();
        const QPoint to = origin + c.to;
        QMouseEvent move(QEvent::MouseMove, to, dlg.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dlg, &move);
        EXPECT_EQ(shown() != before, c.band) << c.to.x() << ", " << c.to.y();
        // Released back on the press point: nothing is added.
        QTest::mouseRelease(&dlg, Qt::LeftButton, {}, origin + QPoint(50, 50));
    }
    EXPECT_EQ(dlg.Selections().nCount, 0);
    // The release measures the straight distance, truncated: 2, 3 is 3.6; 3, 3 is 4.2.
    Drag(QPoint(50, 50), QPoint(52, 53));
    EXPECT_EQ(dlg.Selections().nCount, 0);
    Drag(QPoint(50, 50), QPoint(53, 53));
    EXPECT_EQ(dlg.Selections().nCount, 1);
}

TEST_F(GazouDlgTest, AHundredSelectionsAreTheMost)
{
    CGazouDlg& dlg = Open();
    for (int i = 0; i < 101; ++i)
        Drag(QPoint(i % 150, 10), QPoint(i % 150 + 20, 40));
    EXPECT_EQ(dlg.Selections().nCount, 100);
    EXPECT_EQ(CountText(), QStringLiteral("(100/100)"));
}

TEST_F(GazouDlgTest, KeysActWhileTheVertexBoxHasTheFocusAndEscDoesNotClose)
{
    CGazouDlg& dlg = Open();
    auto* shapes = static_cast<QComboBox*>(dlg.GetDlgItem(1040));
    shapes->setCurrentIndex(2);
    emit shapes->activated(2);
    QWidget* vertices = dlg.GetDlgItem(1002);
    ASSERT_TRUE(vertices->isVisible());
    vertices->setFocus();
    for (int i = 0; i < 3; ++i)
        Drag(QPoint(10 + i, 10), QPoint(60, 60));
    vertices->setFocus();
    QTest::keyClick(vertices, Qt::Key_Backspace);
    EXPECT_EQ(dlg.Selections().nCount, 2);
    QTest::keyClick(vertices, Qt::Key_Escape);
    EXPECT_EQ(dlg.Selections().nCount, 0);
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(vertices, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(dlg.Selections().nCount, 1);
    EXPECT_EQ(dlg.Selections().rects[0], (RECT{0, 0, 200, 100}));
    EXPECT_EQ(dlg.Selections().codes[0], 203); // polygon with the stored 3 vertices
}

TEST_F(GazouDlgTest, CopyPutsTheWorkImageOnTheClipboardWithAShortWait)
{
    CGazouDlg& dlg = Open();
    Click(1025);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(dlg.WorkImage().Width(), dlg.WorkImage().Height()));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    for (int waited = 0; QGuiApplication::overrideCursor() && waited < 2000; waited += 20)
        QTest::qWait(20);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GazouDlgTest, TheTrimmingPreviewIsBlankUntilASelectionIsDragged)
{
    CGazouDlg& dlg = Open();
    Click(10501);
    EXPECT_TRUE(dlg.PreviewImage().isNull());
    Drag(QPoint(20, 20), QPoint(120, 80));
    ASSERT_FALSE(dlg.PreviewImage().isNull());
    EXPECT_EQ(dlg.PreviewImage().size(), dlg.PreviewRect().size());
    EXPECT_EQ(dlg.PreviewImage().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu); // trimmed away
    EXPECT_TRUE(SamePixels(dlg.WorkImage(), GradedDib(200, 100)));  // a preview changes nothing
}

TEST_F(GazouDlgTest, TrimmingWithoutSelectionsSaysSoAndPushesNothing)
{
    CGazouDlg& dlg = Open();
    Click(10501);
    Click(1034);
    EXPECT_TRUE(m_messages.Has(30328));
    EXPECT_EQ(dlg.Snapshots().UndoCount(), 0);
}

TEST_F(GazouDlgTest, TrimmingMakesWhiteTheKeyOfTheStoredPicture)
{
    CGazouDlg& dlg = Open();
    Click(10501);
    Drag(QPoint(20, 20), QPoint(80, 60));
    Click(1034);
    EXPECT_EQ(CountPixels(dlg.WorkImage(), RGB(255, 255, 255)), 200 * 100 - 60 * 40);
    m_messages.answer = IDYES;
    Click(1);
    EXPECT_TRUE(dlg.Stored());
    EXPECT_EQ(Rec(m_n).crTransparent, RGB(255, 255, 255));
    EXPECT_EQ(StoredPicture()->Image().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(StoredPicture()->Image().pixel(50, 40) & 0xFFFFFF, Photo().pixel(50, 40) & 0xFFFFFF);
}

TEST_F(GazouDlgTest, TenAppliesUndoRedoAndReset)
{
    CGazouDlg& dlg = Open(RGB(0, 255, 0)); // PNG snapshots: exact
    dlg.MutableSettings().nBright = 10;
    Click(10504);
    std::vector<DibBuffer> states{dlg.WorkImage()};
    for (int i = 0; i < 10; ++i) {
        Click(1034);
        states.push_back(dlg.WorkImage());
    }
    EXPECT_EQ(dlg.Snapshots().UndoCount(), 9);
    EXPECT_TRUE(dlg.Snapshots().UndoPaths().front().endsWith(QStringLiteral(".png")));
    EXPECT_TRUE(dlg.GetDlgItem(1017)->isEnabled());
    QTest::keyClick(&dlg, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SamePixels(dlg.WorkImage(), states[9]));
    EXPECT_TRUE(dlg.GetDlgItem(1019)->isEnabled());
    QTest::keyClick(&dlg, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(SamePixels(dlg.WorkImage(), states[10]));
    Click(1020);
    EXPECT_TRUE(SamePixels(dlg.WorkImage(), states[0]));
    EXPECT_EQ(dlg.Settings().nBright, 0);
    Click(1017);
    EXPECT_TRUE(SamePixels(dlg.WorkImage(), states[10]));
}

TEST_F(GazouDlgTest, ADamagedSnapshotSaysSoAndKeepsTheImage)
{
    CGazouDlg& dlg = Open(RGB(0, 255, 0));
    Click(10504);
    dlg.MutableSettings().nBright = 30;
    Click(1034);
    const DibBuffer applied = dlg.WorkImage();
    QFile damaged(dlg.Snapshots().UndoPaths().front());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.close();
    Click(1017);
    EXPECT_TRUE(m_messages.Has(30045));
    EXPECT_TRUE(SamePixels(dlg.WorkImage(), applied));
    EXPECT_FALSE(dlg.GetDlgItem(1017)->isEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(1019)->isEnabled());
}

TEST_F(GazouDlgTest, SaveAnsweredNoKeepsTheDialogOpenAndYesStoresAJpeg)
{
    CGazouDlg& dlg = Open();
    Click(10504);
    dlg.MutableSettings().nBright = 40;
    Click(1034);
    const uint32_t before = Rec(m_n).pPicture;
    const QString folder = dlg.FolderPath();
    m_messages.answerFor[30329] = IDNO;
    Click(1);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Rec(m_n).pPicture, before);
    m_messages.answerFor[30329] = IDYES;
    Click(1);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_NE(Rec(m_n).pPicture, before);
    EXPECT_EQ(theApp.GetPicture(before), nullptr);
    EXPECT_EQ(StoredPicture()->StreamFormat(), Picture::Format::Jpeg);
    EXPECT_EQ(Rec(m_n).crTransparent, CLR_NONE_VALUE);
    // JPEG at quality 100: near the applied pixels.
    const QRgb stored = StoredPicture()->Image().pixel(150, 70);
    const uint32_t applied = dlg.WorkImage().Pixel(150, 70);
    EXPECT_NEAR(qRed(stored), static_cast<int>((applied >> 16) & 0xFF), 4);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(GazouDlgTest, CancelLeavesThePictureAndNoFilesBehind)
{
    CGazouDlg& dlg = Open();
    Click(10504);
    dlg.MutableSettings().nBright = 40;
    Click(1034);
    Click(1034);
    const QString folder = dlg.FolderPath();
    ASSERT_TRUE(QFileInfo::exists(folder));
    const uint32_t before = Rec(m_n).pPicture;
    Click(2);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Rec(m_n).pPicture, before);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(Profile::GetInt(QStringLiteral("GazouDlg"), QStringLiteral("Job"), -1), 3);
}

TEST_F(GazouDlgTest, TwoDialogsAtOnceKeepTheirOwnSnapshots)
{
    CGazouDlg& first = Open(RGB(0, 255, 0));
    Click(10504);
    first.MutableSettings().nBright = 20;
    Click(1034);
    CGazouDlg second;
    second.m_nObject = m_n;
    second.m_crKey = RGB(0, 255, 0);
    ASSERT_TRUE(second.OnInitDialog());
    second.MutableSettings().nBright = 50;
    second.SelectJob(3);
    second.OnRun();
    EXPECT_NE(first.FolderPath(), second.FolderPath());
    second.OnCancel();
    ASSERT_TRUE(first.GetDlgItem(1017)->isEnabled());
    Click(1017);
    EXPECT_FALSE(m_messages.Has(30045));
    EXPECT_TRUE(SamePixels(first.WorkImage(), GradedDib(200, 100)));
}

TEST_F(GazouDlgTest, TransparencyFileTurnsTheViewOnUntilTheNextClick)
{
    const QString path = TempPath(QStringLiteral("out.png"));
    CGazouDlg::Hooks().fnAskSavePath = [&](QWidget*, const QString& title, const QStringList& filters, int nChosen,
                                           const QString& suffix, const QString& name) {
        EXPECT_EQ(title, QStringLiteral("保存するファイルを指定"));
        EXPECT_EQ(filters.size(), 3);
        EXPECT_EQ(nChosen, 1);
        EXPECT_EQ(suffix, QStringLiteral("png"));
        EXPECT_EQ(name, QStringLiteral("無題"));
        return path;
    };
    QString opened;
    CGazouDlg::Hooks().fnOpenExplorer = [&](const QString& p) {
        opened = p;
        return TRUE;
    };
    CGazouDlg& dlg = Open();
    m_messages.answer = IDYES;
    Click(1053);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(dlg.TransparencyViewOn());
    EXPECT_EQ(opened, path);
    EXPECT_FALSE(m_messages.Has(30056));
    Click(1053); // the file exists now: asked first, "no" writes nothing
    m_messages.answerFor[30056] = IDNO;
    Click(1054);
    EXPECT_TRUE(m_messages.Has(30056));
    QTest::mouseClick(&dlg, Qt::LeftButton, {}, dlg.DisplayRect().center());
    EXPECT_FALSE(dlg.TransparencyViewOn());
}

TEST_F(GazouDlgTest, GradientPresetsAndChangePointsSetTheColourButtons)
{
    CGazouDlg& dlg = Open();
    auto* changePos = static_cast<QSpinBox*>(dlg.GetDlgItem(1004));
    changePos->stepBy(9); // the arrows stop at 6
    EXPECT_EQ(dlg.Settings().nChangePos, 6);
    EXPECT_TRUE(static_cast<QAbstractButton*>(dlg.GetDlgItem(10506))->isChecked());
    EXPECT_TRUE(dlg.GetDlgItem(1055)->isVisible());
    EXPECT_TRUE(dlg.GetDlgItem(1064)->isVisible());
    EXPECT_TRUE(dlg.GetDlgItem(1068)->isVisible()); // six position sliders
    auto* presets = static_cast<QComboBox*>(dlg.GetDlgItem(1055));
    emit presets->activated(1);
    EXPECT_EQ(static_cast<QSlider*>(dlg.GetDlgItem(1068))->value(), 216);
    changePos->setValue(2);
    EXPECT_FALSE(dlg.GetDlgItem(1055)->isVisible());
    EXPECT_FALSE(dlg.GetDlgItem(1060)->isVisible());
    EXPECT_FALSE(dlg.GetDlgItem(1029)->isVisible());
}

TEST_F(GazouDlgTest, TheCrystalSliderRecomputesOnReleaseOnly)
{
    CGazouDlg& dlg = Open();
    Click(10508);
    Click(1046);
    auto* slider = static_cast<QSlider*>(dlg.GetDlgItem(1007));
    EXPECT_EQ(slider->minimum(), 5);
    slider->setSliderDown(true);
    slider->setValue(20);
    EXPECT_EQ(dlg.Settings().nPixelateSize, 7);
    slider->setSliderDown(false); // released
    EXPECT_EQ(dlg.Settings().nPixelateSize, 20);
    // The keyboard moves it at once.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(dlg.Settings().nPixelateSize, 21);
}

} // namespace

namespace {

TEST_F(GazouDlgTest, TheVertexCountIsTakenIntoThreeToEighty)
{
    CGazouDlg& dlg = Open();
    auto* vertices = static_cast<QSpinBox*>(dlg.GetDlgItem(1002));
    struct Case {
        const char* typed;
        int expected;
    };
    for (const Case& c : {Case{"200", 80}, Case{"1", 3}, Case{"12", 12}}) {
        vertices->findChild<QLineEdit*>()->setText(QString::fromLatin1(c.typed));
        emit vertices->editingFinished();
        EXPECT_EQ(dlg.Settings().nTopCnt, c.expected) << c.typed;
    }
    vertices->setValue(80);
    vertices->stepBy(1); // the arrows stop at 80
    EXPECT_EQ(dlg.Settings().nTopCnt, 80);
}

TEST_F(GazouDlgTest, HelpCopyAndTheManualWindow)
{
    bool hidden = false;
    QString manual;
    CGazouDlg::Hooks().fnHideManual = [&] { hidden = true; };
    CGazouDlg::Hooks().fnShowManual = [&](QWidget*, const QString& name) { manual = name; };
    CGazouDlg& dlg = Open();
    EXPECT_TRUE(hidden);
    Click(1056);
    EXPECT_EQ(manual, QStringLiteral("PictManual"));
    QApplication::clipboard()->clear();
    QTest::keyClick(&dlg, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(200, 100));
    EXPECT_EQ(copied.pixel(150, 70) & 0xFFFFFF, Photo().pixel(150, 70) & 0xFFFFFF);
}

TEST_F(GazouDlgTest, ASavedPlaceBeyondTheDesktopIsPulledBack)
{
    Profile::WriteInt(QStringLiteral("GazouDlg"), QStringLiteral("LastPX"), 99999);
    Profile::WriteInt(QStringLiteral("GazouDlg"), QStringLiteral("LastPY"), -50);
    Profile::WriteInt(QStringLiteral("GazouDlg"), QStringLiteral("LastSX"), 5);
    Profile::WriteInt(QStringLiteral("GazouDlg"), QStringLiteral("LastSY"), 5);
    CGazouDlg& dlg = Open();
    // Against the screen's right edge, inside it with room for the window's frame.
    const QRect desktop = dlg.screen()->availableGeometry();
    EXPECT_EQ(dlg.x() + dlg.width(), desktop.right() + 1 - DEFAULT_WINDOW_FRAME.left() - DEFAULT_WINDOW_FRAME.right());
    EXPECT_EQ(dlg.y(), 0);
    EXPECT_EQ(dlg.size(), dlg.minimumSize()); // never smaller than at opening
}

TEST_F(GazouDlgTest, TheRadialBlurDisablesTheGradedCheckAndTakesTheLengthSlider)
{
    CGazouDlg& dlg = Open();
    Click(1047);
    EXPECT_TRUE(static_cast<QAbstractButton*>(dlg.GetDlgItem(10502))->isChecked());
    EXPECT_FALSE(dlg.GetDlgItem(1001)->isEnabled());
    auto* slider = static_cast<QSlider*>(dlg.GetDlgItem(1007));
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(static_cast<QLabel*>(dlg.GetDlgItem(1016))->text(), QStringLiteral("長さ： 1"));
    Click(1042);
    EXPECT_TRUE(dlg.GetDlgItem(1001)->isEnabled());
    EXPECT_EQ(slider->maximum(), 10);
    Click(1001); // graded: no strength slider
    EXPECT_FALSE(slider->isVisible());
}

} // namespace

namespace {

// Counts the document's undo snapshots and redraws.
class CountingHost : public CCanvasHost {
public:
    CanvasEditState& EditState() override { return m_state; }
    void PushUndo() override { ++pushes; }
    void SetModifiedFlag() override { ++modified; }
    int pushes = 0;
    int modified = 0;

private:
    CanvasEditState m_state;
};

TEST_F(GazouDlgTest, AStoreThatFailsKeepsTheDialogOpenAndTheDocumentUnchanged)
{
    CountingHost host;
    InstallCanvasHost(&host);
    CGazouDlg& dlg = Open();
    Click(10504);
    dlg.MutableSettings().nBright = 40;
    Click(1034);
    const uint32_t before = Rec(m_n).pPicture;
    ASSERT_TRUE(QDir(dlg.FolderPath()).removeRecursively()); // nowhere to write the result
    m_messages.answer = IDYES;
    Click(1);
    EXPECT_TRUE(m_messages.Has(30001));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Rec(m_n).pPicture, before);
    EXPECT_EQ(host.pushes, 0);
    // The folder back, the same click stores: one undo step, the document modified.
    ASSERT_TRUE(QDir().mkpath(dlg.FolderPath()));
    Click(1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_NE(Rec(m_n).pPicture, before);
    EXPECT_EQ(host.pushes, 1);
    EXPECT_EQ(host.modified, 1);
    InstallCanvasHost(nullptr);
}

} // namespace

namespace {

TEST_F(GazouDlgTest, EscDuringADragAddsNothingOnRelease)
{
    CGazouDlg& dlg = Open();
    const QPoint origin = dlg.DisplayRect().topLeft();
    QTest::mousePress(&dlg, Qt::LeftButton, {}, origin + QPoint(10, 10));
    SendMouseMove(&dlg, origin + QPoint(80, 60));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QTest::mouseRelease(&dlg, Qt::LeftButton, {}, origin + QPoint(80, 60));
    EXPECT_EQ(dlg.Selections().nCount, 0);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(GazouDlgTest, TheKeyColourIsLeftOutOfTheImageAndThePreview)
{
    QImage picture = Photo();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            picture.setPixel(x, y, qRgb(0, 255, 0));
    Rec(m_n).pPicture = theApp.m_pictures.Add(Picture::FromImage(picture, Picture::Format::Png));
    Rec(m_n).crTransparent = RGB(0, 255, 0);
    CGazouDlg& dlg = Open(RGB(0, 255, 0));
    const QImage shown = dlg.grab().toImage();
    const QColor face = dlg.palette().color(QPalette::Button);
    const QPoint keyed = dlg.DisplayRect().topLeft() + QPoint(5, 5);
    EXPECT_EQ(QColor(shown.pixel(keyed)), face);
    const QPoint plain = dlg.DisplayRect().topLeft() + QPoint(150, 70);
    EXPECT_EQ(shown.pixel(plain) & 0xFFFFFF, picture.pixel(150, 70) & 0xFFFFFF);
    EXPECT_EQ(QColor(shown.pixel(dlg.PreviewRect().topLeft() + QPoint(1, 1))), face);
}

} // namespace

namespace {

TEST_F(GazouDlgTest, AReplaceColourFromTheColourDialogSelectsTheJobAndPreviews)
{
    DialogChooser chooser;
    chooser.fnColor = [](QWidget*, COLORREF& cr) {
        cr = RGB(0, 0, 0); // the colour of the photo's top left pixel
        return true;
    };
    SetDialogChooser(chooser);
    CGazouDlg& dlg = Open();
    static_cast<ColorPickButton*>(dlg.GetDlgItem(1013))->ChooseOther();
    EXPECT_EQ(dlg.Settings().crMae, RGB(0, 0, 0));
    EXPECT_TRUE(static_cast<QAbstractButton*>(dlg.GetDlgItem(10510))->isChecked());
    EXPECT_TRUE(dlg.GetDlgItem(1021)->isVisible()); // all-colour replacement by default
    // Every other pixel becomes white "前色以外": the preview is white but for black.
    EXPECT_EQ(dlg.PreviewImage().pixel(dlg.PreviewImage().width() / 2, dlg.PreviewImage().height() / 2) & 0xFFFFFF,
              0xFFFFFFu);
    SetDialogChooser({});
}

} // namespace

TEST_F(GazouDlgTest, FitsSmallScreensWithItsButtonsInViewEachSideCutToTheRoom)
{
    CGazouDlg& dlg = Open();
    // Opened on the test screen (800 x 600), as the editor opens it.
    EXPECT_TRUE(FitsWithEveryControl(&dlg, AvailableScreenArea(&dlg), true));
    for (const QRect& screen : SMALL_SCREENS) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        dlg.resize(1068, 778);
        EXPECT_TRUE(FitsWithEveryControl(&dlg, screen));
        for (int nID : {1034, 1, 2})
            EXPECT_TRUE(dlg.GetDlgItem(nID)->isVisible());
    }
    // Each side cut to the room on its own: a dialog too wide keeps the height the screen
    // has for it.
    const QRect rc = FitWindowRect(QSize(1068, 700), dlg.minimumSize(), QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768),
                                   DEFAULT_WINDOW_FRAME, WindowPlace::Centre);
    EXPECT_EQ(rc.size(), QSize(1024 - DEFAULT_WINDOW_FRAME.left() - DEFAULT_WINDOW_FRAME.right(), 700));
    // Esc still only removes the selections; the close box leaves as 中止 does.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}
