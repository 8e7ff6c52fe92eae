/*
 * Exercises the settings dialog in two ways. On its own, a test fills the members, calls
 * OnInitDialog to carry them into the controls, works the controls and, where storing matters,
 * calls OnOK and reads the members back. In the running editor, the frame's command opens the
 * dialog modally and a queued callback presses its buttons. There an accepted result splits: two
 * settings are in the profile when the command returns, while the other three go to the
 * application object and reach the profile when the frame closes.
 */
#include "FrameTestSupport.h"

#include "platform/BuddySpinBox.h"
#include "app/KansetDlg.h"
#include "app/Resource.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

QCheckBox* Check(const CKansetDlg& dlg, int id) { return qobject_cast<QCheckBox*>(dlg.GetDlgItem(id)); }
BuddySpinBox* Count(const CKansetDlg& dlg) { return qobject_cast<BuddySpinBox*>(dlg.GetDlgItem(1007)); }
// The index s goes into the id table unchecked, so callers keep to 0..4. Like the two lookups
// above, this gives null when the control is of another type.
QRadioButton* Speed(const CKansetDlg& dlg, int s) { return qobject_cast<QRadioButton*>(dlg.GetDlgItem(CKansetDlg::SPEED_RADIO_IDS[s])); }

// Runs fn on the modal dialog as soon as it is shown.
void WhenModalShows(std::function<void(QWidget*)> fn)
{
    // The timer fires once an event loop runs, which here is the dialog's own loop, so this must
    // be called before the command that opens the dialog. fn is captured by copy because the
    // function has returned by then.
    QTimer::singleShot(0, qApp, [fn] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        fn(modal);
    });
}

} // namespace

TEST(SettingsDialog, AnimationCountIsClampedOnOk)
{
    struct Case { bool ticked; const char* typed; int stored; };
    // A ticked box stores the typed number held to 1..10, so "25" gives 10 and "-4" or an empty
    // text gives 1. A clear box stores 0 whatever was typed.
    const Case cases[] = {
        {true, "25", 10}, {true, "10", 10}, {true, "7", 7}, {true, "1", 1},
        {true, "0", 1},   {true, "-4", 1},  {true, "", 1},
        {false, "5", 0},  {false, "25", 0},
    };
    for (const Case& c : cases) {
        CKansetDlg dlg;
        // 3 is none of the expected results, so an OnOK that left the member alone would fail
        // every case.
        dlg.m_nPlayAnime = 3;
        dlg.OnInitDialog();
        Check(dlg, 1012)->setChecked(c.ticked);
        Count(dlg)->findChild<QLineEdit*>()->setText(QString::fromLatin1(c.typed));
        dlg.OnOK();
        EXPECT_EQ(dlg.m_nPlayAnime, c.stored) << c.typed << (c.ticked ? " ticked" : " clear");
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

TEST(SettingsDialog, InitialisesTheControlsFromTheMembers)
{
    CKansetDlg dlg;
    dlg.m_bFirstOpen = TRUE;
    dlg.m_nPlayAnime = 0;   // off: box clear, count shows 3
    dlg.m_nSpeedAnime = 9;  // outside 0..4: the first speed
    dlg.m_bMakeBackup = FALSE;
    dlg.m_bDspGuide = TRUE;
    dlg.OnInitDialog();
    EXPECT_TRUE(Check(dlg, 1001)->isChecked());
    EXPECT_FALSE(Check(dlg, 1012)->isChecked());
    EXPECT_EQ(Count(dlg)->value(), 3);
    EXPECT_TRUE(Speed(dlg, 0)->isChecked());
    EXPECT_FALSE(Check(dlg, 1013)->isChecked());
    EXPECT_TRUE(Check(dlg, 1014)->isChecked());
    EXPECT_EQ(Speed(dlg, 0)->text(), QStringLiteral("速い"));
    EXPECT_EQ(Speed(dlg, 4)->text(), QStringLiteral("遅い"));

    CKansetDlg other;
    // Values within range pass through unchanged: 6 ticks the box and shows as the count, and
    // speed 3 comes back from OnOK as 3.
    other.m_nPlayAnime = 6;
    other.m_nSpeedAnime = 3;
    other.OnInitDialog();
    EXPECT_TRUE(Check(other, 1012)->isChecked());
    EXPECT_EQ(Count(other)->value(), 6);
    EXPECT_TRUE(Speed(other, 3)->isChecked());
    other.OnOK();
    EXPECT_EQ(other.m_nSpeedAnime, 3);
}

TEST(SettingsDialog, ArrowsStepWithinOneToTen)
{
    CKansetDlg dlg;
    dlg.m_nPlayAnime = 10;
    dlg.OnInitDialog();
    Count(dlg)->stepBy(1);
    EXPECT_EQ(Count(dlg)->value(), 10);
    Count(dlg)->findChild<QLineEdit*>()->setText("25");
    // The step counts from the typed number: 25 - 1 = 24 is held to 10. Limiting 25 to 10 before
    // stepping would give 9.
    Count(dlg)->stepBy(-1); // from a typed number beyond the range back into it
    EXPECT_EQ(Count(dlg)->value(), 10);
    Count(dlg)->setValue(1);
    // 1 - 3 = -2, which is held to the lower end, 1.
    Count(dlg)->stepBy(-3);
    EXPECT_EQ(Count(dlg)->value(), 1);
}

TEST_F(FrameTest, SettingsDialogStoresUnlessCancelled)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = theApp.m_pMainWnd;
    // A stored 0 lets the later reads, whose fallback is -1, tell an untouched setting from a
    // missing key.
    Profile::WriteInt("SYS", "FirstOpen", 0);

    // Cancel: neither the settings nor the application change.
    WhenModalShows([](QWidget* modal) {
        auto* dlg = qobject_cast<CKansetDlg*>(modal);
        ASSERT_NE(dlg, nullptr);
        Check(*dlg, 1001)->setChecked(true);
        Check(*dlg, 1014)->setChecked(false);
        qobject_cast<QPushButton*>(dlg->GetDlgItem(2))->click();
    });
    frame->OnCommand(ID_KANSET);
    EXPECT_EQ(Profile::GetInt("SYS", "FirstOpen", -1), 0);
    EXPECT_FALSE(Profile::Contains("SYS", "MakeBackup"));
    EXPECT_TRUE(theApp.m_bDspGuide);
    EXPECT_EQ(theApp.m_nPlayAnime, 3);

    // OK: "FirstOpen" and "MakeBackup" at once, the other three into the application.
    WhenModalShows([](QWidget* modal) {
        auto* dlg = qobject_cast<CKansetDlg*>(modal);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(Check(*dlg, 1013)->isChecked()); // "MakeBackup" defaults to 1
        Check(*dlg, 1001)->setChecked(true);
        Check(*dlg, 1013)->setChecked(false);
        Check(*dlg, 1014)->setChecked(false);
        Count(*dlg)->findChild<QLineEdit*>()->setText("25");
        Speed(*dlg, 4)->setChecked(true);
        qobject_cast<QPushButton*>(dlg->GetDlgItem(1))->click();
    });
    frame->OnCommand(ID_KANSET);
    EXPECT_EQ(Profile::GetInt("SYS", "FirstOpen", -1), 1);
    EXPECT_EQ(Profile::GetInt("SYS", "MakeBackup", -1), 0);
    EXPECT_EQ(theApp.m_nPlayAnime, 10);
    EXPECT_EQ(theApp.m_nSpeedAnime, 4);
    EXPECT_FALSE(theApp.m_bDspGuide);
    // The three members reach "SYS" only when the frame goes.
    EXPECT_FALSE(Profile::Contains("SYS", "PlayAnime"));
    frame->close();
    EXPECT_EQ(Profile::GetInt("SYS", "PlayAnime", -1), 10);
    EXPECT_EQ(Profile::GetInt("SYS", "SpeedAnime", -1), 4);
    EXPECT_EQ(Profile::GetInt("SYS", "DspGuide", -1), 0);
}
