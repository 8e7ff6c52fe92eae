// A slider of the ribbon with its label and the two zoom buttons that step it by one.
// A position changed by the user fires the slider's command; SetPos does not.
#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

class CRibbonSlider : public QWidget {
    Q_OBJECT
public:
    CRibbonSlider(int nID, const QString& strLabel, int nMin, int nMax, int nPos, int nWidth,
                  QWidget* pParent = nullptr);

    int GetID() const { return m_nID; }
    int GetPos() const;
    // Sets the position without firing the command; bRedraw repaints at once.
    void SetPos(int nPos, bool bRedraw = true);
    int GetRangeMin() const;
    int GetRangeMax() const;
    QSlider* GetSlider() const { return m_pSlider; }
    QToolButton* GetZoomOutButton() const { return m_pMinus; }
    QToolButton* GetZoomInButton() const { return m_pPlus; }

signals:
    void positionChanged(int nID);

private:
    int m_nID;
    QLabel* m_pLabel;
    QSlider* m_pSlider;
    QToolButton* m_pMinus;
    QToolButton* m_pPlus;
    bool m_bSetting = false;
};
