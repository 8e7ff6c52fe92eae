// The scale dialog of the plus-object editor: its two ratios, read as the C library reads
// numbers in the "C" locale and refused outside 0..10.
#include "TestSupport.h"
#include "plus/SizeChangeDlg.h"
#include "platform/Profile.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <clocale>
#include <cstdlib>

namespace {

class SizeChangeDlgTest : public IsolatedTest {};

// The widget that Tab moves to from w.
QWidget* NextTabStop(QWidget* w)
{
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

struct RatioCase {
    const char* h;
    const char* v;
    bool accepted;
    float ratioH;
    float ratioV;
    int nFailedField; // 0 none, 1000 horizontal, 1007 vertical
};

TEST_F(SizeChangeDlgTest, RatiosMustLieStrictlyBetweenZeroAndTen)
{
    const RatioCase cases[] = {
        {"9.99", "0.01", true, 9.99f, 0.01f, 0},
        {"2x", " 1.5", true, 2.0f, 1.5f, 0}, // reading stops at the x; blanks are skipped
        {"+3", "1e0", true, 3.0f, 1.0f, 0},
        {"10", "1", false, 0, 0, 1000},
        {"0", "1", false, 0, 0, 1000},
        {"-1", "1", false, 0, 0, 1000},
        {"", "1", false, 0, 0, 1000},
        {"abc", "1", false, 0, 0, 1000},
        {"1e-50", "1", false, 0, 0, 1000}, // 0 in single precision
        {"nan", "1", false, 0, 0, 1000},
        {"1e300", "1", false, 0, 0, 1000}, // beyond single precision
        {"1", "-1e300", false, 0, 0, 1007},
        {"1", "10", false, 0, 0, 1007},
        {"1", "", false, 0, 0, 1007},
        {"0", "0", false, 0, 0, 1000}, // the horizontal field is named first
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(std::string(c.h) + " / " + c.v);
        m_messages.messages.clear();
        CSizeChangeDlg dlg;
        dlg.m_pEditH->setText(QString::fromUtf8(c.h));
        dlg.m_pEditV->setText(QString::fromUtf8(c.v));
        dlg.m_pOk->click();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_FLOAT_EQ(dlg.m_fRatioH, c.ratioH);
            EXPECT_FLOAT_EQ(dlg.m_fRatioV, c.ratioV);
            EXPECT_EQ(m_messages.Count(), 0);
            continue;
        }
        QLineEdit* failed = c.nFailedField == 1000 ? dlg.m_pEditH : dlg.m_pEditV;
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30074);
        EXPECT_EQ(m_messages.messages[0].detail, failed->text() + "\n");
        EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
        EXPECT_EQ(dlg.focusWidget(), failed);
    }
}

TEST_F(SizeChangeDlgTest, TheFieldsStartWithTheStoredTextsAndStoreNothing)
{
    Profile::WriteString(QStringLiteral("Last"), QStringLiteral("RituH"), QStringLiteral("1.25"));
    Profile::WriteString(QStringLiteral("Last"), QStringLiteral("RituV"), QStringLiteral("abc"));
    CSizeChangeDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("率を指定して拡縮"));
    EXPECT_EQ(dlg.m_pEditH->text(), QStringLiteral("1.25"));
    EXPECT_EQ(dlg.m_pEditV->text(), QStringLiteral("abc"));
    // The horizontal ratio is typed first, over the stored text.
    EXPECT_EQ(dlg.focusWidget(), dlg.m_pEditH);
    EXPECT_EQ(dlg.m_pEditH->selectedText(), QStringLiteral("1.25"));
    EXPECT_EQ(NextTabStop(dlg.m_pEditH), dlg.m_pEditV);
    EXPECT_EQ(NextTabStop(dlg.m_pEditV), dlg.m_pOk);
    dlg.m_pEditV->setText(QStringLiteral("3"));
    dlg.m_pOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Profile::GetString(QStringLiteral("Last"), QStringLiteral("RituV")), QStringLiteral("abc"));

    // Nothing stored: both fields start empty.
    Profile::RemoveSection(QStringLiteral("Last"));
    CSizeChangeDlg fresh;
    EXPECT_TRUE(fresh.m_pEditH->text().isEmpty());
    EXPECT_TRUE(fresh.m_pEditV->text().isEmpty());
    fresh.m_pCancel->click();
    EXPECT_EQ(fresh.result(), QDialog::Rejected);
    EXPECT_EQ(m_messages.Count(), 0);
}

// Makes a German number locale (decimal comma) the process's LC_NUMERIC while alive,
// compiling it into a temporary folder when none is installed.
class GermanNumbers {
public:
    GermanNumbers()
    {
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            return;
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                           m_dir.filePath(QStringLiteral("de_DE.UTF-8"))});
        qputenv("LOCPATH", m_dir.path().toLocal8Bit());
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    ~GermanNumbers()
    {
        std::setlocale(LC_NUMERIC, "C");
        qunsetenv("LOCPATH");
    }
    // The C library's own reading follows the locale: "1,5" is one and a half.
    static bool Active() { return std::strtod("1,5", nullptr) == 1.5; }

private:
    QTemporaryDir m_dir;
};

TEST_F(SizeChangeDlgTest, APointIsTheDecimalPointInEveryLocale)
{
    GermanNumbers german;
    if (!GermanNumbers::Active())
        GTEST_SKIP() << "no German locale can be made here";
    EXPECT_FLOAT_EQ(ReadRatioText(QStringLiteral("1.5")), 1.5f);
    EXPECT_FLOAT_EQ(ReadRatioText(QStringLiteral("1,5")), 1.0f);
    CSizeChangeDlg dlg;
    dlg.m_pEditH->setText(QStringLiteral("1.5"));
    dlg.m_pEditV->setText(QStringLiteral("0.25"));
    dlg.m_pOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(dlg.m_fRatioH, 1.5f);
    EXPECT_FLOAT_EQ(dlg.m_fRatioV, 0.25f);
}

} // namespace
