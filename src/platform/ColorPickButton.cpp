/*
 * Shows the current colour as a swatch on a button and builds a fresh palette menu under it at
 * each click. The menu's buttons lead to ChoosePaletteColor, ChooseAutomatic or ChooseOther, which
 * settle on a colour or on nothing. A settled colour goes through Choose, which stores it, redraws
 * the swatch and emits colorChosen.
 */
#include "platform/ColorPickButton.h"

#include "platform/DialogChooser.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

QColor ToQColor(COLORREF c)
{
    // COLORREF keeps red in its lowest byte, unlike QRgb, so the parts are passed one by one:
    // RGB(255, 128, 0) is 0x0080FF.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The swatch on the button: the colour, or a crossed white box for -1.
QIcon SwatchIcon(COLORREF color, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(Qt::gray);
    if (color == CLR_NONE_VALUE) {
        p.drawLine(0, 0, size.width() - 1, size.height() - 1);
    } else {
        p.fillRect(pixmap.rect(), ToQColor(color));
    }
    // The outline reaches one pixel past the width and height given, hence the - 1: a 36 x 14
    // swatch is framed from 0 to 35 and from 0 to 13.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}

} // namespace

ColorPickButton::ColorPickButton(QWidget* parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(36, 14));
    // Must follow setIconSize: the swatch is drawn at iconSize().
    SetColor(0);
    connect(this, &QToolButton::clicked, this, &ColorPickButton::ShowPalette);
}

void ColorPickButton::SetColor(COLORREF color)
{
    m_color = color;
    setIcon(SwatchIcon(color, iconSize()));
}

void ColorPickButton::EnableAutomaticButton(const QString& text)
{
    m_autoText = text;
}

void ColorPickButton::SetColumnsNumber(int nColumns)
{
    // BuildPalette divides by this number, so it stays at 1 or more.
    m_nColumns = nColumns < 1 ? 1 : nColumns;
}

const std::vector<COLORREF>& ColorPickButton::PaletteColors()
{
    static const std::vector<COLORREF> colours = {
        RGB(0, 0, 0),       RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255), RGB(128, 0, 0),
        RGB(255, 0, 0),     RGB(255, 128, 0),   RGB(255, 255, 0),   RGB(128, 128, 0),   RGB(0, 128, 0),
        RGB(0, 255, 0),     RGB(0, 128, 128),   RGB(0, 255, 255),   RGB(0, 0, 128),     RGB(0, 0, 255),
        RGB(128, 0, 128),   RGB(255, 0, 255),   RGB(255, 128, 192), RGB(128, 64, 0),    RGB(255, 224, 160),
    };
    return colours;
}

void ColorPickButton::Choose(COLORREF color)
{
    // Stored before the signal, so that a slot calling GetColor() gets the new colour.
    SetColor(color);
    emit colorChosen(color);
}

void ColorPickButton::ChoosePaletteColor(int nIndex)
{
    const auto& colours = PaletteColors();
    if (nIndex >= 0 && nIndex < static_cast<int>(colours.size()))
        Choose(colours[static_cast<size_t>(nIndex)]);
}

void ColorPickButton::ChooseAutomatic()
{
    if (HasAutomaticButton())
        Choose(CLR_NONE_VALUE);
}

void ColorPickButton::ChooseOther()
{
    // -1 is no colour the dialog could start at, so black stands in for it.
    COLORREF cr = m_color == CLR_NONE_VALUE ? 0 : m_color;
    if (ChooseColorDialog(window(), cr))
        Choose(cr);
}

QMenu* ColorPickButton::BuildPalette()
{
    auto* menu = new QMenu(this);
    // Each menu serves one opening; a changed label or column number shows at the next click.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* panel = new QWidget(menu);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    if (HasAutomaticButton()) {
        auto* automatic = new QPushButton(m_autoText, panel);
        connect(automatic, &QPushButton::clicked, this, [this, menu] {
            menu->close();
            ChooseAutomatic();
        });
        column->addWidget(automatic);
    }
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const auto& colours = PaletteColors();
    for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
        auto* swatch = new QToolButton(panel);
        swatch->setIcon(SwatchIcon(colours[static_cast<size_t>(i)], QSize(16, 16)));
        swatch->setAutoRaise(true);
        connect(swatch, &QToolButton::clicked, this, [this, menu, i] {
            menu->close();
            ChoosePaletteColor(i);
        });
        // Fills row by row: with 5 columns, colour 7 lands in row 1, column 2, both counted from
        // 0.
        grid->addWidget(swatch, i / m_nColumns, i % m_nColumns);
    }
    column->addLayout(grid);
    auto* other = new QPushButton(QStringLiteral("その他..."), panel);
    connect(other, &QPushButton::clicked, this, [this, menu] {
        menu->close();
        ChooseOther();
    });
    column->addWidget(other);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(panel);
    menu->addAction(action);
    return menu;
}

void ColorPickButton::ShowPalette()
{
    BuildPalette()->popup(mapToGlobal(QPoint(0, height())));
}
