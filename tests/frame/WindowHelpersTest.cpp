/*
 * Checks that copied text replaces the clipboard's text, and that the flag decides whether other
 * formats already there survive.
 */
#include "TestSupport.h"

#include "app/WindowHelpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

TEST(WindowHelpers, CopyTextToClipboard)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b>太字</b>"));
    // The clipboard takes ownership of the data here, so the test must not delete it.
    clipboard->setMimeData(html);

    ASSERT_TRUE(CopyTextToClipboard(QStringLiteral("ロゴ"), TRUE));
    EXPECT_EQ(clipboard->text(), QStringLiteral("ロゴ"));
    EXPECT_TRUE(clipboard->mimeData()->hasHtml()); // kept

    ASSERT_TRUE(CopyTextToClipboard(QStringLiteral("only"), FALSE));
    EXPECT_EQ(clipboard->text(), QStringLiteral("only"));
    EXPECT_FALSE(clipboard->mimeData()->hasHtml()); // emptied first
}
