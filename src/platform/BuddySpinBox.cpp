/*
 * Steps a number box within a range of its own while the text may hold a number outside it. stepBy
 * and stepEnabled both start from TypedValue, so they work on the text as it stands.
 */
#include "platform/BuddySpinBox.h"

#include <QLocale>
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
    // Separators go before the conversion, so "1,234" reads as 1234.
    QString digits = cleanText().trimmed();
    digits.remove(QLatin1Char(','));
    digits.remove(locale().groupSeparator());
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

void BuddySpinBox::stepBy(int steps)
{
    const int position = TypedValue();
    // Summed in 64 bits so that the step cannot overflow int. In a range of 0 to 99, 99 plus 1
    // gives 0 when wrapping and 99 otherwise.
    long long next = static_cast<long long>(position) + steps;
    if (wrapping() && next > m_stepMax)
        next = m_stepMin;
    else if (wrapping() && next < m_stepMin)
        next = m_stepMax;
    setValue(static_cast<int>(std::clamp<long long>(next, m_stepMin, m_stepMax)));
    selectAll();
    emit stepped(position, steps);
}

QAbstractSpinBox::StepEnabled BuddySpinBox::stepEnabled() const
{
    if (wrapping())
        return StepUpEnabled | StepDownEnabled;
    const int value = TypedValue();
    StepEnabled enabled = StepNone;
    if (value < m_stepMax)
        enabled |= StepUpEnabled;
    if (value > m_stepMin)
        enabled |= StepDownEnabled;
    return enabled;
}
