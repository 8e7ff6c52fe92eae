// A list row whose drop-down shows a picture in front of each option (line types, line
// ends and joins, arc and node kinds, arc-end kinds, light directions). The entry
// positions of the drop-down are the option indices; the dispatch reads the index of the
// entry chosen.
#pragma once

#include "platform/GridProperty.h"

#include <vector>

class CImageList;
class QComboBox;

class CComboBoxExProp : public CGridProperty {
public:
    CComboBoxExProp(const QString& strName, const QString& strValue, const QString& strDescription,
                    const CImageList* pImages);
    ~CComboBoxExProp() override;

    // The picture of the option added last (called right after an option was added).
    void SetOptionImage(int nImage);
    // The drop-down of an edit: up to 400 pixels high; null when it cannot be made.
    QComboBox* CreateCombo(QWidget* pParent, QRect rect);
    // The entry chosen in the last committed edit; -1 before one.
    int GetSelectedIndex() const { return m_nSelected; }

    QWidget* CreateEditor(QWidget* pParent) override;
    bool ReadEditorData(QWidget* pEditor) override;
    void OnDrawValue(QPainter* pDC, const QRect& rect) const override;

private:
    const CImageList* m_pImages;
    std::vector<int> m_optionImages;
    std::vector<int> m_optionIndents;
    int m_nSelected = -1;
};
