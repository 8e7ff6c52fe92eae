/*
 * Menu picks from a swatch, the automatic entry or the colour dialog all end in ChooseColor, which
 * stores the colour, redraws the button's icon and then emits colorChosen. SetColor does the same
 * without the signal, so a caller can load a value without being notified of it. The constructor
 * builds the menu once; EnableAutomaticButton later fills in and reveals an entry that is already
 * there.
 */
#include "view/ColorMenuButton.h"

#include "graphics/Colors.h"
#include "platform/DialogChooser.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>

namespace {

// All bits set; RGB leaves the top byte zero, so no swatch equals it.
constexpr COLORREF NO_COLOR = static_cast<COLORREF>(-1);

// The swatches, row by row: greys, then light, middle and dark tones of five hues.
constexpr COLORREF kSwatches[] = {
    RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0),
    RGB(255, 204, 204), RGB(255, 255, 204), RGB(204, 255, 204), RGB(204, 238, 255), RGB(230, 204, 255),
    RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 192, 0), RGB(0, 128, 255), RGB(128, 0, 255),
    RGB(128, 0, 0), RGB(128, 128, 0), RGB(0, 96, 0), RGB(0, 0, 128), RGB(64, 0, 128),
};

QIcon SwatchIcon(COLORREF cr, QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap's pixels are undefined, and the no-colour box paints only its outline and
    // diagonal.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(96, 96, 96));
    if (cr == NO_COLOR) {
        painter.setBrush(Qt::NoBrush);
        // The one-pixel outline reaches one past the given size: 15 for a 16-pixel icon covers
        // columns 0 to 15.
        painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
        painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    } else {
        painter.setBrush(ToQColor(cr));
        painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    }
    return QIcon(pixmap);
}

} // namespace

ColorMenuButton::ColorMenuButton(const QString& text, int nColumns, QWidget* pParent) : QToolButton(pParent)
{
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    // Must precede ShowColor, which draws the icon at this size.
    setIconSize(QSize(28, 14));
    BuildMenu(nColumns);
    ShowColor();
}

void ColorMenuButton::BuildMenu(int nColumns)
{
    m_pMenu = new QMenu(this);
    m_pAutomatic = m_pMenu->addAction(QString());
    m_pAutomatic->setVisible(false);
    // Reads m_crAutomatic when triggered, so a colour set later needs no new connection.
    connect(m_pAutomatic, &QAction::triggered, this, [this] { ChooseColor(m_crAutomatic); });

    auto* grid = new QWidget(m_pMenu);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    int k = 0;
    for (COLORREF cr : kSwatches) {
        auto* swatch = new QToolButton(grid);
        swatch->setAutoRaise(true);
        swatch->setIconSize(QSize(16, 16));
        swatch->setIcon(SwatchIcon(cr, QSize(16, 16)));
        connect(swatch, &QToolButton::clicked, this, [this, cr] {
            // A click on a widget embedded in the menu does not close it, so it is closed here,
            // before colorChosen handlers run.
            m_pMenu->close();
            ChooseColor(cr);
        });
        // Fills row by row: with 5 columns, k = 7 lands in row 1, column 2. nColumns must not be
        // zero.
        layout->addWidget(swatch, k / nColumns, k % nColumns);
        ++k;
    }
    auto* swatches = new QWidgetAction(m_pMenu);
    swatches->setDefaultWidget(grid);
    m_pMenu->addAction(swatches);
    m_pMenu->addSeparator();
    QAction* other = m_pMenu->addAction(QStringLiteral("その他の色..."));
    connect(other, &QAction::triggered, this, &ColorMenuButton::ChooseOther);
    setMenu(m_pMenu);
}

void ColorMenuButton::EnableAutomaticButton(const QString& text, COLORREF crAutomatic)
{
    m_crAutomatic = crAutomatic;
    m_pAutomatic->setText(text);
    m_pAutomatic->setIcon(SwatchIcon(crAutomatic, QSize(16, 16)));
    m_pAutomatic->setVisible(true);
}

void ColorMenuButton::SetColor(COLORREF cr)
{
    m_cr = cr;
    ShowColor();
}

void ColorMenuButton::ChooseColor(COLORREF cr)
{
    SetColor(cr);
    emit colorChosen(cr);
}

void ColorMenuButton::ChooseOther()
{
    // The dialog edits a copy, so m_cr stays as it was unless the dialog returns true.
    COLORREF cr = m_cr;
    if (ChooseColorDialog(window(), cr))
        ChooseColor(cr);
}

void ColorMenuButton::ShowColor()
{
    setIcon(SwatchIcon(m_cr, iconSize()));
}
