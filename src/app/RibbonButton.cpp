#include "app/RibbonButton.h"

#include "app/RibbonBar.h"
#include "app/RibbonIcons.h"

#include <QMouseEvent>

CRibbonButton::CRibbonButton(CMyRibbonBar* pRibbon, int nID, const QString& strLabel, Kind kind,
                             QWidget* pParent)
    : QToolButton(pParent), m_pRibbon(pRibbon), m_nID(nID), m_kind(kind), m_strLabel(strLabel)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    // The check mark is the command's state, set by the ribbon's update pass after every
    // command; a click toggles it only until then.
    setCheckable(kind != GalleryItem);
    switch (kind) {
    case Large:
        setObjectName(QStringLiteral("RibbonLargeButton"));
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setIconSize(QSize(32, 32));
        setText(LargeLabelText(strLabel, false));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        break;
    case Small:
        setObjectName(QStringLiteral("RibbonSmallButton"));
        setToolButtonStyle(strLabel.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        setIconSize(QSize(16, 16));
        setText(strLabel);
        setFixedHeight(22);
        // The full label, never an elided one, while the panel shows labels.
        setMinimumWidth(sizeHint().width());
        break;
    case GalleryItem:
        setObjectName(QStringLiteral("RibbonGalleryItem"));
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    }
    if (kind != GalleryItem)
        setIcon(RibbonIcon(nID));
}

void CRibbonButton::SetCompact(bool bCompact)
{
    if (m_kind != Small || m_strLabel.isEmpty() || bCompact == m_bCompact)
        return;
    m_bCompact = bCompact;
    setToolButtonStyle(bCompact ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    setMinimumWidth(0);
    if (!bCompact)
        setMinimumWidth(sizeHint().width());
}

QString CRibbonButton::LargeLabelText(const QString& strLabel, bool bDropDown)
{
    // Two lines, broken at the first space; a drop-down button shows its arrow on the
    // second line.
    QString first = strLabel.trimmed();
    QString second;
    const qsizetype space = first.indexOf(QLatin1Char(' '));
    if (space > 0) {
        second = first.mid(space + 1).trimmed();
        first = first.left(space);
    }
    if (bDropDown)
        second = second.isEmpty() ? QStringLiteral("▾") : second + QStringLiteral(" ▾");
    return second.isEmpty() ? first : first + QLatin1Char('\n') + second;
}

void CRibbonButton::mousePressEvent(QMouseEvent* pEvent)
{
    m_nDragTool = -1;
    if (pEvent->button() == Qt::LeftButton) {
        m_ptPress = pEvent->position().toPoint();
        m_nDragTool = m_pRibbon ? m_pRibbon->GetDragTool(this) : -1;
    }
    QToolButton::mousePressEvent(pEvent);
}

void CRibbonButton::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_nDragTool >= 0 && (pEvent->buttons() & Qt::LeftButton)
        && CMyRibbonBar::IsPastDragDistance(m_ptPress, pEvent->position().toPoint())) {
        const int nTool = m_nDragTool;
        m_nDragTool = -1;
        // The press becomes a drag: the button must not fire when the drag ends.
        setDown(false);
        m_pRibbon->BeginInsertDrag(this, nTool);
        return;
    }
    QToolButton::mouseMoveEvent(pEvent);
}

void CRibbonButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_nDragTool = -1;
    QToolButton::mouseReleaseEvent(pEvent);
}
