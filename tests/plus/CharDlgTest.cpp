/*
 * Drives the character dialog through its own widgets and checks its first state, its refusal of
 * an empty text and its memory of accepted choices. Accepting hands the choices over in the
 * dialog's members and stores them in the profile section "Last", from which the next dialog built
 * fills its widgets.
 */
#include "plus/CharDlg.h"

#include "TestSupport.h"
#include "platform/FontNames.h"
#include "platform/Profile.h"

#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CharDlg : public IsolatedTest {};

TEST_F(CharDlg, FirstOpeningShowsNothingTypedAndTheStandInForMeiryo)
{
    CCharDlg dlg;
    EXPECT_TRUE(dlg.TextEdit()->text().isEmpty());
    EXPECT_FALSE(dlg.BoldButton()->isChecked());
    EXPECT_FALSE(dlg.ItalicButton()->isChecked());
    EXPECT_TRUE(dlg.FontList()->currentText().startsWith(FontNames::ResolveFamily("Meiryo UI"),
                                                         Qt::CaseInsensitive))
        << dlg.FontList()->currentText().toStdString();
}

TEST_F(CharDlg, AnEmptyTextIsRefusedAndTheDialogStays)
{
    CCharDlg dlg;
    dlg.show();
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    // A rejected dialog also has result() 0, so the visibility check is the one that shows it is
    // still open.
    EXPECT_TRUE(m_messages.Has(30311));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0);
}

TEST_F(CharDlg, AcceptedChoicesAreRememberedAndShownNextTime)
{
    {
        CCharDlg dlg;
        dlg.show();
        dlg.TextEdit()->setText(QString::fromUtf8("永久")); // typed through an input method
        dlg.FontList()->setCurrentFont(QFont(QStringLiteral("IPAMincho")));
        QTest::mouseClick(dlg.BoldButton(), Qt::LeftButton);
        // Return in the text field has to accept the dialog just as a click on OK would.
        QTest::keyClick(dlg.TextEdit(), Qt::Key_Return);
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.m_strText, QString::fromUtf8("永久")); // the whole text is handed over
        EXPECT_TRUE(dlg.m_bBold);
        EXPECT_FALSE(dlg.m_bItalic);
        EXPECT_EQ(Profile::GetInt("Last", "CharBold", 0), 1);
    }
    CCharDlg again;
    EXPECT_EQ(again.TextEdit()->text(), QString::fromUtf8("永久"));
    EXPECT_EQ(again.FontList()->currentText(), QStringLiteral("IPAMincho"));
    EXPECT_TRUE(again.BoldButton()->isChecked());
}

TEST_F(CharDlg, AFontNoLongerInstalledLeavesTheListAsItWas)
{
    // The setting must be written before the dialog is built, because construction is when it is
    // read.
    Profile::WriteString("Last", "CharFont", "NoSuchFace Whatever");
    CCharDlg dlg;
    EXPECT_FALSE(dlg.FontList()->currentText().isEmpty());
}

} // namespace
