// The row that shows an object's text. It cannot be typed into: the button at its right
// end opens the view's text editor on the main selection, and the row then shows the
// new text.
#pragma once

#include "platform/GridProperty.h"

#include <QPixmap>

class CPropertiesWnd;

class CTextButtonsProp : public CGridProperty {
public:
    CTextButtonsProp(const QString& strName, const QString& strText, CPropertiesWnd* pPane);
    ~CTextButtonsProp() override;

    bool HasButton() const override { return true; }
    QRect AdjustButtonRect(const QRect& valueRect) const override;
    void OnDrawButton(QPainter* pDC, const QRect& rect) const override;
    void OnClickButton(QPoint point) override;

private:
    CPropertiesWnd* m_pPane;
    QPixmap m_button; // 14 x 14
};
