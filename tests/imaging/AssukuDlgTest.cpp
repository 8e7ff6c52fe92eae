// The JPEG quality dialog, clicked as the user does.
#include "TestSupport.h"

#include "imaging/AssukuDlg.h"
#include "platform/Profile.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

class AssukuDlgTest : public IsolatedTest {
protected:
    static int Stored() { return Profile::GetInt(QStringLiteral("Last"), QStringLiteral("Quality"), -1); }
    static void Store(int value) { Profile::WriteInt(QStringLiteral("Last"), QStringLiteral("Quality"), value); }
};

} // namespace

TEST_F(AssukuDlgTest, OpensAtOneHundredWithNothingStored)
{
    CAssukuDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("画質設定"));
    EXPECT_EQ(dlg.m_pSlider->minimum(), 10);
    EXPECT_EQ(dlg.m_pSlider->maximum(), 100);
    EXPECT_EQ(dlg.m_pSlider->value(), 100);
    EXPECT_EQ(dlg.m_pValue->text(), QStringLiteral("100"));
}

TEST_F(AssukuDlgTest, PresetThenOkStoresAndReturnsIt)
{
    Store(70);
    CAssukuDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.m_pSlider->value(), 70);
    EXPECT_EQ(dlg.m_pValue->text(), QStringLiteral("70"));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dlg.m_apPreset[static_cast<size_t>(i)]->text(), QString::number(10 * (i + 1)));
        QTest::mouseClick(dlg.m_apPreset[static_cast<size_t>(i)], Qt::LeftButton);
        EXPECT_EQ(dlg.m_pSlider->value(), 10 * (i + 1));
        EXPECT_EQ(dlg.m_pValue->text(), QString::number(10 * (i + 1)));
    }
    QTest::mouseClick(dlg.m_apPreset[3], Qt::LeftButton);
    QTest::mouseClick(dlg.m_pOk, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nQuality, 40);
    EXPECT_EQ(Stored(), 40);
}

TEST_F(AssukuDlgTest, SliderMovesTheLabel)
{
    CAssukuDlg dlg;
    dlg.show();
    dlg.m_pSlider->setFocus();
    QTest::keyClick(dlg.m_pSlider, Qt::Key_Left);
    EXPECT_EQ(dlg.m_pValue->text(), QString::number(dlg.m_pSlider->value()));
    EXPECT_LT(dlg.m_pSlider->value(), 100);
}

TEST_F(AssukuDlgTest, StoredValueOutsideTheRangeShowsAsStored)
{
    Store(5);
    CAssukuDlg dlg;
    EXPECT_EQ(dlg.m_pSlider->value(), 10);
    EXPECT_EQ(dlg.m_pValue->text(), QStringLiteral("5"));
    QTest::mouseClick(dlg.m_pOk, Qt::LeftButton);
    EXPECT_EQ(dlg.m_nQuality, 10);
    EXPECT_EQ(Stored(), 10);
}

TEST_F(AssukuDlgTest, CancelStoresNothing)
{
    Store(70);
    CAssukuDlg dlg;
    dlg.show();
    QTest::mouseClick(dlg.m_apPreset[0], Qt::LeftButton);
    QTest::mouseClick(dlg.m_pCancel, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(Stored(), 70);
}
