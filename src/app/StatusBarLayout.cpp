#include "app/StatusBarLayout.h"

#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QRect>
#include <QSizeGrip>
#include <QSizePolicy>
#include <QStatusBar>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// The least height a pane takes in a layout, as the layouts work it out.
int LeastHeight(const QWidget& pane)
{
    const QSizePolicy::Policy policy = pane.sizePolicy().verticalPolicy();
    int h = 0;
    if (policy != QSizePolicy::Ignored)
        h = (policy & QSizePolicy::ShrinkFlag) ? pane.minimumSizeHint().height()
                                               : std::max(pane.sizeHint().height(), pane.minimumSizeHint().height());
    h = std::min(h, pane.maximumHeight());
    if (pane.minimumHeight() > 0)
        h = pane.minimumHeight();
    return std::max(h, 0);
}

// What the bar draws follows from: its font and message, each pane's place, and the
// height the bar keeps for its row, the least height of the highest pane.
struct PaneShape {
    const QWidget* pWidget;
    QRect geometry;
    bool bVisible;
    bool operator==(const PaneShape&) const = default;
};

struct BarShape {
    QFont font;
    QString strMessage;
    int nRowHeight = 0;
    std::vector<PaneShape> panes;
    bool operator==(const BarShape&) const = default;
};

BarShape ShapeOf(const QStatusBar& bar)
{
    BarShape shape{bar.font(), bar.currentMessage(), bar.fontMetrics().height(), {}};
    for (const QWidget* pane : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        shape.panes.push_back({pane, pane->geometry(), pane->isVisible()});
        const int h = qobject_cast<const QSizeGrip*>(pane) ? pane->sizeHint().height()
                                                           : std::min(LeastHeight(*pane), pane->maximumHeight());
        shape.nRowHeight = std::max(shape.nRowHeight, h);
    }
    return shape;
}

class LayoutFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::LayoutRequest)
            return false;
        auto* bar = qobject_cast<QStatusBar*>(watched);
        if (!bar || !bar->layout() || !bar->isVisible())
            return false;
        // The layout first, as the bar's own handling of the request starts with it; the
        // bar itself only works out its height again and repaints itself whole.
        bar->layout()->activate();
        BarShape shape = ShapeOf(*bar);
        if (m_bKnown && shape == m_shape)
            return true;
        m_shape = std::move(shape);
        m_bKnown = true;
        return false;
    }

private:
    BarShape m_shape;
    bool m_bKnown = false;
};

} // namespace

void RepaintStatusBarOnlyWhenMoved(QStatusBar* pBar)
{
    if (pBar)
        pBar->installEventFilter(new LayoutFilter(pBar));
}

void ClearStatusMessage(QStatusBar* pBar)
{
    if (!pBar)
        return;
    QLayout* layout = pBar->layout();
    if (!pBar->currentMessage().isEmpty() && layout && layout->isEnabled() && pBar->isVisible()) {
        // The panes the bar hid for the message are those hidden without being told to.
        layout->setEnabled(false);
        for (QWidget* pane : pBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (pane->isHidden() && !pane->testAttribute(Qt::WA_WState_ExplicitShowHide))
                pane->show();
        layout->setEnabled(true);
        layout->activate();
    }
    pBar->clearMessage();
}
