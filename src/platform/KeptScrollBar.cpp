#include "platform/KeptScrollBar.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Whatever of the style's option can change how the bar is drawn.
bool SameLook(const QStyleOptionSlider& a, const QStyleOptionSlider& b)
{
    return a.rect == b.rect && a.state == b.state && a.direction == b.direction && a.palette == b.palette
        && a.subControls == b.subControls && a.activeSubControls == b.activeSubControls
        && a.orientation == b.orientation && a.minimum == b.minimum && a.maximum == b.maximum
        && a.sliderPosition == b.sliderPosition && a.sliderValue == b.sliderValue && a.singleStep == b.singleStep
        && a.pageStep == b.pageStep && a.upsideDown == b.upsideDown && a.tickPosition == b.tickPosition
        && a.tickInterval == b.tickInterval;
}

// The picture fnDraw draws on a painter set up as for the bar, size device pixels at the
// ratio dpr, drawn band by band on images of at most 64 rows: the raster engine hands a
// fill of more rows to its worker threads, and waking them costs more than the fill (a
// vertical bar's groove and gradients run down its whole height). Each band's painter
// is only moved, never clipped: a clip changes how the style shades the slider.
QImage DrawnInBands(QSize size, qreal dpr, const std::function<void(QPainter&)>& fnDraw)
{
    constexpr int kBandRows = 64;
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(dpr);
    QImage band(size.width(), std::min(kBandRows, size.height()), QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(dpr);
    const size_t rowBytes = static_cast<size_t>(size.width()) * 4;
    for (int top = 0; top < size.height(); top += kBandRows) {
        band.fill(Qt::transparent);
        {
            QPainter painter(&band);
            painter.translate(0, -top / dpr);
            fnDraw(painter);
        }
        for (int y = top; y < std::min(top + kBandRows, size.height()); ++y)
            std::memcpy(drawn.scanLine(y), band.constScanLine(y - top), rowBytes);
    }
    return drawn;
}

} // namespace

struct CKeptScrollBar::Looks {
    struct Kept {
        QStyleOptionSlider option;
        const QStyle* style;
        qreal dpr;
        QImage picture;
    };
    // The latest first: a page's bar at rest, scrolled, in the other order, of the few
    // pages a document has.
    static constexpr size_t kKept = 16;
    std::vector<Kept> kept;
    int drawn = 0;

    const QImage* Find(const QStyleOptionSlider& option, const QStyle* style, qreal dpr)
    {
        const auto it = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) {
            return k.style == style && k.dpr == dpr && SameLook(k.option, option);
        });
        if (it == kept.end())
            return nullptr;
        std::rotate(kept.begin(), it, it + 1);
        return &kept.front().picture;
    }
    const QImage& Keep(const QStyleOptionSlider& option, const QStyle* style, qreal dpr, QImage picture)
    {
        ++drawn;
        if (kept.size() >= kKept)
            kept.pop_back();
        kept.insert(kept.begin(), Kept{option, style, dpr, std::move(picture)});
        return kept.front().picture;
    }
};

CKeptScrollBar::CKeptScrollBar(Qt::Orientation orientation, QWidget* pParent)
    : QScrollBar(orientation, pParent), m_pLooks(std::make_shared<Looks>())
{
}

CKeptScrollBar::~CKeptScrollBar() = default;

void CKeptScrollBar::ShareLooksWith(const CKeptScrollBar& other)
{
    m_pLooks = other.m_pLooks;
}

int CKeptScrollBar::LooksDrawn() const
{
    return m_pLooks->drawn;
}

void CKeptScrollBar::ForgetLooks()
{
    m_pLooks->kept.clear();
}

QStyleOptionSlider CKeptScrollBar::RestingOption() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    return option;
}

void CKeptScrollBar::paintEvent(QPaintEvent* event)
{
    QStyleOptionSlider option = RestingOption();
    if (isSliderDown()) {
        // Held by its slider (a drag): the slider shows pressed.
        option.activeSubControls = QStyle::SC_ScrollBarSlider;
        option.state |= QStyle::State_Sunken;
    } else if (m_bHeld || QWidget::mouseGrabber() == this) {
        // An arrow or the page area held down: which one only the bar itself knows.
        QScrollBar::paintEvent(event);
        return;
    } else if (underMouse()) {
        // The part under the pointer shows it.
        option.activeSubControls = style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
                                                                  mapFromGlobal(QCursor::pos()), this);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), LookOf(option));
}

const QImage& CKeptScrollBar::LookOf(const QStyleOptionSlider& option)
{
    const qreal dpr = devicePixelRatio();
    if (const QImage* picture = m_pLooks->Find(option, style(), dpr))
        return *picture;
    QImage drawn = DrawnInBands((QSizeF(size()) * dpr).toSize(), dpr, [&](QPainter& painter) {
        // As a painter on the bar itself starts.
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setLayoutDirection(layoutDirection());
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    });
    return m_pLooks->Keep(option, style(), dpr, std::move(drawn));
}

bool CKeptScrollBar::KeepLookAt(int nMinimum, int nMaximum, int nSingleStep, int nPageStep, int nValue)
{
    if (isHidden() || size().isEmpty())
        return false;
    // As the bar's paint sets it up with the pointer elsewhere.
    QStyleOptionSlider option = RestingOption();
    option.state &= ~QStyle::State_MouseOver;
    option.minimum = nMinimum;
    option.maximum = nMaximum;
    option.singleStep = nSingleStep;
    option.pageStep = nPageStep;
    option.sliderPosition = option.sliderValue = std::clamp(nValue, nMinimum, std::max(nMinimum, nMaximum));
    if (m_pLooks->Find(option, style(), devicePixelRatio()))
        return false;
    LookOf(option);
    return true;
}

void CKeptScrollBar::mousePressEvent(QMouseEvent* event)
{
    m_bHeld = true;
    QScrollBar::mousePressEvent(event);
}

void CKeptScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bHeld = false;
    QScrollBar::mouseReleaseEvent(event);
}
