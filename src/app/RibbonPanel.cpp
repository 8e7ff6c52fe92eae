/*
 * Lays out a ribbon panel and lets its columns of small buttons drop their labels one at a time.
 * Adding an element puts it in the layout and records it for lookup by command; small buttons are
 * also recorded by column. The width and column queries read those records, so a caller can
 * compact the rightmost labelled column repeatedly until none is left.
 */
#include "app/RibbonPanel.h"

#include "app/RibbonButton.h"
#include "app/RibbonGallery.h"
#include "app/RibbonSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int ROWS_PER_COLUMN = 3;
}

CRibbonPanel::CRibbonPanel(const QString& strName, QWidget* pParent)
    : QFrame(pParent), m_strName(strName)
{
    setObjectName(QStringLiteral("RibbonPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 3, 2, 1);
    outer->setSpacing(0);
    m_pContent = new QHBoxLayout;
    m_pContent->setContentsMargins(0, 0, 0, 0);
    m_pContent->setSpacing(2);
    // The stretch gives spare height to the elements and keeps the title at the bottom.
    outer->addLayout(m_pContent, 1);
    auto* title = new QLabel(strName, this);
    title->setObjectName(QStringLiteral("RibbonPanelTitle"));
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);
}

void CRibbonPanel::AddLarge(QWidget* pElement)
{
    // Ends the current column, so that a later small element lands to the right of this one.
    m_pColumn = nullptr;
    pElement->setParent(this);
    m_pContent->addWidget(pElement);
    m_elements.push_back(pElement);
}

void CRibbonPanel::AddSmall(QWidget* pElement)
{
    // Seven small elements in a row make columns of 3, 3 and 1. m_nColumnCount counts the rows in
    // the current column, not the columns.
    if (!m_pColumn || m_nColumnCount >= ROWS_PER_COLUMN) {
        m_pColumn = new QVBoxLayout;
        m_pColumn->setContentsMargins(0, 0, 0, 0);
        m_pColumn->setSpacing(1);
        m_pColumn->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        m_pContent->addLayout(m_pColumn);
        m_nColumnCount = 0;
        // Kept in step with the column layouts, so back() is the column being filled. Large
        // elements get no index.
        m_columns.emplace_back();
    }
    pElement->setParent(this);
    m_pColumn->addWidget(pElement, 0, Qt::AlignLeft);
    ++m_nColumnCount;
    m_elements.push_back(pElement);
    // Other widgets, such as sliders, take up a row but are left out of compacting and width sums.
    if (auto* button = qobject_cast<CRibbonButton*>(pElement))
        m_columns.back().buttons.push_back(button);
}

void CRibbonPanel::AddColumnBreak()
{
    // No column is created until the next small element, so repeated breaks leave no empty ones.
    m_pColumn = nullptr;
}

void CRibbonPanel::SetColumnCompact(int nColumn, bool bCompact)
{
    // Also makes the -1 from LastLabelledColumn harmless.
    if (nColumn < 0 || nColumn >= GetColumnCount())
        return;
    Column& column = m_columns[nColumn];
    column.bCompact = bCompact;
    // Reaches only buttons already added, so fill the column first.
    for (CRibbonButton* button : column.buttons)
        button->SetCompact(bCompact);
}

bool CRibbonPanel::IsColumnCompact(int nColumn) const
{
    return nColumn >= 0 && nColumn < GetColumnCount() && m_columns[nColumn].bCompact;
}

void CRibbonPanel::SetCompact(bool bCompact)
{
    for (int i = 0; i < GetColumnCount(); ++i)
        SetColumnCompact(i, bCompact);
}

bool CRibbonPanel::IsCompact() const
{
    for (const Column& column : m_columns)
        if (column.bCompact)
            return true;
    return false;
}

namespace {
// A column whose buttons all lack labels has none to drop.
bool HasLabels(const std::vector<CRibbonButton*>& buttons)
{
    return std::any_of(buttons.begin(), buttons.end(), [](const CRibbonButton* b) { return !b->GetLabel().isEmpty(); });
}
} // namespace

int CRibbonPanel::LabelledWidth() const
{
    int width = 0;
    for (const Column& column : m_columns) {
        if (column.bCompact || !HasLabels(column.buttons))
            continue;
        int widest = 0;
        for (const CRibbonButton* button : column.buttons)
            widest = std::max(widest, button->sizeHint().width());
        // Columns whose widest buttons are 80 and 60 give 140; spacing isn't counted.
        width += widest;
    }
    return width;
}

int CRibbonPanel::LastLabelledColumn() const
{
    // Compacting the column returned makes the next call pass over it, so such a loop ends at -1.
    for (int i = GetColumnCount() - 1; i >= 0; --i)
        if (!m_columns[i].bCompact && HasLabels(m_columns[i].buttons))
            return i;
    return -1;
}

CRibbonGallery* CRibbonPanel::FindGalleryByID(int nID) const
{
    // Searches large and small elements alike; the first added wins if an ID occurs twice.
    for (QWidget* element : m_elements)
        if (auto* gallery = qobject_cast<CRibbonGallery*>(element); gallery && gallery->GetID() == nID)
            return gallery;
    return nullptr;
}

CRibbonSlider* CRibbonPanel::FindSliderByID(int nID) const
{
    for (QWidget* element : m_elements)
        if (auto* slider = qobject_cast<CRibbonSlider*>(element); slider && slider->GetID() == nID)
            return slider;
    return nullptr;
}
