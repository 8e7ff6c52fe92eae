// A number box whose arrows step within a range while the text takes any whole number
// typed; the owner clamps what was typed when it reads the value.
#pragma once

#include <QSpinBox>

class BuddySpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit BuddySpinBox(QWidget* parent = nullptr);

    // The range the arrows and the arrow keys step within.
    void SetStepRange(int minimum, int maximum);
    // The whole number in the text, thousands separators left out; 0 when it holds none.
    int TypedValue() const;

    // With wrapping() an arrow past one end of the step range goes on from the other.
    void stepBy(int steps) override;

signals:
    // An arrow or arrow key stepped the box: the typed value before the step and the
    // steps taken. Emitted after the box shows its new value.
    void stepped(int nPosition, int nDelta);

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_stepMin = 0;
    int m_stepMax = 99;
};
