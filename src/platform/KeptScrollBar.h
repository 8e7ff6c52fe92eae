// A scroll bar that keeps the pictures of the looks it has been drawn in, and shows a look
// it has kept by copying it. The property pane's bar comes and goes with every page, in a
// few looks; the canvas's bars take a new look with every scroll and zoom. The style draws
// its gradients down a bar's whole height: the raster engine hands fills that tall to its
// worker threads, and waking them costs far more than the fill itself, so a new look is
// drawn in bands of a few dozen rows.
#pragma once

#include <QScrollBar>

#include <memory>

class QStyleOptionSlider;

class CKeptScrollBar : public QScrollBar {
public:
    explicit CKeptScrollBar(Qt::Orientation orientation, QWidget* pParent = nullptr);
    ~CKeptScrollBar() override;

    // Both bars keep their looks in one store (a bar drawn out of sight for a page made
    // ready, and the bar that shows the page later).
    void ShareLooksWith(const CKeptScrollBar& other);
    // How many looks the store has drawn so far: a paint that finds its look kept draws
    // none.
    int LooksDrawn() const;
    // Lets every kept look go (tests compare a first paint with a later one).
    void ForgetLooks();
    // Keeps the look the bar would take at this range, steps and value, the pointer away
    // from it: a scroll or zoom the user makes later finds it kept. The bar itself does
    // not change. TRUE when the look was drawn now, FALSE when it was kept already.
    bool KeepLookAt(int nMinimum, int nMaximum, int nSingleStep, int nPageStep, int nValue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The style's option for the bar at rest: every part drawn, none of them active.
    QStyleOptionSlider RestingOption() const;
    // The picture of the look, kept, or drawn and kept.
    const QImage& LookOf(const QStyleOptionSlider& option);

    struct Looks;
    std::shared_ptr<Looks> m_pLooks;
    // A button went down on the bar and is not up yet.
    bool m_bHeld = false;
};
