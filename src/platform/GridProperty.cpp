#include "platform/GridProperty.h"

#include "platform/DialogChooser.h"
#include "platform/PropertyGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidgetItem>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

constexpr COLORREF NO_COLOR = 0xFFFFFFFFu;

// A typed number may lie anywhere in int (the grid's owner clamps it); the arrows step
// only inside the row's range.
class NumberEditor : public QSpinBox {
public:
    NumberEditor(QWidget* parent, int nMin, int nMax) : QSpinBox(parent), m_nMin(nMin), m_nMax(nMax)
    {
        setRange(INT_MIN, INT_MAX);
        setFrame(false);
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        setKeyboardTracking(false);
    }
    void stepBy(int steps) override
    {
        const long long next = std::clamp<long long>(static_cast<long long>(value()) + steps, m_nMin, m_nMax);
        setValue(static_cast<int>(next));
        if (fnStepped)
            fnStepped();
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() < m_nMax)
            enabled |= StepUpEnabled;
        if (value() > m_nMin)
            enabled |= StepDownEnabled;
        return enabled;
    }

private:
    int m_nMin;
    int m_nMax;

public:
    std::function<void()> fnStepped;
};

QColor ToQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

} // namespace

CGridProperty::CGridProperty(Kind kind, const QString& strName, const QVariant& value, const QString& strDescription)
    : m_kind(kind), m_strName(strName), m_strDescription(strDescription), m_value(value), m_original(value)
{
}

CGridProperty::~CGridProperty() = default;

std::unique_ptr<CGridProperty> CGridProperty::MakeGroup(const QString& strName)
{
    return std::make_unique<CGridProperty>(GROUP, strName);
}

std::unique_ptr<CGridProperty> CGridProperty::MakeNumber(const QString& strName, int nValue, int nMin, int nMax,
                                                         const QString& strDescription)
{
    auto row = std::make_unique<CGridProperty>(NUMBER, strName, QVariant(nValue), strDescription);
    row->EnableSpinControl(true, nMin, nMax);
    return row;
}

std::unique_ptr<CGridProperty> CGridProperty::MakeSwitch(const QString& strName, bool bValue,
                                                         const QString& strDescription)
{
    return std::make_unique<CGridProperty>(SWITCH, strName, QVariant(bValue), strDescription);
}

std::unique_ptr<CGridProperty> CGridProperty::MakeColor(const QString& strName, COLORREF cr,
                                                        const QString& strNoneText, const QString& strDescription)
{
    auto row = std::make_unique<CGridProperty>(COLOR, strName, QVariant(static_cast<uint>(cr)), strDescription);
    row->m_strNoneText = strNoneText;
    row->AllowEdit(false);
    return row;
}

std::unique_ptr<CGridProperty> CGridProperty::MakeList(const QString& strName, const QString& strValue,
                                                       const QString& strDescription)
{
    auto row = std::make_unique<CGridProperty>(LIST, strName, QVariant(strValue), strDescription);
    row->AllowEdit(false);
    return row;
}

std::unique_ptr<CGridProperty> CGridProperty::MakeFont(const QString& strName, const QFont& font,
                                                       const QString& strDescription)
{
    return std::make_unique<CGridProperty>(FONT, strName, QVariant(font), strDescription);
}

CGridProperty* CGridProperty::AddSubItem(std::unique_ptr<CGridProperty> pRow)
{
    if (!pRow)
        return nullptr;
    pRow->m_pParent = this;
    m_subItems.push_back(std::move(pRow));
    CGridProperty* row = m_subItems.back().get();
    if (m_pGrid)
        row->Attach(m_pGrid);
    return row;
}

CGridProperty* CGridProperty::GetSubItem(int i) const
{
    return i >= 0 && i < GetSubItemsCount() ? m_subItems[static_cast<size_t>(i)].get() : nullptr;
}

void CGridProperty::Attach(CPropertyGrid* pGrid)
{
    m_pGrid = pGrid;
    for (auto& row : m_subItems)
        row->Attach(pGrid);
}

void CGridProperty::SetValue(const QVariant& value)
{
    m_value = value;
    if (m_pGrid)
        m_pGrid->RowValueShown(this);
}

void CGridProperty::SetOriginalValue(const QVariant& value)
{
    m_original = value;
    if (m_pGrid)
        m_pGrid->RowValueShown(this);
}

bool CGridProperty::AddOption(const QString& strOption)
{
    if (m_options.contains(strOption))
        return false;
    m_options.append(strOption);
    return true;
}

QString CGridProperty::GetOption(int i) const
{
    return i >= 0 && i < GetOptionCount() ? m_options.at(i) : QString();
}

void CGridProperty::EnableSpinControl(bool bEnable, int nMin, int nMax)
{
    m_bSpin = bEnable;
    m_nMin = std::min(nMin, nMax);
    m_nMax = std::max(nMin, nMax);
}

void CGridProperty::Show(bool bShow)
{
    m_bVisible = bShow;
    if (m_pGrid)
        m_pGrid->RowVisibilityChanged(this);
}

bool CGridProperty::IsEditable() const
{
    switch (m_kind) {
    case GROUP:
        return false;
    case TEXT:
        return m_bAllowEdit;
    default:
        return true;
    }
}

void CGridProperty::CommitEditor(QWidget* pEditor) const
{
    if (m_pGrid)
        m_pGrid->CommitEditor(pEditor);
}


namespace {

// The font a font row's dialog starts from: the row's font, or for a typed text the face
// before its last "(" and the size after it, when there is one.
QFont FontOfText(const QString& strText, const QVariant& value)
{
    if (value.typeId() == QMetaType::QFont)
        return value.value<QFont>();
    QFont font;
    const qsizetype open = strText.lastIndexOf(u'(');
    if (open < 0)
        return font;
    font.setFamily(strText.left(open));
    const int nSize = strText.mid(open + 1).section(u')', 0, 0).toInt();
    if (nSize > 0)
        font.setPointSize(nSize);
    return font;
}

// The font the dialog opens on: the face as the font list names it (a face this machine
// lacks is shown as the face it is drawn with, never as the list's first entry), at the
// row's size, in the regular style.
QFont DialogStartFont(const QFont& font)
{
    QString family = font.family();
    if (!QFontDatabase::families().contains(family))
        family = QFontInfo(font).family();
    QFont start(family);
    start.setPointSize(font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize());
    return start;
}

} // namespace

QPixmap CGridProperty::ColorSwatch(COLORREF cr)
{
    QPixmap swatch(20, 12);
    if (cr != NO_COLOR) {
        swatch.fill(ToQColor(cr));
        return swatch;
    }
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.setPen(Qt::gray);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(200, 0, 0));
    painter.drawLine(1, swatch.height() - 2, swatch.width() - 2, 1);
    return swatch;
}

QWidget* CGridProperty::CreateEditor(QWidget* pParent)
{
    switch (m_kind) {
    case NUMBER: {
        auto* spin = new NumberEditor(pParent, m_bSpin ? m_nMin : INT_MIN, m_bSpin ? m_nMax : INT_MAX);
        // A step of the arrows is an edit of its own: the row takes it at once and the
        // editor stays open.
        spin->fnStepped = [this, spin] {
            if (ReadEditorData(spin) && m_pGrid)
                m_pGrid->ValueCommitted(this);
        };
        return spin;
    }
    case SWITCH:
    case LIST: {
        auto* combo = new QComboBox(pParent);
        combo->setFrame(false);
        if (m_kind == SWITCH)
            combo->addItems({m_pGrid ? m_pGrid->TrueLabel() : QStringLiteral("True"),
                             m_pGrid ? m_pGrid->FalseLabel() : QStringLiteral("False")});
        else
            combo->addItems(m_options);
        QObject::connect(combo, &QComboBox::activated, combo, [this, combo] { CommitEditor(combo); });
        return combo;
    }
    case COLOR:
    case FONT: {
        auto* box = new QWidget(pParent);
        box->setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        // The value stays in sight beside the buttons: a colour as its swatch (crossed
        // out for none), a font as its text.
        auto* shown = new QLabel(FormatValue(), box);
        shown->setIndent(3);
        if (m_kind == COLOR) {
            shown->setPixmap(ColorSwatch(m_value.toUInt()));
            shown->setToolTip(FormatValue());
            shown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        } else {
            shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        layout->addWidget(shown);
        layout->addStretch(1);
        // Each button keeps the width of its whole text; a cell narrower than the
        // editor lets the editor reach over the row's name (the grid's delegate).
        const auto button = [&](const QString& text, auto fnChoose) {
            auto* push = new QPushButton(text, box);
            push->setAutoDefault(false);
            // As wide as its text asks, without the style's least width for dialog buttons.
            const QStyle* style = push->style();
            push->setMinimumWidth(push->fontMetrics().horizontalAdvance(push->text())
                                  + 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push)
                                         + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push)));
            push->setMaximumWidth(push->minimumWidth());
            layout->addWidget(push);
            QObject::connect(push, &QPushButton::clicked, box, [this, box, fnChoose] {
                QVariant value = m_value;
                if (!fnChoose(box, value))
                    return;
                box->setProperty("gridValue", value);
                CommitEditor(box);
            });
        };
        if (m_kind == FONT) {
            // The font is typed as "face(size)" too: the dialog's size list ends where
            // larger letters begin.
            auto* typed = new QLineEdit(FormatValue(), box);
            typed->setFrame(false);
            layout->replaceWidget(shown, typed);
            delete shown;
            layout->setStretch(0, 1);
            layout->setStretch(1, 0); // the typed text takes the room, not the gap
            QObject::connect(typed, &QLineEdit::returnPressed, box, [this, box, typed] {
                box->setProperty("gridValue", typed->text());
                CommitEditor(box);
            });
            button(QStringLiteral("..."), [this](QWidget* owner, QVariant& value) {
                const QFont start = DialogStartFont(FontOfText(FormatValue(), value));
                QFont font = start;
                if (!ChooseFontDialog(owner, font))
                    return false;
                // OK on the face and size it opened with is no edit: the row keeps its own
                // face, also one this machine draws with another.
                if (font.family() == start.family() && font.pointSize() == start.pointSize())
                    return false;
                // The row holds a face and a size; the letter look has rows of its own.
                value = QStringLiteral("%1(%2)").arg(font.family()).arg(font.pointSize());
                return true;
            });
            return box;
        }
        if (!m_strNoneText.isEmpty())
            button(m_strNoneText, [](QWidget*, QVariant& value) {
                value = static_cast<uint>(NO_COLOR);
                return true;
            });
        button(QStringLiteral("その他..."), [](QWidget* owner, QVariant& value) {
            COLORREF cr = value.toUInt();
            if (!ChooseColorDialog(owner, cr))
                return false;
            value = static_cast<uint>(cr);
            return true;
        });
        return box;
    }
    case TEXT: {
        auto* line = new QLineEdit(pParent);
        line->setFrame(false);
        return line;
    }
    case GROUP:
        break;
    }
    return nullptr;
}

void CGridProperty::SetEditorData(QWidget* pEditor) const
{
    if (auto* spin = dynamic_cast<NumberEditor*>(pEditor)) {
        spin->setValue(m_value.toInt());
        spin->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(pEditor)) {
        line->setText(m_value.toString());
        line->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(pEditor)) {
        combo->setCurrentIndex(m_kind == SWITCH ? (m_value.toBool() ? 0 : 1) : std::max(0, combo->findText(m_value.toString())));
    }
}

bool CGridProperty::ReadEditorData(QWidget* pEditor)
{
    if (auto* spin = dynamic_cast<NumberEditor*>(pEditor)) {
        spin->interpretText();
        const int n = spin->value();
        // Leaving the editor unchanged is no edit; a confirmed one is, even when the
        // number is the same.
        const bool bConfirmed = pEditor->property(GRID_CONFIRMED).toBool();
        pEditor->setProperty(GRID_CONFIRMED, false);
        if (n == m_value.toInt() && !bConfirmed)
            return false;
        SetValue(n);
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(pEditor)) {
        const bool bConfirmed = pEditor->property(GRID_CONFIRMED).toBool();
        pEditor->setProperty(GRID_CONFIRMED, false);
        if (line->text() == m_value.toString() && !bConfirmed)
            return false;
        SetValue(line->text());
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(pEditor)) {
        if (!pEditor->property(GRID_COMMITTED).toBool() && !pEditor->property(GRID_CONFIRMED).toBool())
            return false;
        pEditor->setProperty(GRID_CONFIRMED, false);
        pEditor->setProperty(GRID_COMMITTED, false);
        if (m_kind == SWITCH)
            SetValue(combo->currentIndex() == 0);
        else
            SetValue(combo->currentText());
        return true;
    }
    const QVariant chosen = pEditor->property("gridValue");
    if (!chosen.isValid())
        return false;
    pEditor->setProperty("gridValue", QVariant());
    SetValue(chosen);
    return true;
}

QString CGridProperty::FormatValue() const
{
    switch (m_kind) {
    case NUMBER:
        return QString::number(m_value.toInt());
    case SWITCH:
        if (!m_pGrid)
            return m_value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return m_value.toBool() ? m_pGrid->TrueLabel() : m_pGrid->FalseLabel();
    case COLOR: {
        const COLORREF cr = m_value.toUInt();
        if (cr == NO_COLOR)
            return m_strNoneText;
        return ToQColor(cr).name(QColor::HexRgb).toUpper();
    }
    case FONT: {
        if (m_value.typeId() != QMetaType::QFont)
            return m_value.toString(); // as typed
        const QFont font = m_value.value<QFont>();
        return QStringLiteral("%1(%2)").arg(font.family()).arg(font.pointSize());
    }
    case GROUP:
        return {};
    default:
        return m_value.toString();
    }
}

namespace {

// The value as it fits a cell of nWidth: whole when it fits, cut off with an ellipsis
// otherwise. The widths of the texts drawn are kept per font and resolution: a page shows
// the same values each time it comes back, and most fit their cells, which then spares
// the text its layout for cutting.
QString FittedValue(const QPainter& painter, const QString& text, int nWidth)
{
    struct Widths {
        QFont font;
        int nDpi = 0;
        QHash<QString, int> advances;
    };
    static Widths widths;
    const QFontMetrics metrics = painter.fontMetrics();
    const int nDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    if (widths.nDpi != nDpi || widths.font != painter.font() || widths.advances.size() > 4096) {
        widths.font = painter.font();
        widths.nDpi = nDpi;
        widths.advances.clear();
    }
    auto found = widths.advances.constFind(text);
    if (found == widths.advances.cend())
        found = widths.advances.insert(text, metrics.horizontalAdvance(text));
    // The advance is rounded to a pixel: a text that fits with a pixel to spare fits
    // however it was rounded. A text of variants (U+009C between them) is left to the
    // metrics, which choose among them.
    if (*found + 1 <= nWidth && !text.contains(QChar(0x9C)))
        return text;
    return metrics.elidedText(text, Qt::ElideRight, nWidth);
}

} // namespace

void CGridProperty::OnDrawValue(QPainter* pDC, const QRect& rect) const
{
    QRect text = rect.adjusted(3, 0, -2, 0);
    if (m_kind == COLOR && m_value.toUInt() != NO_COLOR) {
        const QRect swatch(text.left(), rect.center().y() - 6, 20, 12);
        pDC->fillRect(swatch, ToQColor(m_value.toUInt()));
        pDC->setPen(Qt::black);
        pDC->drawRect(swatch.adjusted(0, 0, -1, -1));
        text.setLeft(swatch.right() + 5);
    }
    const QString shown = FittedValue(*pDC, FormatValue(), text.width());
    pDC->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
}

QRect CGridProperty::AdjustButtonRect(const QRect& valueRect) const
{
    const int side = valueRect.height();
    return QRect(valueRect.right() - side + 1, valueRect.top(), side, side);
}

void CGridProperty::OnDrawButton(QPainter* pDC, const QRect& rect) const
{
    QStyleOptionButton option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    option.text = QStringLiteral("...");
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option, pDC);
}

void CGridProperty::OnClickButton(QPoint) {}
