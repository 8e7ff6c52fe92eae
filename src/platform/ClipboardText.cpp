/*
 * Copies text to the clipboard, on request beside the formats it already holds, and tells whether
 * a given text there came from another program.
 */
#include "platform/ClipboardText.h"

#include "platform/WaitCursor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
constexpr int kCopiedPauseMs = 300;
} // namespace

BOOL CopyTextToClipboard(const QString& strText, BOOL bKeepContents)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return FALSE;
    auto* data = new QMimeData;
    if (bKeepContents) {
        // The old contents are copied here because setMimeData below replaces them.
        if (const QMimeData* old = clipboard->mimeData()) {
            // A picture is held as an image, not as bytes: carry it over as one.
            if (old->hasImage())
                data->setImageData(old->imageData());
            for (const QString& format : old->formats()) {
                if (!data->hasFormat(format))
                    data->setData(format, old->data(format));
            }
        }
    }
    // Set last, so that the new text wins over a text/plain carried over from the old contents.
    data->setText(strText);
    clipboard->setMimeData(data);
    ShowWaitCursorFor(kCopiedPauseMs);
    return TRUE;
}

bool ClipboardTextOfAnother(const QString& strText)
{
    // Without an application object there is no clipboard to ask.
    const QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    return clipboard && !clipboard->ownsClipboard() && clipboard->text() == strText;
}
