/*
 * Drives a colour button through a palette entry, the automatic colour and a dialog that a
 * scripted chooser stands in for. The spy's running count separates choices that took effect from
 * ignored ones. Setting the colour directly must leave that count at zero.
 */
#include "TestSupport.h"

#include "platform/ColorPickButton.h"
#include "platform/DialogChooser.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class ColorPickButtonTest : public IsolatedTest {
protected:
    void TearDown() override
    {
        // A chooser would otherwise outlive its test, and one whose lambda captured the test's
        // locals by reference would then write to dead variables.
        SetDialogChooser({});
        IsolatedTest::TearDown();
    }
};

TEST_F(ColorPickButtonTest, PaletteAutomaticAndOtherColoursAreChosen)
{
    ColorPickButton button;
    QSignalSpy chosen(&button, &ColorPickButton::colorChosen);
    button.SetColumnsNumber(5);
    button.ChoosePaletteColor(5);
    EXPECT_EQ(button.GetColor(), ColorPickButton::PaletteColors()[5]);
    button.ChooseAutomatic(); // no automatic button: nothing
    EXPECT_EQ(chosen.count(), 1);
    button.EnableAutomaticButton(QStringLiteral("自動"));
    button.ChooseAutomatic();
    EXPECT_EQ(button.GetColor(), CLR_NONE_VALUE);

    // Starts off black, so the 0 expected below can only have come from the button.
    COLORREF offered = 1;
    DialogChooser chooser;
    chooser.fnColor = [&](QWidget*, COLORREF& cr) {
        offered = cr;
        cr = RGB(1, 2, 3);
        return true;
    };
    SetDialogChooser(chooser);
    button.ChooseOther();
    EXPECT_EQ(offered, 0u); // automatic starts the dialog at black
    EXPECT_EQ(button.GetColor(), RGB(1, 2, 3));
    // Palette, automatic and dialog make three; the refused automatic choice added none.
    EXPECT_EQ(chosen.count(), 3);

    chooser.fnColor = [](QWidget*, COLORREF&) { return false; };
    SetDialogChooser(chooser);
    button.ChooseOther();
    EXPECT_EQ(button.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(chosen.count(), 3);
}

TEST_F(ColorPickButtonTest, SettingTheColourEmitsNothing)
{
    ColorPickButton button;
    QSignalSpy chosen(&button, &ColorPickButton::colorChosen);
    button.SetColor(RGB(9, 8, 7));
    EXPECT_EQ(button.GetColor(), RGB(9, 8, 7));
    EXPECT_EQ(chosen.count(), 0);
    button.ChoosePaletteColor(999);
    EXPECT_EQ(button.GetColor(), RGB(9, 8, 7));
}

} // namespace
