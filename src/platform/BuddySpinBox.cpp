#include "platform/BuddySpinBox.h"

#include <algorithm>

BuddySpinBox::BuddySpinBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(-999999, 999999);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void BuddySpinBox::SetStepRange(int minimum, int maximum)
{
    m_stepMin = minimum;
    m_stepMax = std::max(minimum, maximum);
}

int BuddySpinBox::TypedValue() const
{
    bool ok = false;
    const int value = cleanText().trimmed().toInt(&ok);
    return ok ? value : 0;
}

void BuddySpinBox::stepBy(int steps)
{
    const long long next = static_cast<long long>(TypedValue()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(next, m_stepMin, m_stepMax)));
    selectAll();
}

QAbstractSpinBox::StepEnabled BuddySpinBox::stepEnabled() const
{
    const int value = TypedValue();
    StepEnabled enabled = StepNone;
    if (value < m_stepMax)
        enabled |= StepUpEnabled;
    if (value > m_stepMin)
        enabled |= StepDownEnabled;
    return enabled;
}
